/*
 * Fills the 1080 by 1920 scene with the theme's background frame, or a plain pale colour when that
 * sprite is absent, and shades the area above the board.
 */
#include "levels/level_backdrop.h"

#include "wordplay/board.h"

void obj_background::on_draw(Canvas& canvas) {
  if (canvas.sprites().find("spr_background"))
    canvas.draw_sprite("spr_background", game().theme, 0, 0);
  else
    canvas.rect(0, 0, 1080, 1920, Color{238, 236, 246}, 1, false);
}

void obj_board_cover::on_draw(Canvas& canvas) {
  Color shade = get_subcolor(game(), game().theme, 0);
  canvas.rect(0, 0, 1080, 356, shade, 1, false);
  canvas.rect(0, 352, 1080, 358, Color{60, 60, 80}, 0.35, false);
}
