#include "ui/firework.h"

#include <cmath>
#include <numbers>

void obj_firework::on_create() {
  depth = -1000;
  Random& r = game().plat.random;
  double direction = 90 + r.random_range(-5, 5);
  double a = direction * std::numbers::pi / 180;
  hspeed = 6 * std::cos(a);
  vspeed = -6 * std::sin(a);
  explode_alt = y - 100 - r.random(100);
}

void obj_firework::on_step() {
  if (y >= explode_alt) return;
  Effects& fx = runtime().effects();
  static constexpr Color burst[] = {{255, 0, 0}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}};
  Color c = burst[game().plat.random.irandom_range(0, 3)];
  fx.spawn(EffectKind::ring, x, y, EffectSize::large, c);
  fx.spawn(EffectKind::spark, x, y, EffectSize::large, colors::orange);
  runtime().destroy(this);
}

void obj_firework::on_draw(Canvas& canvas) {
  BlendMode before = canvas.blend();
  canvas.set_blend(BlendMode::additive);
  double r = 1 + game().plat.random.random(2);
  canvas.circle(x, y, r, colors::orange, colors::black, 0.5, false);
  canvas.set_blend(before);
}

void obj_firework::describe(FieldSink& s) const {
  s.field("explode_alt", explode_alt);
  s.field("my_emitter", my_emitter);
}
