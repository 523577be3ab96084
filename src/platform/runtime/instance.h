#pragma once
// The base of every object kind: position, depth, timers, collision area and
// the handlers the frame loop calls. Handlers default to doing nothing.

#include <array>
#include <cstdint>
#include <string>

#include "platform/input/input.h"
#include "platform/runtime/fields.h"

class Runtime;
class Canvas;

using InstanceId = int64_t;
constexpr InstanceId no_instance = -1;

// A collision area relative to the instance position (box, in scene pixels).
struct CollisionBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

// Kind identity: each kind names itself and its parent, so the runtime can
// answer "this kind or a child of it" and the dump can print the kind name.
struct KindInfo {
  const char* name;
  const KindInfo* parent;
  bool is_a(const KindInfo& other) const {
    for (const KindInfo* k = this; k; k = k->parent)
      if (k == &other) return true;
    return false;
  }
};

constexpr int timer_count = 12;
constexpr int user_event_count = 16;

class Instance {
 public:
  static const KindInfo kind_info;
  virtual ~Instance() = default;
  virtual const KindInfo& kind() const { return kind_info; }
  const char* kind_name() const { return kind().name; }

  // Identity and placement.
  InstanceId id = no_instance;
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  double depth = 0;
  bool visible = true;
  bool persistent = false;

  // Motion applied by the runtime after the per-frame update.
  double hspeed = 0, vspeed = 0;

  // The collision area for point and overlap tests. Kinds that draw a sprite
  // usually set it from the sprite's size and origin.
  CollisionBox mask;

  // Frame timers: -1 is off; a timer set to n fires n frames later.
  std::array<int, timer_count> alarm = [] {
    std::array<int, timer_count> a{};
    a.fill(-1);
    return a;
  }();

  // Handlers.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_draw(Canvas& canvas) {}
  virtual void on_draw_gui(Canvas& canvas) {}
  virtual void on_alarm(int timer) {}
  virtual void on_user_event(int event) {}
  virtual void on_scene_start() {}
  virtual void on_scene_end() {}
  virtual void on_game_end() {}
  virtual void on_async(int64_t request, const std::string& kind, int status,
                        const std::string& body) {}

  // Direct input, in scene coordinates. "Instance" handlers fire when the
  // point lies in the collision area; "global" ones fire anywhere.
  virtual void on_pressed(double px, double py) {}
  virtual void on_held(double px, double py) {}
  virtual void on_released(double px, double py) {}
  virtual void on_pointer_left(double px, double py) {}
  virtual void on_tap(double px, double py) {}
  virtual void on_global_pressed(double px, double py) {}
  virtual void on_global_held(double px, double py) {}
  virtual void on_global_released(double px, double py) {}
  virtual void on_global_tap(double px, double py) {}
  // The pointer moved while down, from (fx, fy) to (px, py).
  virtual void on_global_dragged(double fx, double fy, double px, double py) {}
  virtual void on_back_key() {}
  virtual void on_space_key() {}
  // Other keys go to one instance: the top-most first (lowest depth), on
  // down until one takes the key by returning true.
  virtual bool on_key(const KeyPress& press) { return false; }
  // Typed text (UTF-8) reaches every instance.
  virtual void on_text(const std::string& utf8) {}

  // Fields for the state dump; a kind calls its parent's first.
  virtual void describe(FieldSink& sink) const {}

  // Copies the fields this kind shares with `other` when an instance changes
  // kind in place. The base fields are copied by the runtime itself.
  virtual void adopt_shared_fields(const Instance& other) {}

  bool contains_point(double px, double py) const;
  bool overlaps(const Instance& other) const;
  bool alive() const { return !destroyed_; }
  bool active() const { return active_; }
  Runtime& runtime() const { return *runtime_; }

 public:
  friend class Runtime;
  Runtime* runtime_ = nullptr;
  bool destroyed_ = false;
  bool active_ = true;
  bool pointer_inside_ = false;
  uint64_t order_ = 0;  // creation order, for stable iteration and ties
};

// Every kind declares its identity with this, naming its parent kind.
#define GF_KIND(Name, Parent)                                        \
 public:                                                             \
  static inline const KindInfo kind_info{#Name, &Parent::kind_info}; \
  const KindInfo& kind() const override { return kind_info; }        \
                                                                     \
 public:
