#include "modes/bonus_reward.h"

void obj_all_or_nothing_reward::on_destroy() { runtime().goto_scene("room_mode"); }

void obj_all_or_nothing_reward::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, x, y, 1, 1, 0, colors::white, 0.8);
  canvas.font = g.font_arial_45;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.color = colors::white;
  canvas.draw_text(x, y - 120,
                   g.score >= 10000 ? g.TXT_ALL_OR_NOTHING_REWARD : g.TXT_ALL_OR_NOTHING_NO_REWARD);
}
