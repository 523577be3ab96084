/*
 * Lays snakes as straight runs of cells by trial and error. place_snake draws a head cell and a
 * first direction, and checks the cells with fits before it takes them from the grid; place_snakes
 * repeats this for a whole set on a fresh grid until each length has a place. The signed spans of
 * a record carry the direction, and cell_of turns them into cells for both the test and the
 * marking.
 */
#include "obstacles/snake_placement.h"

#include <algorithm>

#include "core/game.h"

namespace {

// Every set of the level table fits within a few attempts; this only stops a
// set that can never fit from hanging the level's set-up.
constexpr int max_attempts = 20000;

bool on_board(int column, int row) { return column >= 0 && column < 7 && row >= 0 && row < 7; }

bool fits(const snake_record& r, const placement_grid& grid) {
  for (int k = 0; k < r.length; ++k) {
    snake_cell c = cell_of(r, k);
    if (!on_board(c.column, c.row) || grid[c.column][c.row] != 1) return false;
  }
  return true;
}

}  // namespace

snake_cell cell_of(const snake_record& r, int k) {
  // Keeps a zero length out of the division below, which gives a step of -1, 0 or 1 per axis: head
  // (5, 2), column span -3 and length 3 put cell 2 at (3, 2).
  if (r.length <= 0) return {r.head_column, r.head_row};
  return {r.head_column + k * (r.column_span / r.length), r.head_row + k * (r.row_span / r.length)};
}

int head_dir(const snake_record& r) {
  if (r.column_span > 0) return 180;
  if (r.column_span < 0) return 0;
  if (r.row_span > 0) return 90;
  return 270;
}

snake_record rotate_snake(const snake_record& r, int turns) {
  snake_record out = r;
  // The double remainder brings negative turns into 0-3 as well: -1 becomes 3.
  for (int i = 0; i < ((turns % 4) + 4) % 4; ++i) {
    int column_span = -out.row_span;
    out.row_span = out.column_span;
    out.column_span = column_span;
  }
  return out;
}

std::optional<snake_record> place_snake(Game& g, int length, placement_grid& grid) {
  snake_record r;
  r.head_column = static_cast<int>(g.plat.random.irandom_range(0, 6));
  r.head_row = static_cast<int>(g.plat.random.irandom_range(0, 6));
  r.column_span = length;
  r.row_span = 0;
  r.length = length;
  r.segments_left = length;
  r = rotate_snake(r, static_cast<int>(g.plat.random.irandom_range(0, 3)));
  for (int tries = 0; tries < 4; ++tries) {
    if (fits(r, grid)) {
      for (int k = 0; k < r.length; ++k) {
        snake_cell c = cell_of(r, k);
        grid[c.column][c.row] = 0;
      }
      return r;
    }
    r = rotate_snake(r, 1);
  }
  return std::nullopt;
}

std::vector<snake_record> place_snakes(Game& g, const std::vector<int>& lengths) {
  std::vector<snake_record> best;
  for (int attempt = 0; attempt < max_attempts; ++attempt) {
    placement_grid grid;
    for (auto& column : grid) column.fill(1);
    std::vector<snake_record> list;
    for (int length : lengths) {
      // A snake shorter than one cell could never be found, so it takes one.
      auto r = place_snake(g, std::clamp(length, 1, snake_max_length), grid);
      if (r) list.push_back(*r);
    }
    if (list.size() == lengths.size()) return list;
    // Only a strictly fuller list replaces the best one.
    if (list.size() > best.size()) best = std::move(list);
  }
  return best;
}
