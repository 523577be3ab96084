/*
 * Decides when the bonus level is over: once its 100 letters are made and the tiles left are none
 * or spell no word of three letters or more.
 */
#include "modes/bonus_end.h"

#include <string>

#include "core/game.h"
#include "wordplay/tile.h"

namespace {
constexpr int bonus_supply = 100;
constexpr size_t shortest_word = 3;
}  // namespace

bool BonusEnd::over(Game& g, int letters_created) {
  if (letters_created < bonus_supply) return false;
  LetterCounts letters{};
  int tiles = 0;
  for (const parent_letter* t : g.rt.all<parent_letter>()) {
    ++tiles;
    std::string bytes;
    if (utf8_to_bytes(t->letter, &bytes) && bytes.size() == 1)
      ++letters[static_cast<unsigned char>(bytes[0])];
  }
  if (tiles == 0) {
    tiles_ = 0;
    return true;
  }
  // The dictionary is searched again only when the tiles have changed.
  if (tiles != tiles_ || letters != letters_) {
    tiles_ = tiles;
    letters_ = letters;
    stuck_ = !can_spell_any(g.dictionary, letters, shortest_word);
  }
  return stuck_;
}
