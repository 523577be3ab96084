/*
 * Draws the panes on the board and the short fall of shards after one breaks. A pane's destruction
 * does the rest: it announces the break, plays the sound and creates the shard object, which
 * removes itself when its alarm runs out. Locks share the pane's look through draw_glass_look.
 */
#include "obstacles/glass_pane.h"

#include "core/sound.h"
#include "platform/gfx/canvas.h"
#include "wordplay/board.h"
#include "wordplay/level_play.h"
#include "wordplay/tile.h"

namespace {

constexpr int shard_timer = 0;
constexpr int shard_frames = 10;
constexpr double shard_alpha = 0.45;
constexpr double glass_alpha = 0.3;

// The two counts of the level's 72-frame cycle at which a pane glints.
constexpr int glint_first = 69;
// The first glint sits up and to the left of the centre, this one down and to the right.
constexpr int glint_second = 71;

}  // namespace

void draw_glass_look(Canvas& canvas, double x, double y) {
  canvas.draw_sprite_ext("spr_glass", 0, x, y, 1, 1, 0, colors::white, glass_alpha);
  canvas.draw_sprite("spr_glass_120x120_black", 0, x, y);
}

void obj_glass::on_create() {
  depth = depth_glass;
  mask = {-cell_size / 2, -cell_size / 2, cell_size / 2, cell_size / 2};
}

// Runs however the pane is destroyed, so removing one for another reason would also count as a
// break.
void obj_glass::on_destroy() {
  Game& g = game();
  g.flow.events.announce(g, GlassBroken{});
  // A word that breaks several panes at once rings out once.
  play_board_sound(g, "sound_glass_break");
  g.rt.create<obj_glass_animated>(x, y);
}

void obj_glass::on_draw(Canvas& canvas) {
  Game& g = game();
  if (board_hidden(g)) return;
  // Glints pause under a text box or the power menu. Without a level in play the count is 0, which
  // matches neither glint.
  if (g.textbox == 0 && g.power_menu == 0) {
    auto* play = g.rt.first<parent_level_play>();
    int sync = play ? play->sync_animation : 0;
    if (sync == glint_first)
      runtime().effects().spawn(EffectKind::spark, x - 30, y - 20, EffectSize::small,
                                colors::white);
    else if (sync == glint_second)
      runtime().effects().spawn(EffectKind::spark, x + 30, y + 20, EffectSize::small,
                                colors::white);
  }
  draw_glass_look(canvas, x, y);
}

void obj_glass_animated::on_create() {
  depth = depth_glass;
  alarm[shard_timer] = shard_frames;
}

void obj_glass_animated::on_alarm(int timer) {
  if (timer == shard_timer) runtime().destroy(this);
}

void obj_glass_animated::on_draw(Canvas& canvas) {
  int t = alarm[shard_timer];
  if (t <= 0) return;
  // The timer counts down from 10: image 0 at 10, image 1 at 9, and image 2 for the rest.
  int image = t == shard_frames ? 0 : t == shard_frames - 1 ? 1 : 2;
  // The shards drop 5 px a frame: the offset is 50 - 50 = 0 at timer 10 and 50 - 5 = 45 at timer
  // 1.
  canvas.draw_sprite_ext("spr_glass_animated", image, x, y + 50 - 5.0 * t, 1, 1, 0, colors::white,
                         shard_alpha);
}
