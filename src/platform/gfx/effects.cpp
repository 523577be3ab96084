/*
 * Keeps a list of live effects that spawn adds to, step ages and prunes, and draw shows without
 * changing them. Radius and lifetime come from the size, so larger effects spread farther and last
 * longer.
 */
#include "platform/gfx/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
double size_radius(EffectSize s) {
  switch (s) {
    case EffectSize::small:
      return 24;
    case EffectSize::medium:
      return 48;
    case EffectSize::large:
      return 96;
  }
  return 24;
}
int size_life(EffectSize s) {
  switch (s) {
    case EffectSize::small:
      return 10;
    case EffectSize::medium:
      return 15;
    case EffectSize::large:
      return 25;
  }
  return 10;
}
}  // namespace

void Effects::spawn(EffectKind kind, double x, double y, EffectSize size, Color c) {
  live_.push_back(Live{kind, x, y, size, c, 0, size_life(size)});
}

void Effects::step() {
  for (auto& e : live_) ++e.age;
  // Dropping at age == life keeps t in draw below 1: a small effect is drawn at ages 0 to 9 of 10.
  std::erase_if(live_, [](const Live& e) { return e.age >= e.life; });
}

void Effects::draw(Canvas& canvas) const {
  BlendMode before = canvas.blend();
  canvas.set_blend(BlendMode::additive);
  for (const auto& e : live_) {
    double t = static_cast<double>(e.age) / e.life;
    double reach = size_radius(e.size);
    double fade = 1 - t;
    if (e.kind == EffectKind::ring) {
      canvas.circle(e.x, e.y, reach * (0.2 + 0.8 * t), e.color, e.color, fade, true);
    } else {
      for (int i = 0; i < 8; ++i) {
        double a = i * std::numbers::pi / 4;
        // Both ends move out, the outer one stopping at full reach: a small spark at age 5 of 10
        // runs from 12 to 20.4.
        double r0 = reach * t, r1 = reach * std::min(1.0, t + 0.35);
        canvas.line(e.x + r0 * std::cos(a), e.y - r0 * std::sin(a), e.x + r1 * std::cos(a),
                    e.y - r1 * std::sin(a), 3, e.color, fade);
      }
    }
  }
  canvas.set_blend(before);
}
