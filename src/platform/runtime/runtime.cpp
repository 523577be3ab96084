/*
 * Owns the live instances and drives them frame by frame: messages, timers, input, updates, then
 * removal and any scene change. Handlers run inside walks over the instance list, so destroying an
 * instance only marks it, and the memory goes in flush_destroyed(), between walks. Posted messages
 * and scene requests wait in queues for their point in step(). A membership counter, raised when
 * instances come, go or switch activity, tells draw() that its cached order is stale.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>

#include "platform/gfx/canvas.h"

Runtime::~Runtime() = default;

// Id, place and list entry are all set before on_create() runs, so that handler can already find
// itself or add others.
Instance* Runtime::add(std::unique_ptr<Instance> inst, double x, double y, const double* depth) {
  Instance* p = inst.get();
  p->runtime_ = this;
  p->id = next_id_++;
  p->order_ = next_order_++;
  p->x = p->xstart = p->xprevious = x;
  p->y = p->ystart = p->yprevious = y;
  // A null depth keeps the one the new object was constructed with.
  if (depth) p->depth = *depth;
  instances_.push_back(std::move(inst));
  by_id_[p->id] = p;
  ++membership_;
  p->on_create();
  return p;
}

// The fresh object takes over the slot, id and creation order, so ids held elsewhere lead to it.
// Neither on_create() nor on_destroy() runs. When `old` is not in the list or is already
// destroyed, the result is null and `fresh` is freed.
Instance* Runtime::replace(Instance* old, std::unique_ptr<Instance> fresh) {
  auto it = std::find_if(instances_.begin(), instances_.end(),
                         [old](const auto& p) { return p.get() == old; });
  if (it == instances_.end() || old->destroyed_) return nullptr;
  Instance* p = fresh.get();
  p->runtime_ = this;
  p->id = old->id;
  p->order_ = old->order_;
  p->x = old->x;
  p->y = old->y;
  p->xstart = old->xstart;
  p->ystart = old->ystart;
  p->xprevious = old->xprevious;
  p->yprevious = old->yprevious;
  p->depth = old->depth;
  p->visible = old->visible;
  p->persistent = old->persistent;
  p->hspeed = old->hspeed;
  p->vspeed = old->vspeed;
  p->mask = old->mask;
  p->alarm = old->alarm;
  p->active_ = old->active_;
  p->pointer_inside_ = old->pointer_inside_;
  p->adopt_shared_fields(*old);
  // The old object is kept, marked dead, until the end of the frame so that
  // a caller still holding it reads valid memory.
  old->destroyed_ = true;
  retired_.push_back(std::move(*it));
  *it = std::move(fresh);
  by_id_[p->id] = p;
  ++membership_;
  return p;
}

// Marks only; flush_destroyed() frees the object later. The mark comes before the handler, so an
// on_destroy() that destroys its own instance again returns at once.
void Runtime::destroy(Instance* inst, bool run_handler) {
  if (!inst || inst->destroyed_) return;
  inst->destroyed_ = true;
  ++membership_;
  if (run_handler) inst->on_destroy();
}

void Runtime::deactivate(Instance* inst) {
  if (inst) inst->active_ = false;
  ++membership_;
}
void Runtime::activate(Instance* inst) {
  if (inst) inst->active_ = true;
  ++membership_;
}

// Inactive instances are found too; callers that care check active_ themselves.
Instance* Runtime::find(InstanceId id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end() || it->second->destroyed_) return nullptr;
  return it->second;
}

std::vector<Instance*> Runtime::live_instances() const {
  std::vector<Instance*> out;
  for (const auto& p : instances_)
    if (!p->destroyed_) out.push_back(p.get());
  return out;
}

Instance* Runtime::top_at(double px, double py, const KindInfo& kind) const {
  Instance* best = nullptr;
  for (const auto& p : instances_) {
    if (!usable(*p) || !p->kind().is_a(kind) || !p->contains_point(px, py)) continue;
    // Lowest depth wins, as draw() paints lower depths later.
    if (!best || p->depth < best->depth) best = p.get();
  }
  return best;
}

std::vector<Instance*> Runtime::all_at(double px, double py, const KindInfo& kind) const {
  std::vector<Instance*> out;
  for (const auto& p : instances_)
    if (usable(*p) && p->kind().is_a(kind) && p->contains_point(px, py)) out.push_back(p.get());
  return out;
}

// Tests the box as if moved by (dx, dy), leaving the instance in place. Touching edges do not
// collide: a box from 0 to 10 moved by 5 ends at 15, which misses a box starting at 15 and hits
// one starting at 14.
bool Runtime::collides(const Instance& self, double dx, double dy, const KindInfo& kind) const {
  if (self.mask.empty()) return false;
  double l = self.x + dx + self.mask.left, r = self.x + dx + self.mask.right;
  double t = self.y + dy + self.mask.top, b = self.y + dy + self.mask.bottom;
  for (const auto& p : instances_) {
    const Instance& o = *p;
    if (&o == &self || !usable(o) || o.mask.empty() || !o.kind().is_a(kind)) continue;
    if (l < o.x + o.mask.right && o.x + o.mask.left < r && t < o.y + o.mask.bottom &&
        o.y + o.mask.top < b)
      return true;
  }
  return false;
}

// Returns the first match in list order, whatever its depth.
Instance* Runtime::first_overlapping(double x1, double y1, double x2, double y2,
                                     const KindInfo& kind) const {
  for (const auto& p : instances_) {
    const Instance& o = *p;
    if (!usable(o) || o.mask.empty() || !o.kind().is_a(kind)) continue;
    if (x1 < o.x + o.mask.right && o.x + o.mask.left < x2 && y1 < o.y + o.mask.bottom &&
        o.y + o.mask.top < y2)
      return p.get();
  }
  return nullptr;
}

void Runtime::user_event(Instance* inst, int event) {
  if (inst && usable(*inst) && event >= 0 && event < user_event_count) inst->on_user_event(event);
}

void Runtime::register_scene(const std::string& name, SceneBuilder build, bool keeps_instances) {
  // Registering a name again changes its builder but keeps the entry's parked instances and built
  // mark.
  SceneInfo& info = scenes_[name];
  info.build = std::move(build);
  info.keeps_instances = keeps_instances;
}

// Only notes the name, so a handler can ask in the middle of a walk; the last request before the
// change wins.
void Runtime::goto_scene(const std::string& name) { pending_scene_ = name; }

void Runtime::post_async(InstanceId target, int64_t request, const std::string& kind, int status,
                         const std::string& body) {
  async_.push_back(Async{target, request, kind, status, body});
}

// Walks the instances that exist when the walk starts; instances created
// during it wait for the next walk, and destroyed ones are skipped.
template <class F>
void Runtime::each_usable(F&& f) {
  // An index rather than an iterator, because a handler that adds an instance may make the vector
  // reallocate.
  size_t n = instances_.size();
  for (size_t i = 0; i < n && i < instances_.size(); ++i) {
    Instance* p = instances_[i].get();
    if (usable(*p)) f(*p);
  }
}

void Runtime::step() {
  if (ended_) return;
  // The first scene opens at the start of the step, so its instances get this frame's updates.
  // Later changes wait for the end.
  if (scene_.empty() && !pending_scene_.empty()) change_scene();
  deliver_async();
  run_timers();
  deliver_input();
  run_updates();
  effects_.step();
  if (on_frame_services) on_frame_services();
  // Runs after the handlers, so pointers they hold to destroyed or replaced instances stay
  // readable until here.
  flush_destroyed();
  if (!pending_scene_.empty()) change_scene();
  ++frame_;
}

void Runtime::deliver_async() {
  std::vector<Async> pending;
  // Messages posted by a handler land in the emptied queue and go out next frame, leaving this
  // loop's list unchanged.
  pending.swap(async_);
  // A message whose target is gone or inactive is dropped, not kept for later.
  for (const auto& a : pending)
    if (Instance* p = find(a.target); p && p->active_)
      p->on_async(a.request, a.kind, a.status, a.body);
}

void Runtime::deliver_input() {
  for (const RawInput& e : input_.take()) {
    double px = e.x, py = e.y;
    switch (e.kind) {
      case RawInputKind::pointer_down:
        pointer_ = PointerState{true, true, px, py};
        tap_.press(frame_, px, py);
        each_usable([&](Instance& i) {
          if (i.contains_point(px, py)) i.on_pressed(px, py);
        });
        each_usable([&](Instance& i) { i.on_global_pressed(px, py); });
        break;
      case RawInputKind::pointer_move: {
        // The drag handlers need the position from before this move, which the next lines
        // overwrite.
        const PointerState from = pointer_;
        pointer_.known = true;
        pointer_.x = px;
        pointer_.y = py;
        tap_.move(px, py);
        if (from.down)
          each_usable([&](Instance& i) { i.on_global_dragged(from.x, from.y, px, py); });
        break;
      }
      case RawInputKind::pointer_up: {
        bool was_down = pointer_.down;
        // A lifted pointer (touch) has no place afterwards, so the last walk below counts it as
        // outside every instance.
        pointer_ = PointerState{!e.lifts_pointer, false, px, py};
        // A release without a press updates the pointer but reaches no handler.
        if (!was_down) break;
        bool tap = tap_.release(frame_, px, py);
        each_usable([&](Instance& i) {
          if (i.contains_point(px, py)) i.on_released(px, py);
        });
        each_usable([&](Instance& i) { i.on_global_released(px, py); });
        if (tap) {
          each_usable([&](Instance& i) {
            if (i.contains_point(px, py)) i.on_tap(px, py);
          });
          each_usable([&](Instance& i) { i.on_global_tap(px, py); });
        }
        break;
      }
      case RawInputKind::key_back:
        each_usable([](Instance& i) { i.on_back_key(); });
        break;
      case RawInputKind::key_space:
        each_usable([](Instance& i) { i.on_space_key(); });
        break;
      case RawInputKind::key:
        deliver_key(e.key);
        break;
      case RawInputKind::text:
        each_usable([&](Instance& i) { i.on_text(e.text); });
        break;
    }
  }
  // Held handlers run once a frame, after all events. A press and release within one frame
  // therefore give no held call.
  const PointerState ptr = pointer_;
  if (ptr.down) {
    each_usable([&](Instance& i) {
      if (i.contains_point(ptr.x, ptr.y)) i.on_held(ptr.x, ptr.y);
    });
    each_usable([&](Instance& i) { i.on_global_held(ptr.x, ptr.y); });
  }
  // Leaving is reported once, on the change from inside to outside; entering only sets the flag.
  each_usable([&](Instance& i) {
    bool inside = ptr.known && i.contains_point(ptr.x, ptr.y);
    if (i.pointer_inside_ && !inside) {
      i.pointer_inside_ = false;
      i.on_pointer_left(ptr.x, ptr.y);
    } else {
      i.pointer_inside_ = inside;
    }
  });
}

void Runtime::deliver_key(const KeyPress& press) {
  // Sorted from a copy of the list, so handlers may add instances. Each one is checked again
  // before its turn because an earlier handler may have destroyed it.
  std::vector<Instance*> order;
  for (const auto& p : instances_)
    if (usable(*p)) order.push_back(p.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth < b->depth; });
  for (Instance* i : order)
    if (usable(*i) && i->on_key(press)) return;
}

void Runtime::run_timers() {
  each_usable([](Instance& i) {
    // Count every timer down first, then fire: a timer that one handler sets
    // is not counted in the same frame, whatever its number.
    std::array<bool, timer_count> due{};
    for (int t = 0; t < timer_count; ++t)
      if (i.alarm[t] > 0 && --i.alarm[t] == 0) {
        // Switched off before its handler runs, so the handler can set the same timer again. A
        // timer at 1 drops to 0 here and fires this frame; one set to 0 never fires.
        i.alarm[t] = -1;
        due[t] = true;
      }
    // A handler may destroy or replace its instance; the remaining due timers are then skipped.
    for (int t = 0; t < timer_count; ++t)
      if (due[t] && i.alive()) i.on_alarm(t);
  });
}

void Runtime::run_updates() {
  each_usable([](Instance& i) {
    // Recorded before any update handler, so the difference to x and y covers moves by handlers as
    // well as by speed.
    i.xprevious = i.x;
    i.yprevious = i.y;
    i.on_begin_step();
  });
  each_usable([](Instance& i) { i.on_step(); });
  // Each phase is a full walk: everyone has moved before the first on_end_step(), which thus sees
  // final positions.
  each_usable([](Instance& i) {
    i.x += i.hspeed;
    i.y += i.vspeed;
  });
  each_usable([](Instance& i) { i.on_end_step(); });
}

// Frees objects, so it must not be called during a walk, which still holds references to them.
void Runtime::flush_destroyed() {
  retired_.clear();
  size_t removed = std::erase_if(instances_, [this](const std::unique_ptr<Instance>& p) {
    if (!p->destroyed_) return false;
    auto it = by_id_.find(p->id);
    // Removes the id only while it still leads to this object, so an entry taken over by another
    // survives.
    if (it != by_id_.end() && it->second == p.get()) by_id_.erase(it);
    return true;
  });
  if (removed > 0) ++membership_;
}

void Runtime::change_scene() {
  std::string next;
  // Emptied first, so a goto_scene() made by a handler or builder during the change is kept for a
  // later one.
  next.swap(pending_scene_);
  if (!scene_.empty()) each_usable([](Instance& i) { i.on_scene_end(); });
  // Destroyed instances must go first, or they would be parked with the living.
  flush_destroyed();
  auto old = scenes_.find(scene_);
  if (old != scenes_.end() && old->second.keeps_instances) {
    // Park the scene's own instances as they are.
    for (auto& p : instances_)
      if (!p->persistent) {
        // Parked instances cannot be found by id, so messages posted to them meanwhile are
        // dropped.
        by_id_.erase(p->id);
        old->second.parked.push_back(std::move(p));
      }
    // Moving instances out left null slots, which the loops below would dereference.
    std::erase(instances_, nullptr);
  }
  // Instances of the old scene go without their destruction handler.
  for (auto& p : instances_)
    if (!p->persistent) p->destroyed_ = true;
  flush_destroyed();
  scene_ = next;
  auto it = scenes_.find(next);
  if (it != scenes_.end()) {
    SceneInfo& info = it->second;
    // A kept scene is built once; on return its parked instances come back instead.
    if (info.keeps_instances && info.built) {
      for (auto& p : info.parked) {
        by_id_[p->id] = p.get();
        instances_.push_back(std::move(p));
      }
      info.parked.clear();
      // Persistent instances may have been created between the parked ones: parked orders 3 and 5
      // around a persistent 4 must become 3, 4, 5 again.
      std::stable_sort(instances_.begin(), instances_.end(),
                       [](const auto& a, const auto& b) { return a->order_ < b->order_; });
    } else if (info.build) {
      info.built = true;
      info.build(*this);
    }
  }
  ++membership_;
  each_usable([](Instance& i) { i.on_scene_start(); });
}

void Runtime::draw(Canvas& canvas) {
  // Higher depth first, so lower depth ends on top; creation order breaks
  // ties (a stable sort of the creation-ordered list keeps it).
  std::vector<Instance*>& order = draw_order_;
  auto deeper = [](const Instance* a, const Instance* b) {
    return a->depth > b->depth || (a->depth == b->depth && a->order_ < b->order_);
  };
  // The counter is compared first because after a change the cached pointers may be dangling, and
  // the sort check reads through them. That check catches depth changes, which do not raise the
  // counter.
  if (draw_membership_ != membership_ || !std::is_sorted(order.begin(), order.end(), deeper)) {
    order.clear();
    for (const auto& p : instances_)
      if (usable(*p)) order.push_back(p.get());
    std::sort(order.begin(), order.end(), deeper);
    draw_membership_ = membership_;
  }
  for (Instance* p : order)
    if (usable(*p) && p->visible) p->on_draw(canvas);
  // A second pass puts all GUI drawing above all scene drawing, whatever the depths; effects go
  // above both.
  for (Instance* p : order)
    if (usable(*p) && p->visible) p->on_draw_gui(canvas);
  effects_.draw(canvas);
}

void Runtime::end_game() {
  if (ended_) return;
  each_usable([](Instance& i) { i.on_game_end(); });
  // From here on step() does nothing and another call returns at once.
  ended_ = true;
}
