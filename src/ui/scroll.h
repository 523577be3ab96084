#pragma once
// The easing every scrolling list shares: half the remaining distance per
// frame, at most 80 px a frame, snapping once closer than 5 px.

#include <algorithm>
#include <cmath>

inline double ease_scroll(double current, double target) {
  double next = current + std::clamp((target - current) / 2, -80.0, 80.0);
  return std::fabs(target - next) < 5 ? target : next;
}

// How much of a list row shows: full between the window's first and last
// row positions, fading out over `fade` px (one row, say) beyond them, so
// lists need no frame drawn over the rows outside their window.
inline double list_row_alpha(double y, double first_row_y, double last_row_y, double fade = 120) {
  double outside = std::max(0.0, y - last_row_y) + std::max(0.0, first_row_y - y);
  return std::clamp(1 - outside / fade, 0.0, 1.0);
}
