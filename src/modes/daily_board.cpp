#include "modes/daily_board.h"

#include "modes/daily_seed.h"
#include "wordplay/seeded_supply.h"

namespace {
// Far beyond any day seen (the test of a year's dates redraws a few
// times); a dictionary too small for any long word ends on the last seed.
constexpr int max_redraws = 1000;

int letters_in(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xc0) != 0x80) ++n;
  return n;
}
}  // namespace

DailyBoard daily_board(const Dictionary& dictionary, int day, int language) {
  DailyBoard b;
  b.seed = daily_seed(daily_seed_text(day, language));
  for (;; ++b.redraws, ++b.seed) {
    b.best = find_best_word(dictionary, seeded_board(b.seed, language), true);
    if (letters_in(b.best.word) >= daily_shortest_best || b.redraws == max_redraws) return b;
  }
}
