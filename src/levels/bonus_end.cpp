/*
 * Decides whether the bonus level has ended: once the supply is used up, it scans the board's
 * tiles and repeats the word search only when they differ from the last scan.
 */
#include "levels/bonus_end.h"

#include <string>

#include "core/game.h"
#include "wordplay/best_word.h"
#include "wordplay/tile.h"

namespace {
constexpr int bonus_supply = 100;
}  // namespace

bool BonusEnd::over(Game& g, int letters_created) {
  if (letters_created < bonus_supply) return false;
  std::vector<BoardLetter> left;
  std::vector<std::string> letters;
  int tiles = 0;
  for (const parent_letter* t : g.rt.all<parent_letter>()) {
    ++tiles;
    // A tile without a letter keeps the board from counting as empty, but is not offered to the
    // search.
    if (t->letter.empty()) continue;
    left.push_back({t->letter, t->letter_color});
    letters.push_back(t->letter);
  }
  if (tiles == 0) {
    tiles_ = 0;
    return true;
  }
  // tiles_ starts at -1, so the first scan of a board with tiles always searches.
  if (tiles != tiles_ || letters != letters_) {
    tiles_ = tiles;
    letters_ = std::move(letters);
    // The best-word search finds a word whenever one of three letters or more fits.
    stuck_ = find_best_word(g.dictionary, left, false).word.empty();
  }
  return stuck_;
}
