#include "core/buy_noads.h"

#include "core/advertising.h"

namespace {
constexpr double top_y = -125;  // out of sight above the screen
constexpr double slide = 5;     // px a frame
constexpr double shown = 265;   // the offset at which it stands (y 140, wholly on screen)
// Narrower than the toast panel and left of the cloud button (x 945-1035).
constexpr double panel_scale = 0.8, panel_x = 470;
constexpr int hold_frames = 90;
}  // namespace

void object_buy_noads::on_create() {
  depth = -100;
  persistent = true;
  x = panel_x;
  y = top_y;
  mask = {-500 * panel_scale, -120, 500 * panel_scale, 120};
}

// It was made for the scene that follows the advert, and ends with it.
void object_buy_noads::on_scene_start() { persistent = false; }

void object_buy_noads::on_step() {
  Game& g = game();
  // A dialog holds the slide in, never the slide out.
  if (stage == 0 && g.textbox == 0) {
    animation += slide;
    y = top_y + animation;
    if (animation >= shown) {
      stage = 1;
      alarm[0] = hold_frames;
    }
  } else if (stage == 2) {
    animation -= slide;
    y = top_y + animation;
    if (y < top_y) runtime().destroy(this);  // out of sight again
  }
}

void object_buy_noads::on_alarm(int timer) {
  if (timer == 0) stage = 2;
}

void object_buy_noads::on_tap(double, double) {
  Game& g = game();
  if (g.textbox == 0) g.plat.open_link(ad_free_store_link());
}

void object_buy_noads::on_draw(Canvas& canvas) {
  Game& g = game();
  if (g.textbox != 0) return;
  canvas.draw_sprite_ext("spr_textbox_achievement", 0, x, y, panel_scale, 1, 0, colors::white, 0.8);
  canvas.draw_sprite("spr_icon_store_90x90", 0, x - 320, y);
  canvas.set_text(g.font_arial_30, colors::white, 1, HAlign::left);
  canvas.draw_text(x - 255, y - 25, g.TXT_NOADS_TITLE);
  canvas.draw_text(x - 255, y + 25, g.TXT_NOADS_DESC);
}

void object_buy_noads::describe(FieldSink& s) const {
  s.field("animation", animation);
  s.field("stage", stage);
}
