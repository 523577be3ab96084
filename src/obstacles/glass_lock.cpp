/*
 * Shows a lock over a glass cell and fades it out once open_locks sets its alarm. The running
 * alarm is the whole opening state: opening() reads it, the drawing takes its fade from it, and
 * its end destroys the lock.
 */
#include "obstacles/glass_lock.h"

#include "obstacles/glass_pane.h"
#include "platform/gfx/canvas.h"
#include "wordplay/board.h"
#include "wordplay/tile.h"

void obj_lock::on_create() {
  depth = depth_locks;
  mask = {-cell_size / 2, -cell_size / 2, cell_size / 2, cell_size / 2};
}

void obj_lock::on_alarm(int timer) {
  // The pane stays: the cell is ordinary glass from now on.
  if (timer == lock_open_timer) runtime().destroy(this);
}

void obj_lock::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_letter", letter_color, x, y);
  // The coloured face above is still drawn on a hidden board, so the tile below stays covered.
  if (board_hidden(game())) return;
  draw_glass_look(canvas, x, y);
  // The fade runs from 15 / 15 = 1 down to 1 / 15.
  if (opening())
    canvas.draw_sprite_ext("spr_locked_90x90", 1, x, y, 1, 1, 0, colors::white,
                           alarm[lock_open_timer] / static_cast<double>(lock_open_frames));
  else
    canvas.draw_sprite("spr_locked_90x90", 0, x, y);
}

void obj_lock::describe(FieldSink& s) const { s.field("letter_color", letter_color); }
