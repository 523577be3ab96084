/*
 * Draws tile words, outlined text and partly filled bars straight onto the canvas. Both tile
 * functions only work out the left edge and the colours, then share draw_tile_row. The outline and
 * the bar are built up from many simple draws.
 */
#include "ui/draw_routines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gfx/utf8.h"
#include "ui/letter_sprite.h"

namespace {
// Here `left` is the centre of the first tile, not its edge.
void draw_tile_row(Canvas& canvas, double left, double y, const std::u32string& letters,
                   const std::vector<int>& colours, double scale) {
  const double spacing = 120 * scale;
  double cx = left;
  for (size_t i = 0; i < letters.size(); ++i) {
    // A letter beyond the end of the colour list gets colour 0, and values outside 0-4 are clamped
    // to a valid one.
    const int colour = std::clamp(i < colours.size() ? colours[i] : 0, 0, 4);
    canvas.draw_sprite_ext("spr_letter", colour, cx, y, scale, scale, 0, colors::white,
                           canvas.alpha);
    canvas.draw_sprite_ext("spr_letters", get_letter_subimg(utf8_encode(letters[i])), cx, y, scale,
                           scale, 0, colors::white, canvas.alpha);
    cx += spacing;
  }
  // These settings stay on the canvas after the row is drawn, so text drawn next starts out white
  // and centred.
  canvas.color = colors::white;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
}
}  // namespace

void draw_text_pomble_tiles(Canvas& canvas, double x, double y, const std::string& text, int halign,
                            int start_color, int same_color, double scale) {
  const double spacing = 120 * scale;
  const std::u32string letters = utf8_decode(text);
  const double n = static_cast<double>(letters.size());
  // The row spans n - 1 gaps. Three letters at scale 1 with x = 540 start at 420 when centred and
  // at 300 when right-aligned.
  const double left = halign == 1   ? x - (n - 1) * spacing / 2
                      : halign == 2 ? x - (n - 1) * spacing
                                    : x;
  std::vector<int> colours;
  int color = std::clamp(start_color, 0, 4);
  for (size_t i = 0; i < letters.size(); ++i) {
    colours.push_back(color);
    // Wraps after 4: a start of 3 gives 3, 4, 0, 1.
    if (same_color != 1) color = (color + 1) % 5;
  }
  draw_tile_row(canvas, left, y, letters, colours, scale);
}

void draw_letter_tiles(Canvas& canvas, double x, double y, const std::u32string& letters,
                       const std::vector<int>& colours, double scale) {
  const double n = static_cast<double>(letters.size());
  draw_tile_row(canvas, x - (n - 1) * 120 * scale / 2, y, letters, colours, scale);
}

void draw_text_color_outline(Canvas& canvas, double x, double y, const std::string& text, Color top,
                             Color bottom, double alpha, Color outline_top, Color outline_bottom,
                             double outline_alpha, double distance, int copies, double xscale,
                             double yscale, double angle) {
  TextStyle style = canvas.state_style();
  style.xscale = xscale;
  style.yscale = yscale;
  style.angle = angle;
  style.top = outline_top;
  style.bottom = outline_bottom;
  style.alpha = outline_alpha;
  if (copies > 0) {
    double step = 360.0 / copies;
    // Eight copies give a step of 45 degrees and angles 0 to 315; 360 would repeat the first.
    for (int i = 0; i * step < 360; ++i) {
      double a = i * step * std::numbers::pi / 180;
      // Screen y grows downwards, so the sine is subtracted to turn counterclockwise.
      canvas.text(x + distance * std::cos(a), y - distance * std::sin(a), text, style);
    }
  }
  style.top = top;
  style.bottom = bottom;
  style.alpha = alpha;
  canvas.text(x, y, text, style);
}

void draw_rect_endrounded(Canvas& canvas, double x1, double x2, double fill_x, double y1, double y2,
                          double r, Color color) {
  if (fill_x == x1 || fill_x > x2) return;
  const double quarter = std::numbers::pi / 2;
  for (double i = x1; i <= fill_x; i += 1) {
    double top = y1, bottom = y2;
    if (i < x1 + r) {
      // The half-height grows along a quarter sine. With r = 20, y1 = 0 and y2 = 40, the column at
      // x1 runs from 20 to 20, and ten pixels in h is 14, so it runs from 6 to 34.
      double h = std::floor(r * std::sin((i - x1) / r * quarter));
      top = y1 + r - h;
      bottom = y2 - r + h;
    } else if (i > x2 - r) {
      // Measured from x2, not fill_x, so a partial fill ends in a straight edge until it comes
      // within r of the bar's end.
      double h = std::floor(r * std::sin((x2 - i) / r * quarter));
      top = y1 + r - h;
      bottom = y2 - r + h;
    }
    canvas.line(i, top, i, bottom, 1, color, canvas.alpha);
  }
}
