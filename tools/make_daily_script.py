#!/usr/bin/env python3
"""Writes the input script of one scripted daily puzzle, for the end-to-end
test: mode select, the daily entry, eight words (each the best word of the
board as it then stands, by the game's own --best-word), the result, Share.

It plays the real binary step by step: each step replays the script so far,
reads the tiles from the state dump and adds the next word's taps.

usage: make_daily_script.py BINARY CLOCK LANG OUT.script
"""
import json
import os
import subprocess
import sys
import tempfile

binary, clock, lang, out = sys.argv[1:5]
env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
start = ["# The daily puzzle of %s in %s: made by tools/make_daily_script.py" % (clock[:10], lang),
         "5 tap 540 780", "15 tap 990 1200", "35 tap 990 1200", "60 tap 540 1260",
         "75 tap 780 1050"]
lines = list(start)
last = 75


def run(frames):
    with tempfile.TemporaryDirectory() as d:
        script = os.path.join(d, "s")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        dump = os.path.join(d, "dump.json")
        args = [binary, "--headless", "--clock", clock, "--data-dir", d, "--script", script,
                "--frames", str(frames), "--dump-state", dump]
        if lang == "no-NB":
            args += ["--device-language", "nb"]
        subprocess.run(args, env=env, check=True, capture_output=True)
        return json.load(open(dump))


def instances(state, kind):
    return [i for i in state["instances"] if i["kind"] == kind]


for word in range(8):
    state = run(last + 60)
    tiles = [t for t in instances(state, "obj_letter") if t["y"] > 300 and t["type"] == 0]
    letters = "".join(t["letter"] for t in tiles)
    best = subprocess.run([binary, "--best-word", "--lang", lang, letters], env=env, check=True,
                          capture_output=True, text=True).stdout.split()[0]
    frame = last + 60
    used = set()
    for ch in best:
        tile = next(t for t in tiles if t["letter"] == ch and t["id"] not in used)
        used.add(tile["id"])
        lines.append("%d tap %d %d" % (frame, tile["x"], tile["y"]))
        frame += 3
    lines.append("%d tap 780 1410" % frame)
    lines[-len(best) - 1] += "  # %s" % best
    last = frame

# The banner, then the end panel: Share.
for kind in ("obj_button_daily_share",):
    for wait in range(60, 400, 30):
        state = run(last + wait)
        buttons = instances(state, kind)
        if buttons:
            last += wait
            lines.append("%d tap %d %d" % (last, buttons[0]["x"], buttons[0]["y"]))
            break
    else:
        with open(out + ".failed", "w") as f:
            f.write("\n".join(lines) + "\n")
        sys.exit("no %s came" % kind)

with open(out, "w") as f:
    f.write("\n".join(lines) + "\n")
print("%s: last frame %d" % (out, last))
