#include "platform/gfx/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double to_radians = std::numbers::pi / 180;
// How far a wiggling size swings its phase each frame (about an 8-frame beat).
constexpr double wiggle_rate = 0.8;

template <class T, class Mix>
T over_life(std::span<const T> stops, double t, Mix mix) {
  if (stops.empty()) return T{};
  if (stops.size() == 1) return stops[0];
  t = std::clamp(t, 0.0, 1.0);
  double pos = t * static_cast<double>(stops.size() - 1);
  size_t i = std::min(static_cast<size_t>(pos), stops.size() - 2);
  return mix(stops[i], stops[i + 1], pos - static_cast<double>(i));
}
}  // namespace

Color colour_over_life(std::span<const Color> stops, double t) {
  return over_life(stops, t, [](Color a, Color b, double f) { return merge_color(a, b, f); });
}

double alpha_over_life(std::span<const double> stops, double t) {
  return over_life(stops, t, [](double a, double b, double f) { return a + (b - a) * f; });
}

Color Particle::colour() const {
  if (type->colour_mix) return mix;
  return colour_over_life(type->colours, life_fraction());
}

double Particle::alpha() const { return alpha_over_life(type->alphas, life_fraction()); }

double Particle::drawn_size() const {
  return std::max(0.0, size + type->size_wiggle * std::sin(wiggle_phase + age * wiggle_rate));
}

double Particle::motion_direction() const {
  double a = direction * to_radians;
  double vx = speed * std::cos(a) + fall_x;
  double vy = -speed * std::sin(a) + fall_y;
  if (vx == 0 && vy == 0) return direction;
  return std::atan2(-vy, vx) / to_radians;
}

EmitterId ParticleSystem::create_emitter() {
  for (size_t i = 0; i < emitters_.size(); ++i)
    if (!emitters_[i].live) {
      emitters_[i] = Emitter{.live = true};
      return static_cast<EmitterId>(i);
    }
  emitters_.push_back(Emitter{.live = true});
  return static_cast<EmitterId>(emitters_.size() - 1);
}

ParticleSystem::Emitter* ParticleSystem::emitter(EmitterId id) {
  if (id < 0 || static_cast<size_t>(id) >= emitters_.size() || !emitters_[id].live) return nullptr;
  return &emitters_[id];
}

void ParticleSystem::destroy_emitter(EmitterId id) {
  if (Emitter* e = emitter(id)) *e = Emitter{};
}

bool ParticleSystem::emitter_exists(EmitterId id) const {
  return id >= 0 && static_cast<size_t>(id) < emitters_.size() && emitters_[id].live;
}

void ParticleSystem::set_region(EmitterId id, double x1, double y1, double x2, double y2) {
  if (Emitter* e = emitter(id)) {
    e->x1 = std::min(x1, x2);
    e->x2 = std::max(x1, x2);
    e->y1 = std::min(y1, y2);
    e->y2 = std::max(y1, y2);
  }
}

void ParticleSystem::burst(EmitterId id, const ParticleType& type, int count, Random& random) {
  if (Emitter* e = emitter(id)) emit(*e, type, count, random);
}

void ParticleSystem::stream(EmitterId id, const ParticleType& type, int count, int one_in) {
  if (Emitter* e = emitter(id)) {
    e->stream_type = count > 0 ? &type : nullptr;
    e->stream_count = std::max(0, count);
    e->stream_one_in = std::max(1, one_in);
  }
}

void ParticleSystem::emit(const Emitter& e, const ParticleType& type, int count, Random& random) {
  for (int i = 0; i < count; ++i)
    birth(random.random_range(e.x1, e.x2), random.random_range(e.y1, e.y2), type, random);
}

void ParticleSystem::create_particles(double x, double y, const ParticleType& type, int count,
                                      Random& random) {
  for (int i = 0; i < count; ++i) birth(x, y, type, random);
}

