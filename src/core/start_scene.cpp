/*
 * Draws the title as a centred row of letter tiles and counts taps. A tap moves one starting
 * colour on by a step, modulo five, and drawing derives the colour of each tile from it. The font
 * loaded on creation is held until destruction releases it.
 */
#include "core/start_scene.h"

#include <string>

#include "platform/gfx/utf8.h"

namespace {
const char* const title = "GLYPHFALL";
}

void obj_start_title::on_create() {
  depth = 100;
  mask = {-540, -960, 540, 960};
  font = game().plat.fonts.load(game().plat.asset("fonts/display.otf"), 60, 32, 255);
}

void obj_start_title::on_destroy() { game().plat.fonts.release(font); }

void obj_start_title::on_global_tap(double px, double py) {
  first_color = (first_color + 1) % 5;
  ++taps;
  // The pitch runs through five steps: the first tap plays at 1.1, the fourth at 1.4, the fifth at
  // 1.0 again.
  if (game().sound == 1) game().plat.audio->play("sound_letter_tap_b", 1.0 + taps % 5 / 10.0);
}

void obj_start_title::on_draw(Canvas& canvas) {
  canvas.rect(0, 0, 1080, 1920, Color{24, 28, 48}, 1, false);
  const std::u32string letters = utf8_decode(title);
  const double scale = 0.9, spacing = 120 * scale;
  // Nine letters 108 apart put the first tile at 108 and the last at 972.
  double left = 540 - (letters.size() - 1) * spacing / 2;
  for (size_t i = 0; i < letters.size(); ++i) {
    int color = static_cast<int>((first_color + i) % 5);
    double tx = left + i * spacing;
    canvas.draw_sprite_ext("spr_letter", color, tx, 800, scale, scale, 0, colors::white, 1);
    canvas.draw_sprite_ext("spr_letters", static_cast<int>(letters[i] - U'A'), tx, 800, scale,
                           scale, 0, colors::white, 1);
  }
  canvas.font = font;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.color = colors::white;
  canvas.draw_text(540, 1100, "Tap anywhere");
  canvas.draw_text(540, 1200, "Taps: " + std::to_string(taps));
}

void obj_start_title::describe(FieldSink& sink) const {
  sink.field("first_color", first_color);
  sink.field("taps", taps);
}
