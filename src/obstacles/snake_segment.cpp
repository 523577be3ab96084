/*
 * Runs one segment of a hidden snake, from the first reveal to the final display. Events change
 * its flags, and on_draw picks one look from them on each frame; a first hit also lowers the count
 * in the record that the segments of one snake share through list_index. When that count reaches
 * zero, the snake is announced as found with its length.
 */
#include "obstacles/snake_segment.h"

#include "core/sound.h"
#include "platform/gfx/canvas.h"
#include "wordplay/board.h"
#include "wordplay/level_play.h"
#include "wordplay/tile.h"

namespace {

// The segments take their animation from one counter in the controller, so they move in step;
// without a controller it stands at 0.
int sync_of(Game& g) {
  auto* c = g.rt.first<parent_level_play>();
  return c ? c->sync_animation : 0;
}

// The apple's head display fades in over its first 30 frames and out over
// its last 30.
int head_alpha(int head_revealed) {
  // The counter runs down, so high values are the fade-in: 80 gives 9, 51 gives 96, 50 to 30 give
  // 100, 29 gives 96 and 1 gives 12.
  if (head_revealed > 50) return (83 - head_revealed) * 3;
  if (head_revealed < 30) return (head_revealed + 3) * 3;
  return 100;
}

}  // namespace

void obj_snake_record::describe(FieldSink& s) const {
  s.field("head_column", record.head_column);
  s.field("head_row", record.head_row);
  s.field("column_span", record.column_span);
  s.field("row_span", record.row_span);
  s.field("length", record.length);
  s.field("segments_left", record.segments_left);
}

void obj_snake::on_create() {
  depth = depth_snakes;
  mask = {-cell_size / 2, -cell_size / 2, cell_size / 2, cell_size / 2};
}

obj_snake_record* obj_snake::snake() const {
  auto* c = runtime().first<parent_level_play>();
  if (!c || list_index < 0 || list_index >= static_cast<int>(c->snake_list.size())) return nullptr;
  return runtime().find_as<obj_snake_record>(c->snake_list[list_index]);
}

void obj_snake::on_user_event(int event) {
  if (event == snake_hit_event) on_hit();
}

void obj_snake::on_hit() {
  // Counting a segment twice would bring segments_left to zero before the whole snake is hit.
  if (hit == 1) return;
  Game& g = game();
  hit = 1;
  if (obj_snake_record* r = snake()) {
    --r->record.segments_left;
    if (r->record.segments_left == 0) {
      play_board_sound(g, "sound_snake_complete");
      g.flow.events.announce(g, SnakeFound{r->record.length});
    }
  }
  // The completing sound, perhaps started just above, is not mixed with the segment sound.
  if (g.sound == 1 && !g.plat.audio->is_playing("sound_snake_complete"))
    play_board_sound(g, "sound_snake_segment");
}

void obj_snake::on_alarm(int timer) {
  if (timer != snake_reveal_timer) return;
  revealed = 1;
  play_board_sound(game(), "sound_snake_segment");
}

void obj_snake::on_space_key() { revealed = 1; }

void obj_snake::draw_head(Canvas& canvas) const {
  // Facing left, the head is mirrored so that it is not upside down.
  double yscale = dir == 180 ? -1 : 1;
  canvas.draw_sprite_ext("spr_snake_head", 0, x, y, 1, yscale, dir, colors::white,
                         body_alpha / 100.0);
}

void obj_snake::on_draw(Canvas& canvas) {
  Game& g = game();
  if (board_hidden(g)) return;
  int sync = sync_of(g);
  if (hit == 1 && complete == 0) {
    canvas.draw_sprite_ext("spr_snake_hit", sync / 3, x, y, 1, 1, 0, colors::white, 1);
  } else if (head_revealed > 0 && hit == 0) {
    body_alpha = head_alpha(head_revealed);
    draw_head(canvas);
    // The counter moves in the draw event, so the head display stands still while the board is
    // hidden.
    --head_revealed;
  } else if (revealed == 1 && hit == 0) {
    canvas.draw_sprite_ext("spr_snake_hit", 3, x, y, 1, 1, 5.0 * sync, colors::white, 0.5);
  } else if (complete == 1) {
    // From 0 the opacity climbs by 2 a draw and stops at 80 percent after 40 draws.
    if (body_alpha < 80) body_alpha += 2;
    if (head == 1)
      draw_head(canvas);
    else
      canvas.draw_sprite_ext("spr_snake_body", 0, x, y, 1, 1, 0, colors::white, body_alpha / 100.0);
  }
}

void obj_snake::describe(FieldSink& s) const {
  s.field("list_index", list_index);
  s.field("head", head);
  s.field("dir", dir);
  s.field("hit", hit);
  s.field("revealed", revealed);
  s.field("head_revealed", head_revealed);
  s.field("complete", complete);
  s.field("body_alpha", body_alpha);
}
