/*
 * Defines the looks of the fireworks as constant particle types and runs the one particle system
 * held in game.partsys_fireworks. init_particles readies that system and makes sure it has a
 * drawer; the drawer then advances it in its step event and paints it in its draw event.
 * release_particles takes both away. The pointer can be null, so the drawer tests it in each event
 * before using it.
 */
#include "ui/particles.h"

#include <memory>

#include "core/game.h"

namespace {
constexpr Color purple{128, 0, 128};
constexpr Color cyan{0, 255, 255};
constexpr Color teal{0, 128, 128};
constexpr Color green{0, 255, 0};
constexpr Color dark_green{0, 128, 0};
constexpr Color dark_grey{64, 64, 64};

// The coloured stars of a burst differ only in their colours.
ParticleType star(Color middle, Color end) {
  // Fields not named here keep ParticleType's defaults, and the named ones must stay in the order
  // the struct declares them, or the initialiser does not compile. The three alphas pair with the
  // three colours, so a star ends at alpha 0 in its `end` colour.
  return ParticleType{.shape = ParticleShape::flare,
                      .size_min = 0.1,
                      .size_max = 0.15,
                      .size_wiggle = 0.005,
                      .turn_max = 360,
                      .turn_change = 1,
                      .colours = {colors::white, middle, end},
                      .alphas = {1, 1, 0},
                      .blend = BlendMode::additive,
                      .direction_max = 360,
                      .speed_min = 2,
                      .speed_max = 6,
                      .speed_change = -0.06,
                      .gravity = 0.02,
                      .gravity_direction = 270,
                      .life_min = 60,
                      .life_max = 70};
}

// Smoke drifts slowly to the right, turning, and thins out to nothing.
ParticleType smoke(double size_min, double size_max) {
  // Size is the one thing a caller chooses, so a change to another field here alters both the
  // smoke cloud and the smoke trail.
  return ParticleType{.shape = ParticleShape::smoke,
                      .size_min = size_min,
                      .size_max = size_max,
                      .size_change = -0.001,
                      .turn_max = 360,
                      .turn_change = 0.25,
                      .colours = {dark_grey, colors::black, colors::black},
                      .alphas = {0.05, 0.05, 0},
                      .blend = BlendMode::normal,
                      .speed_min = 0.2,
                      .speed_max = 0.5,
                      .life_min = 60,
                      .life_max = 120};
}
}  // namespace

// A brief flash: it sets no speed and lives 2 to 4, against 60 to 70 for the stars.
const ParticleType part_fireworks_flare{.shape = ParticleShape::flare,
                                        .size_min = 0.5,
                                        .size_max = 1,
                                        .size_wiggle = -0.1,
                                        .turn_max = 360,
                                        .colours = {colors::white, colors::yellow},
                                        .colour_mix = true,
                                        .alphas = {1, 0},
                                        .blend = BlendMode::additive,
                                        .life_min = 2,
                                        .life_max = 4};
// These sparks start at speeds of 4 to 6 but live at most 25, so they are gone while the stars of
// the same burst, which live at least 60, still show.
const ParticleType part_fireworks_exp{.shape = ParticleShape::pixel,
                                      .size_min = 1,
                                      .size_max = 2,
                                      .size_wiggle = -0.005,
                                      .turn_max = 360,
                                      .colours = {colors::white, colors::orange},
                                      .alphas = {1, 0},
                                      .blend = BlendMode::additive,
                                      .direction_max = 360,
                                      .speed_min = 4,
                                      .speed_max = 6,
                                      .life_min = 5,
                                      .life_max = 25};
// star is not constexpr, so these values may be filled in during start-up; a global in another
// source file cannot rely on them in its own initialiser.
const ParticleType part_fireworks_red = star(colors::red, purple);
const ParticleType part_fireworks_blue = star(cyan, teal);
const ParticleType part_fireworks_green = star(green, dark_green);
const ParticleType part_fireworks_yellow = star(colors::yellow, colors::orange);
// Turns with its motion instead of starting at a random angle, so the streak stays aligned with
// its path as gravity bends it. Gravity and life equal those of the stars, which keeps the two
// falling together.
const ParticleType part_fireworks_line{.shape = ParticleShape::line,
                                       .size_min = 0.1,
                                       .size_max = 0.2,
                                       .size_wiggle = 0.005,
                                       .turn_follows_motion = true,
                                       .colours = {colors::white, colors::orange, colors::red},
                                       .alphas = {1, 0.75, 0},
                                       .blend = BlendMode::additive,
                                       .direction_max = 360,
                                       .speed_min = 2,
                                       .speed_max = 4,
                                       .gravity = 0.02,
                                       .gravity_direction = 270,
                                       .life_min = 60,
                                       .life_max = 70};
const ParticleType part_fireworks_smoke = smoke(1, 1.5);
const ParticleType part_fireworks_smoke_trail = smoke(0.15, 0.25);

void init_particles(Game& game) {
  trace_call(game, "init_particles");
  // An existing system is emptied, not replaced, so a pointer to it taken earlier stays valid.
  if (game.partsys_fireworks)
    game.partsys_fireworks->clear();
  else
    game.partsys_fireworks = std::make_unique<ParticleSystem>();
  // Set on both paths, so a depth changed since the last call is put back.
  game.partsys_fireworks->depth = partsys_fireworks_depth;
  // The drawer may have survived from an earlier scene, so one is created only if none is found. A
  // second drawer would step the system twice a frame and run the particles at double speed.
  if (!game.rt.first<draw_particles>())
    game.rt.create<draw_particles>(0, 0, partsys_fireworks_depth);
}

// Removes the drawers before freeing what they draw. A later init_particles finds neither and
// makes both again.
void release_particles(Game& game) {
  trace_call(game, "release_particles");
  for (auto* d : game.rt.all<draw_particles>()) game.rt.destroy(d);
  game.partsys_fireworks.reset();
}

// Without this a scene change would remove the drawer while the system stays in the Game, where
// nothing would step or draw it until the next init_particles.
void draw_particles::on_create() { persistent = true; }

void draw_particles::on_step() {
  Game& g = game();
  if (!g.partsys_fireworks) return;
  // The system's depth is the one that counts: the drawer copies it each step, so a change made
  // there also moves the drawer.
  depth = g.partsys_fireworks->depth;
  // This is the generator get_tile draws from too, so particles and random tiles share one
  // sequence.
  g.partsys_fireworks->step(g.plat.random);
}

void draw_particles::on_draw(Canvas& canvas) {
  if (const auto& sys = game().partsys_fireworks) sys->draw(canvas);
}

void draw_particles::describe(FieldSink& s) const {
  // A missing system reports 0, just as an empty one does, so the field is written either way.
  const auto& sys = game().partsys_fireworks;
  s.field("particles", sys ? static_cast<int64_t>(sys->count()) : int64_t{0});
}
