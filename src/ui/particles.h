#pragma once
// The fireworks particle system, its nine particle types and the persistent
// drawer that steps and draws the system every frame at its depth.

#include "core/game_object.h"
#include "platform/gfx/particles.h"

class Game;

extern const ParticleType part_fireworks_flare;
extern const ParticleType part_fireworks_exp;
extern const ParticleType part_fireworks_red;
extern const ParticleType part_fireworks_blue;
extern const ParticleType part_fireworks_green;
extern const ParticleType part_fireworks_yellow;
extern const ParticleType part_fireworks_line;
extern const ParticleType part_fireworks_smoke;
extern const ParticleType part_fireworks_smoke_trail;

constexpr double partsys_fireworks_depth = -500;

// Makes the fireworks particle system on the first call; later calls only
// remove every live particle. Either way the system stands at depth -500 and
// has its drawer.
void init_particles(Game& game);
void release_particles(Game& game);

// Steps the fireworks system once per frame and draws it at the system's
// depth; it persists across scenes like the controller that made it.
class draw_particles : public GameObject {
  GF_KIND(draw_particles, GameObject)
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};
