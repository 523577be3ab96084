#pragma once
// The easing every scrolling list shares: half the remaining distance per
// frame, at most 80 px a frame, snapping once closer than 5 px.

#include <algorithm>
#include <cmath>

inline double ease_scroll(double current, double target) {
  double next = current + std::clamp((target - current) / 2, -80.0, 80.0);
  return std::fabs(target - next) < 5 ? target : next;
}
