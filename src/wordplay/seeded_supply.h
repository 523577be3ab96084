#pragma once
// A board drawn from a seed instead of the game's generator, so that a seed
// gives the same tiles on every install whatever else has drawn: tile
// `index` of a column, counted from the bottom of the board up (0-6 the
// first fill, 7 on the refills in the order they fall), takes its letter
// from the language's supply and its colour from one 64-bit mix of the
// seed, the column and the index (splitmix64's finaliser).

#include <cstdint>
#include <vector>

#include "wordplay/best_word.h"

BoardLetter seeded_tile(uint64_t seed, int language, int column, int index);
// The first fill, column by column from the left, each from the bottom up.
std::vector<BoardLetter> seeded_board(uint64_t seed, int language);
