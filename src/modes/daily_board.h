#pragma once
// The day's board: the seed of the day and language (modes/daily_seed.h),
// or, when its first fill holds no word of six letters or more, the next
// seed (one more) until one does, so every day has a long word to find.

#include <cstdint>

#include "wordplay/best_word.h"

class Dictionary;

// The rules of the daily puzzle: a fixed number of words, no powers, no
// boosters, the colour bonus as in a level.
inline constexpr int daily_words = 8;
inline constexpr int daily_shortest_best = 6;

struct DailyBoard {
  uint64_t seed = 0;  // the seed the board is drawn from
  int redraws = 0;    // seeds passed over for want of a long word
  BestWord best;      // the first fill's best word (within the 14-tile limit)
};

DailyBoard daily_board(const Dictionary& dictionary, int day, int language);
