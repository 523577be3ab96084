#pragma once
// Drawing routines shared by many screens: a word as a row of letter tiles,
// text with an outline, and a bar with rounded ends that fills partly.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

// Tiles 120 x scale apart; halign 0 left, 1 centre, 2 right; the colour
// cycles 0-4 from start_color unless same_color is 1.
void draw_text_pomble_tiles(Canvas& canvas, double x, double y, const std::string& text, int halign,
                            int start_color, int same_color, double scale);
// The same row centred on x, each tile in its own colour (0-4), as the board
// tiles that spell the word.
void draw_letter_tiles(Canvas& canvas, double x, double y, const std::u32string& letters,
                       const std::vector<int>& colours, double scale);

// Copies of the text around (x, y) at `distance`, `copies` of them evenly
// spaced, in the outline colours, then the text itself on top.
void draw_text_color_outline(Canvas& canvas, double x, double y, const std::string& text, Color top,
                             Color bottom, double alpha, Color outline_top, Color outline_bottom,
                             double outline_alpha, double distance, int copies, double xscale,
                             double yscale, double angle);

// One-pixel columns from x1 to fill_x, rounded within r of either end of the
// whole bar x1..x2; nothing when fill_x is x1 or beyond x2.
void draw_rect_endrounded(Canvas& canvas, double x1, double x2, double fill_x, double y1, double y2,
                          double r, Color color);
