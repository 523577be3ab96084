/*
 * Drives the letter board through the kit: cells are turned into positions, tiles are found or
 * replaced there, and taps go to the same points. Tiles are matched by exact position, so settle
 * the board before setting or spelling.
 */
#include "kit/board_fixture.h"

#include "platform/gfx/utf8.h"
#include "wordplay/board.h"
#include "wordplay/word_buttons.h"

KitOptions play_options(uint64_t seed, int level) {
  KitOptions o;
  o.seed = seed;
  o.first_scene = level == -3 ? "room_junior" : "room_level";
  o.level = level;
  o.tutorials_seen = true;
  return o;
}

void settle_board(Kit& kit) {
  for (int i = 0; i < 90; ++i) {
    kit.step();
    int resting = 0;
    for (parent_letter* t : kit.all<parent_letter>())
      if (t->drop == 0 && t->y > board_entry_y) ++resting;
    // A full count isn't enough: a tile still dropping above the entry line also keeps the wait
    // going. After 90 frames the function returns even if unsettled.
    if (resting == board_columns * board_rows) {
      bool moving = false;
      for (parent_letter* t : kit.all<parent_letter>())
        if (t->drop) moving = true;
      if (!moving) return;
    }
  }
}

parent_letter* tile_at(Kit& kit, Cell cell) {
  for (parent_letter* t : kit.all<parent_letter>())
    if (t->x == cell_x(cell.column) && t->y == cell_y(cell.row)) return t;
  return nullptr;
}

obj_letter* set_tile(Kit& kit, Cell cell, const std::string& letter, int colour) {
  parent_letter* t = tile_at(kit, cell);
  if (!t) return nullptr;
  auto* l = dynamic_cast<obj_letter*>(t);
  if (!l) {
    // Copied first, as the tile is gone after destroy.
    double x = t->x, y = t->y;
    kit.rt().destroy(t, false);
    l = kit.rt().create<obj_letter>(x, y);
  }
  l->letter = letter;
  l->letter_color = colour;
  return l;
}

void press_cell(Kit& kit, Cell cell) { kit.tap(cell_x(cell.column), cell_y(cell.row)); }

void spell(Kit& kit, const std::vector<Cell>& cells, const std::string& word,
           const std::vector<int>& colours) {
  std::u32string letters = utf8_decode(word);
  // Stops at the shorter of cells and letters. Colours repeat, so with two the third letter takes
  // the first; the list mustn't be empty.
  for (size_t i = 0; i < cells.size() && i < letters.size(); ++i)
    set_tile(kit, cells[i], utf8_encode(letters[i]), colours[i % colours.size()]);
  for (const Cell& c : cells) press_cell(kit, c);
}

void press_confirm(Kit& kit) {
  auto* b = kit.find<obj_button_confirm>();
  kit.tap(b->x, b->y);
}

void tap_clear(Kit& kit) {
  auto* b = kit.find<obj_button_clear>();
  kit.tap(b->x, b->y);
}
