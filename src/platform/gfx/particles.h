#pragma once
// A small particle system: particle types describe how a particle looks and
// moves over its life; a system holds live particles and emitters, steps
// them once per frame and draws them with canvas primitives. Angles are
// degrees counter-clockwise with 0 to the right; speeds are pixels per frame;
// sizes scale each shape's base size; life is in frames.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/random.h"
#include "platform/gfx/canvas.h"

enum class ParticleShape { flare, pixel, line, smoke };

struct ParticleType {
  ParticleShape shape = ParticleShape::pixel;
  // Size: drawn at birth from [size_min, size_max], changed by size_change
  // each frame, and swinging up to size_wiggle either way around that.
  double size_min = 1, size_max = 1, size_change = 0, size_wiggle = 0;
  // Turn: drawn from [turn_min, turn_max), changed by turn_change each frame;
  // a turn that follows the motion points along the particle's travel.
  double turn_min = 0, turn_max = 0, turn_change = 0;
  bool turn_follows_motion = false;
  // Colour: over life through 2 or 3 stops, or (colour_mix) one colour
  // mixed at random between the first two stops and held for life.
  std::vector<Color> colours{colors::white};
  bool colour_mix = false;
  // Opacity over life through 1 to 3 stops.
  std::vector<double> alphas{1};
  BlendMode blend = BlendMode::normal;
  // Motion: direction and speed drawn at birth, each changed every frame;
  // speed never drops below 0.
  double direction_min = 0, direction_max = 0, direction_change = 0;
  double speed_min = 0, speed_max = 0, speed_change = 0;
  // Gravity: pixels per frame added each frame to a separate fall velocity.
  double gravity = 0, gravity_direction = 270;
  // Life, a whole number of frames drawn from [life_min, life_max].
  int life_min = 1, life_max = 1;
};

// The base size of each shape, in pixels, that a size of 1 stands for.
constexpr double flare_radius = 32;
constexpr double pixel_side = 4;
constexpr double line_length = 64;
constexpr double smoke_radius = 32;

// The value of 1 to 3 evenly spaced stops at t in [0, 1].
Color colour_over_life(std::span<const Color> stops, double t);
double alpha_over_life(std::span<const double> stops, double t);

struct Particle {
  const ParticleType* type = nullptr;
  double x = 0, y = 0;
  double size = 1;  // before the wiggle
  double wiggle_phase = 0;
  double turn = 0;
  double direction = 0, speed = 0;
  double fall_x = 0, fall_y = 0;  // velocity gathered from gravity
  Color mix = colors::white;      // the held colour of a mixing type
  int age = 0, life = 1;

  double life_fraction() const { return life > 0 ? static_cast<double>(age) / life : 1; }
  Color colour() const;
  double alpha() const;
  double drawn_size() const;
  // The direction of the particle's whole motion, own and falling.
  double motion_direction() const;
};

using EmitterId = int;
constexpr EmitterId no_emitter = -1;

class ParticleSystem {
 public:
  // Systems draw by depth like instances: lower depth on top.
  double depth = 0;

  // Emitters: a box that particles are born in, uniformly.
  EmitterId create_emitter();
  void destroy_emitter(EmitterId id);
  bool emitter_exists(EmitterId id) const;
  void set_region(EmitterId id, double x1, double y1, double x2, double y2);
  // Births `count` particles of the type at once.
  void burst(EmitterId id, const ParticleType& type, int count, Random& random);
  // Every frame, with a one-in-`one_in` chance, births `count` particles of
  // the type; a count of 0 stops the stream.
  void stream(EmitterId id, const ParticleType& type, int count, int one_in = 1);

  // Births `count` particles of the type at a point.
  void create_particles(double x, double y, const ParticleType& type, int count, Random& random);

  // One frame: particles age, move and die; then streams emit.
  void step(Random& random);
  void draw(Canvas& canvas) const;

  // Removes every live particle; emitters stay.
  void clear() { particles_.clear(); }
  size_t count() const { return particles_.size(); }
  size_t count(const ParticleType& type) const;
  std::span<const Particle> particles() const { return particles_; }

 private:
  struct Emitter {
    bool live = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const ParticleType* stream_type = nullptr;
    int stream_count = 0;
    int stream_one_in = 1;
  };
  Emitter* emitter(EmitterId id);
  void birth(double x, double y, const ParticleType& type, Random& random);
  void emit(const Emitter& e, const ParticleType& type, int count, Random& random);

  std::vector<Particle> particles_;
  std::vector<Emitter> emitters_;
};
