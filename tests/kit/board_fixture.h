#pragma once
// Helpers for board scenarios: a settled play scene, tiles found by cell,
// letters and colours set where a test needs them, presses on cells.

#include <string>
#include <vector>

#include "kit/kit.h"
#include "wordplay/tile.h"

struct Cell {
  int column, row;
};

// A kit started straight in the play scene of a level (level 1 by default:
// ten moves, no boosters, no missions), its tutorials already seen.
KitOptions play_options(uint64_t seed = 1, int level = 1);
// Steps until every tile rests and every cell is filled (at most 90 frames).
void settle_board(Kit& kit);
parent_letter* tile_at(Kit& kit, Cell cell);
// Makes the tile at `cell` a letter tile showing `letter` in `colour`.
obj_letter* set_tile(Kit& kit, Cell cell, const std::string& letter, int colour);
// Presses and releases on a cell (the press is routed on the way down).
void press_cell(Kit& kit, Cell cell);
// Sets the letters of a word along `cells` (one colour each) and presses them.
void spell(Kit& kit, const std::vector<Cell>& cells, const std::string& word,
           const std::vector<int>& colours);
// Releases the pointer on the confirm button, and on the clear button.
void press_confirm(Kit& kit);
void tap_clear(Kit& kit);
