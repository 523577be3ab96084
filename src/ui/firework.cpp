/*
 * Flies a rocket upwards with an emitter following it, until it passes a height picked at
 * creation, where it bursts and destroys itself. The emitter belongs to the rocket but lives in
 * the game's shared fireworks system, so it has to be removed both after a burst and at scene end.
 * Without that system the rocket still rises and disappears, with no particles.
 */
#include "ui/firework.h"

#include <cmath>
#include <numbers>

#include "ui/particles.h"

namespace {
constexpr double rocket_speed = 6;

// The emitter's 2 x 2 px box around the rocket.
void follow(ParticleSystem& sys, EmitterId e, double x, double y) {
  sys.set_region(e, x - 1, y - 1, x + 1, y + 1);
}
}  // namespace

void obj_firework::on_create() {
  depth = -1000;
  Game& g = game();
  Random& r = g.plat.random;
  // Between 85 and 95 degrees, so nearly straight up; vspeed is negated below because y grows
  // downwards.
  double direction = 90 + r.random_range(-5, 5);
  double a = direction * std::numbers::pi / 180;
  hspeed = rocket_speed * std::cos(a);
  vspeed = -rocket_speed * std::sin(a);
  explode_alt = y - 100 - r.random(100);
  // my_emitter stays -1 here, which remove_emitter takes as nothing to destroy.
  if (!g.partsys_fireworks) return;
  EmitterId e = g.partsys_fireworks->create_emitter();
  my_emitter = e;
  follow(*g.partsys_fireworks, e, x, y);
  g.partsys_fireworks->stream(e, part_fireworks_smoke_trail, 1, 2);
}

void obj_firework::on_step() {
  Game& g = game();
  // Moved before the height test, so that the burst comes from the rocket's present position.
  if (g.partsys_fireworks) follow(*g.partsys_fireworks, static_cast<EmitterId>(my_emitter), x, y);
  if (y >= explode_alt) return;
  // The burst needs the emitter, so it must come before the removal.
  burst();
  remove_emitter();
  runtime().destroy(this);
}

void obj_firework::burst() {
  Game& g = game();
  if (!g.partsys_fireworks) return;
  ParticleSystem& sys = *g.partsys_fireworks;
  Random& r = g.plat.random;
  auto e = static_cast<EmitterId>(my_emitter);
  sys.burst(e, part_fireworks_smoke, 5, r);
  sys.burst(e, part_fireworks_exp, 25, r);
  sys.burst(e, part_fireworks_flare, 3, r);
  sys.burst(e, part_fireworks_line, 25, r);
  static const ParticleType* const stars[] = {&part_fireworks_red, &part_fireworks_blue,
                                              &part_fireworks_green, &part_fireworks_yellow,
                                              &part_fireworks_line};
  // Both bounds are included, so each of the five entries can be picked.
  sys.burst(e, *stars[r.irandom_range(0, 4)], 100, r);
}

void obj_firework::remove_emitter() {
  Game& g = game();
  if (g.partsys_fireworks && my_emitter >= 0)
    g.partsys_fireworks->destroy_emitter(static_cast<EmitterId>(my_emitter));
  // Back to -1, so a second call does not destroy the same id again.
  my_emitter = -1;
}

// A rocket still rising when its scene ends goes without a burst, and its
// smoke trail must not go on streaming in the next scene.
void obj_firework::on_scene_end() { remove_emitter(); }

void obj_firework::on_draw(Canvas& canvas) {
  canvas.set_blend(BlendMode::additive);
  canvas.alpha = 0.5;
  // A new radius from 1 to 3 on each draw makes the glow flicker.
  double r = 1 + game().plat.random.random(2);
  canvas.circle(x, y, r, colors::orange, colors::black, canvas.alpha, false);
  // Blend mode and alpha are put back, or later drawing would come out additive and half
  // transparent.
  canvas.set_blend(BlendMode::normal);
  canvas.alpha = 1;
}

void obj_firework::describe(FieldSink& s) const {
  s.field("explode_alt", explode_alt);
  s.field("my_emitter", my_emitter);
}
