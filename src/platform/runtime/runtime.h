#pragma once
// Instances, scenes and the frame loop. One frame, in this order:
//   1. async results reach the instances that asked for them;
//   2. frame timers count down and fire;
//   3. input: direct handlers (pressed, dragged, released, tap, keys), then held
//      and pointer-left; a key other than back and space goes to the
//      top-most instance first (lowest depth) and on down until one takes it;
//   4. begin update, update, motion, end update (creation order);
//   5. destroyed instances are removed; a pending scene change happens;
//   6. (draw) instances by depth, higher depth first, then overlays and
//      one-shot effects.
// Destruction is deferred to step 5, so a handler never frees what the loop
// is walking; a destroyed instance gets no further handler calls.
// Timers count before input so that a timer set to n by any handler of a
// frame, input or update alike, fires exactly n frames later.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/gfx/effects.h"
#include "platform/input/input.h"
#include "platform/runtime/instance.h"

class Runtime {
 public:
  Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Opaque pointer to the game that owns this runtime.
  void* context = nullptr;

  // --- Instances -----------------------------------------------------------
  // Creates an instance at (x, y); the depth, when given, is set before the
  // creation handler runs (which may change it).
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(add(std::make_unique<T>(), x, y, nullptr));
  }
  template <class T>
  T* create(double x, double y, double depth) {
    return static_cast<T*>(add(std::make_unique<T>(), x, y, &depth));
  }

  // Runs the destruction handler now (unless skipped) and removes the
  // instance at the end of the frame.
  void destroy(Instance* inst, bool run_handler = true);

  // Changes an instance's kind in place: id, position, depth, timers and the
  // fields the two kinds share stay; no creation handler runs. The old object
  // stays readable until the end of the frame.
  template <class T>
  T* change_kind(Instance* inst) {
    return static_cast<T*>(replace(inst, std::make_unique<T>()));
  }

  // Deactivated instances take part in nothing until reactivated.
  void deactivate(Instance* inst);
  void activate(Instance* inst);

  Instance* find(InstanceId id) const;
  template <class T>
  T* find_as(InstanceId id) const {
    return dynamic_cast<T*>(find(id));
  }

  // Every live, active instance of kind T or of a kind inheriting from it, in
  // creation order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const auto& p : instances_)
      if (usable(*p))
        if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* first() const {
    for (const auto& p : instances_)
      if (usable(*p))
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  template <class T>
  size_t count() const {
    size_t n = 0;
    for (const auto& p : instances_)
      if (usable(*p) && dynamic_cast<T*>(p.get())) ++n;
    return n;
  }
  // All live instances, active or not, in creation order (for dumps).
  std::vector<Instance*> live_instances() const;

  // The active instance of `kind` (or a child) whose area holds the point and
  // whose depth is lowest; the earliest created wins a tie.
  Instance* top_at(double px, double py, const KindInfo& kind) const;
  std::vector<Instance*> all_at(double px, double py, const KindInfo& kind) const;

  // True when an active instance of `kind` (other than `self`) overlaps
  // self's area moved by (dx, dy): the test a falling tile makes each frame.
  bool collides(const Instance& self, double dx, double dy, const KindInfo& kind) const;
  // The first active instance of `kind` whose area overlaps the box.
  Instance* first_overlapping(double x1, double y1, double x2, double y2,
                              const KindInfo& kind) const;

  void user_event(Instance* inst, int event);

  // --- Scenes --------------------------------------------------------------
  using SceneBuilder = std::function<void(Runtime&)>;
  // A scene that keeps its instances is built once: leaving it parks its
  // instances as they are, and coming back brings them back (no creation
  // handlers run; scene start does).
  void register_scene(const std::string& name, SceneBuilder build, bool keeps_instances = false);
  bool has_scene(const std::string& name) const { return scenes_.count(name) != 0; }
  // Queued: the change happens at the end of the current frame (or at once
  // when no frame is running and none has run yet).
  void goto_scene(const std::string& name);
  const std::string& scene() const { return scene_; }
  const std::string& pending_scene() const { return pending_scene_; }

  // --- Frame loop ----------------------------------------------------------
  InputQueue& input() { return input_; }
  const PointerState& pointer() const { return pointer_; }
  void post_async(InstanceId target, int64_t request, const std::string& kind, int status,
                  const std::string& body);

  void step();                // steps 1-5 of one frame
  void draw(Canvas& canvas);  // step 6
  int64_t frame() const { return frame_; }

  // Ends the run: every instance gets its game-end handler once.
  void end_game();
  bool ended() const { return ended_; }

  Effects& effects() { return effects_; }

  // Called once per step to let services (sound, web) advance.
  std::function<void()> on_frame_services;

 private:
  Instance* add(std::unique_ptr<Instance> inst, double x, double y, const double* depth);
  Instance* replace(Instance* old, std::unique_ptr<Instance> fresh);
  static bool usable(const Instance& i) { return !i.destroyed_ && i.active_; }
  void deliver_async();
  void deliver_input();
  void deliver_key(const KeyPress& press);
  void run_timers();
  void run_updates();
  void flush_destroyed();
  void change_scene();
  template <class F>
  void each_usable(F&& f);

  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<std::unique_ptr<Instance>> retired_;  // replaced by a kind change
  // The draw order of the last frame, kept while no instance came, went or
  // changed activity and the depths still sort the same way.
  std::vector<Instance*> draw_order_;
  uint64_t membership_ = 0;  // bumped whenever the set of instances changes
  uint64_t draw_membership_ = ~0ull;
  std::map<InstanceId, Instance*> by_id_;
  InstanceId next_id_ = 100001;
  uint64_t next_order_ = 0;

  struct SceneInfo {
    SceneBuilder build;
    bool keeps_instances = false;
    std::vector<std::unique_ptr<Instance>> parked;
    bool built = false;
  };
  std::map<std::string, SceneInfo> scenes_;
  std::string scene_;
  std::string pending_scene_;

  struct Async {
    InstanceId target;
    int64_t request;
    std::string kind;
    int status;
    std::string body;
  };
  std::vector<Async> async_;

  InputQueue input_;
  PointerState pointer_;
  TapDetector tap_;
  Effects effects_;
  int64_t frame_ = 0;
  bool ended_ = false;
};
