/*
 * Lays the glass and locks of a level and later takes them away. create_glass reads a pattern from
 * the table and fills the level's key pool to suit its locks; break_glass_at and open_locks work
 * on the objects it made.
 */
#include "obstacles/glass.h"

#include <vector>

#include "core/game.h"
#include "core/sound.h"
#include "wordplay/level_play.h"
#include "obstacles/glass_lock.h"
#include "obstacles/glass_pane.h"
#include "obstacles/glass_patterns.h"
#include "wordplay/board.h"

void break_glass_at(Game& g, double x, double y) {
  // Destroying the pane is enough: its on_destroy announces the break and leaves the shards.
  if (Instance* pane = g.rt.top_at(x, y, obj_glass::kind_info)) g.rt.destroy(pane);
}

void create_glass(Game& g, int pattern) {
  trace_call(g, "create_glass");
  const glass_rows* rows = glass_pattern(pattern);
  if (!rows) return;
  // Lock cells get a pane here as well, which remains once the lock is gone.
  for (int r = 0; r < board_rows; ++r)
    for (int c = 0; c < board_columns; ++c)
      if ((*rows)[r][c] != '.') g.rt.create<obj_glass>(cell_x(c), cell_y(r));
  std::vector<obj_lock*> locks;
  for (int r = 0; r < board_rows; ++r)
    for (int c = 0; c < board_columns; ++c)
      if ((*rows)[r][c] == 'L') locks.push_back(g.rt.create<obj_lock>(cell_x(c), cell_y(r)));
  if (locks.empty()) return;
  // The colours run round from a random start, so neighbouring locks differ.
  int colour = static_cast<int>(g.plat.random.irandom_range(0, 4));
  auto* ctrl = g.rt.first<parent_level_play>();
  // Seven locks starting at colour 3 get 3, 4, 0, 1, 2, 3, 4. Repeated colours share one key,
  // since open_locks opens all of a colour.
  for (obj_lock* lock : locks) {
    lock->letter_color = colour;
    if (ctrl) ctrl->keys[colour] = 1;
    colour = (colour + 1) % 5;
  }
}

int open_locks(Game& g, int colour) {
  int opened = 0;
  for (obj_lock* lock : g.rt.all<obj_lock>()) {
    if (lock->letter_color != colour) continue;
    ++opened;
    play_board_sound(g, "sound_unlock");
    // A lock already opening is counted, but its timer is not restarted.
    if (!lock->opening()) lock->alarm[lock_open_timer] = lock_open_frames;
  }
  return opened;
}

bool lock_at(Game& g, double x, double y) {
  return g.rt.top_at(x, y, obj_lock::kind_info) != nullptr;
}
