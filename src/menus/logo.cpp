/*
 * Draws the main menu's logo and its backdrop, spelling the name in letter tiles when the logo
 * sprite is not found.
 */
#include "menus/logo.h"

#include "wordplay/board.h"

void obj_logo_background::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_logo_background", 2, 540, 360);
}

void obj_logo::on_draw(Canvas& canvas) {
  if (canvas.sprites().find("spr_logo")) {
    canvas.draw_sprite("spr_logo", 0, x, y);
    return;
  }
  // Without the logo image, the name in tiles.
  const char* name = "GLYPHFALL";
  for (int i = 0; i < 9; ++i) {
    // The fifth tile (i = 4) falls on x; with x = 540 the centres run from 108 to 972.
    double tx = x - 4 * 108 + i * 108;
    canvas.draw_sprite_ext("spr_letter", i % 5, tx, y, 0.9, 0.9, 0, colors::white, 1);
    canvas.draw_sprite_ext("spr_letters", get_letter_subimg(std::string(1, name[i])), tx, y, 0.9,
                           0.9, 0, colors::white, 1);
  }
}
