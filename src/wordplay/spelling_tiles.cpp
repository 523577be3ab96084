/*
 * Picks a free tile for each letter of a word, from left to right, and returns the colours in the
 * word's order.
 */
#include "wordplay/spelling_tiles.h"

#include "platform/gfx/utf8.h"

std::vector<int> spelling_colours(const std::vector<BoardLetter>& tiles, const std::string& word,
                                  int preferred) {
  std::vector<bool> used(tiles.size(), false);
  std::vector<int> colours;
  for (char32_t c : utf8_decode(word)) {
    const std::string letter = utf8_encode(c);
    size_t pick = tiles.size();
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (used[i] || tiles[i].letter != letter) continue;
      // Kept as a fallback while the scan looks for the preferred colour: with E tiles of colours
      // 2 and 4 and 4 preferred, the first E takes 4, the second 2.
      if (pick == tiles.size()) pick = i;
      if (tiles[i].colour == preferred) {
        pick = i;
        break;
      }
    }
    if (pick == tiles.size()) {
      colours.push_back(-1);
      continue;
    }
    used[pick] = true;
    colours.push_back(tiles[pick].colour);
  }
  return colours;
}