void ParticleSystem::birth(double x, double y, const ParticleType& t, Random& random) {
  Particle p;
  p.type = &t;
  p.x = x;
  p.y = y;
  p.size = random.random_range(t.size_min, t.size_max);
  p.wiggle_phase = random.random(2 * std::numbers::pi);
  p.turn = random.random_range(t.turn_min, t.turn_max);
  p.direction = random.random_range(t.direction_min, t.direction_max);
  p.speed = random.random_range(t.speed_min, t.speed_max);
  p.life = static_cast<int>(random.irandom_range(t.life_min, t.life_max));
  Color a = t.colours.empty() ? colors::white : t.colours.front();
  Color b = t.colours.size() > 1 ? t.colours[1] : a;
  p.mix = merge_color(a, b, random.random(1));
  particles_.push_back(p);
}

void ParticleSystem::step(Random& random) {
  for (Particle& p : particles_) {
    const ParticleType& t = *p.type;
    ++p.age;
    p.size = std::max(0.0, p.size + t.size_change);
    p.turn += t.turn_change;
    p.direction += t.direction_change;
    p.speed = std::max(0.0, p.speed + t.speed_change);
    double g = t.gravity_direction * to_radians;
    p.fall_x += t.gravity * std::cos(g);
    p.fall_y -= t.gravity * std::sin(g);
    double a = p.direction * to_radians;
    p.x += p.speed * std::cos(a) + p.fall_x;
    p.y += -p.speed * std::sin(a) + p.fall_y;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  for (const Emitter& e : emitters_)
    if (e.live && e.stream_type && random.irandom_range(1, e.stream_one_in) == 1)
      emit(e, *e.stream_type, e.stream_count, random);
}

size_t ParticleSystem::count(const ParticleType& type) const {
  return static_cast<size_t>(std::count_if(particles_.begin(), particles_.end(),
                                           [&](const Particle& p) { return p.type == &type; }));
}

void ParticleSystem::draw(Canvas& canvas) const {
  BlendMode before = canvas.blend();
  BlendMode current = before;
  for (const Particle& p : particles_) {
    const ParticleType& t = *p.type;
    if (t.blend != current) {
      canvas.set_blend(t.blend);
      current = t.blend;
    }
    Color c = p.colour();
    double a = p.alpha();
    double s = p.drawn_size();
    if (a <= 0 || s <= 0) continue;
    double turn = (t.turn_follows_motion ? p.motion_direction() : p.turn) * to_radians;
    switch (t.shape) {
      case ParticleShape::flare: {
        // A glow that fades to nothing at its rim, crossed by a turning star.
        double r = flare_radius * s;
        canvas.circle(p.x, p.y, r * 0.5, c, colors::black, a, false);
        for (int i = 0; i < 2; ++i) {
          double ang = turn + i * std::numbers::pi / 2;
          double dx = r * std::cos(ang), dy = -r * std::sin(ang);
          canvas.line(p.x - dx, p.y - dy, p.x + dx, p.y + dy, std::max(1.0, r * 0.08), c, a);
        }
        break;
      }
      case ParticleShape::pixel: {
        double h = pixel_side * s / 2;
        canvas.rect(p.x - h, p.y - h, p.x + h, p.y + h, c, a, false);
        break;
      }
      case ParticleShape::line: {
        double len = line_length * s / 2;
        double dx = len * std::cos(turn), dy = -len * std::sin(turn);
        canvas.line(p.x - dx, p.y - dy, p.x + dx, p.y + dy, 2, c, a);
        break;
      }
      case ParticleShape::smoke:
        // Two layers, so the puff is thicker in the middle than at its edge.
        canvas.circle(p.x, p.y, smoke_radius * s, c, c, a / 2, false);
        canvas.circle(p.x, p.y, smoke_radius * s * 0.6, c, c, a / 2, false);
        break;
    }
  }
  if (current != before) canvas.set_blend(before);
}
