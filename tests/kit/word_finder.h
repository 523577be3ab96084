#pragma once
// Finds a word the board can spell: any tiles may be pressed in any order, so
// a word fits when the board holds its letters.

#include <vector>

#include "kit/board_fixture.h"

// The cells of the tiles spelling the longest dictionary word (of at most
// max_length letters) that the letter tiles on the board hold; empty when
// none of at least three letters fits.
std::vector<Cell> find_word(Kit& kit, size_t max_length = 14);
