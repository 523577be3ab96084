/*
 * Draws three stars at x offsets -40, 0 and 40; an ach of 2 fills the first two, and -1 leaves all
 * three empty.
 */
#include "progress/achievement_art.h"

#include "platform/gfx/canvas.h"

void draw_ach_stars(Canvas& canvas, int ach, double x, double y, double alpha) {
  for (int k = 0; k < 3; ++k)
    canvas.draw_sprite_ext(spr_ach_star, ach > k ? 1 : 0, x + 40 * (k - 1), y, 1, 1, 0,
                           colors::white, alpha);
}
