#!/usr/bin/env bash
# Copies the game's two typefaces from Debian's font packages into
# assets/fonts, with their licences beside them:
#   display.otf  League Spartan Bold (fonts-league-spartan, SIL OFL 1.1)
#   arial.ttf    Liberation Sans Regular, metric-compatible with Arial
#                (fonts-liberation2, SIL OFL 1.1)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/assets/fonts"
mkdir -p "$out"
cp /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf "$out/display.otf"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf "$out/arial.ttf"
zcat -f /usr/share/doc/fonts-league-spartan/copyright > "$out/display.LICENSE"
zcat -f /usr/share/doc/fonts-liberation2/copyright > "$out/arial.LICENSE"
echo "fonts copied to $out"
