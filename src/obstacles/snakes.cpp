/*
 * Links the hidden snakes' records to the segments on the board. get_snakes must fill the list
 * before create_snakes lays one segment per body cell from it; later hits find a segment by
 * rounding a position to its cell.
 */
#include "obstacles/snakes.h"

#include <cmath>

#include "core/game.h"
#include "obstacles/snake_segment.h"
#include "wordplay/board.h"

namespace {

// Rounds to the nearest cell, so a position less than half a cell off the centre still finds it.
int cell_column(double x) { return static_cast<int>(std::lround((x - cell_x(0)) / cell_size)); }
int cell_row(double y) { return static_cast<int>(std::lround((y - cell_y(0)) / cell_size)); }

}  // namespace

obj_snake* snake_at(Game& g, int column, int row) {
  if (column < 0 || column >= board_columns || row < 0 || row >= board_rows) return nullptr;
  for (obj_snake* s : g.rt.all<obj_snake>())
    if (cell_column(s->x) == column && cell_row(s->y) == row) return s;
  return nullptr;
}

void hit_snake_at(Game& g, double x, double y) {
  if (obj_snake* s = snake_at(g, cell_column(x), cell_row(y))) g.rt.user_event(s, snake_hit_event);
}

void get_snakes(Game& g, const std::vector<int>& lengths, std::vector<InstanceId>& list) {
  trace_call(g, "get_snakes");
  // A list filled before holds records of an earlier play; they go first.
  for (InstanceId id : list)
    if (Instance* old = g.rt.find(id)) g.rt.destroy(old, false);
  list.clear();
  for (const snake_record& r : place_snakes(g, lengths)) {
    // The record only holds data, so it is parked off the board at y -500.
    auto* inst = g.rt.create<obj_snake_record>(0, -500);
    inst->record = r;
    list.push_back(inst->id);
  }
}

void create_snakes(Game& g, const std::vector<InstanceId>& list) {
  trace_call(g, "create_snakes");
  for (size_t i = 0; i < list.size(); ++i) {
    auto* inst = g.rt.find_as<obj_snake_record>(list[i]);
    if (!inst) continue;
    const snake_record& r = inst->record;
    for (int k = 0; k < r.length; ++k) {
      snake_cell c = cell_of(r, k);
      auto* s = g.rt.create<obj_snake>(cell_x(c.column), cell_y(c.row), depth_snakes);
      // The index is the place in the list, with skipped ids counted, because snake() looks the
      // record up by it.
      s->list_index = static_cast<int>(i);
      s->head = k == 0 ? 1 : 0;
      s->dir = head_dir(r);
    }
  }
}

void mark_snakes_found(Game& g, const std::vector<InstanceId>& list) {
  for (obj_snake* s : g.rt.all<obj_snake>()) {
    s->complete = 1;
    // Starting from 0 lets on_draw fade the segment in.
    s->body_alpha = 0;
  }
}
