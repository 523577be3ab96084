#pragma once
// Finds a word the board can spell: any tiles may be pressed in any order, so
// a word fits when the board holds its letters.

#include <vector>

#include "kit/board_fixture.h"
#include "wordplay/best_word.h"

// The cells of the tiles spelling the longest dictionary word (of at most
// max_length letters) that the letter tiles on the board hold; empty when
// none of at least three letters fits.
std::vector<Cell> find_word(Kit& kit, size_t max_length = 14);

// The best word by reading every word of the dictionary in turn: the plain
// answer the indexed search must equal, and its yardstick in the benchmark.
BestWord best_word_by_scan(const Dictionary& dictionary, const std::vector<BoardLetter>& tiles,
                           bool colour_bonus);
