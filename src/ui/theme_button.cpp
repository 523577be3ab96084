/*
 * Draws the button face in the frame g.theme selects, then the icon over it at the same point.
 */
#include "ui/theme_button.h"

void draw_theme_button(Game& g, Canvas& canvas, double x, double y, const char* icon_sprite,
                       int icon, Color tint, double alpha) {
  canvas.draw_sprite_ext("spr_button_120x120", g.theme, x, y, 1, 1, 0, tint, alpha);
  canvas.draw_sprite_ext(icon_sprite, icon, x, y, 1, 1, 0, tint, alpha);
}
