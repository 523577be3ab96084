#include "core/focus_ring.h"

#include <algorithm>

#include "core/textbox.h"
#include "platform/gfx/canvas.h"

namespace {
constexpr Color ring_colour{255, 196, 0};
constexpr double ring_width = 8, ring_margin = 6;
}  // namespace

namespace {
bool modal_open(Game& g) { return g.textbox != 0 || g.rt.first<parent_modal>() != nullptr; }

// Where the ring's buttons lie now: while a dialog or panel is open, its own
// buttons and those drawn above the top-most panel (the panel's depth).
struct FocusLayer {
  bool modal = false;
  double above = 0;
  bool any_panel = false;
};

FocusLayer focus_layer(Game& g) {
  FocusLayer l;
  l.modal = modal_open(g);
  for (GameObject* o : g.rt.all<GameObject>())
    if (o->is_panel() && (!l.any_panel || o->depth < l.above)) {
      l.above = o->depth;
      l.any_panel = true;
    }
  return l;
}

// A button the ring may stand on: shown, with an area, pressable now, and
// while a dialog or panel is open one of its own.
bool can_focus(const GameObject& o, const FocusLayer& l) {
  if (!o.visible || o.mask.empty() || !o.focusable()) return false;
  if (o.kind().is_a(parent_modal::kind_info)) return true;
  if (!l.modal && !l.any_panel) return true;
  return l.any_panel && o.depth < l.above;
}
}  // namespace

std::vector<GameObject*> focus_order(Game& g) {
  const FocusLayer layer = focus_layer(g);
  std::vector<GameObject*> out;
  for (GameObject* o : g.rt.all<GameObject>())
    if (can_focus(*o, layer)) out.push_back(o);
  // Placed positions, so a list scrolling under the ring keeps its order.
  std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
    if (a->ystart != b->ystart) return a->ystart < b->ystart;
    return a->xstart < b->xstart;
  });
  return out;
}

void press_as_tap(Game& g, GameObject& button) {
  const InstanceId id = button.id;
  const double x = button.x, y = button.y;
  // Each step may close the button's panel; the rest go to a live one only.
  auto live = [&]() { return g.rt.find_as<GameObject>(id); };
  if (auto* b = live()) b->on_pressed(x, y);
  if (auto* b = live()) g.rt.user_event(b, press_event);
  if (auto* b = live()) b->on_released(x, y);
  if (auto* b = live()) b->on_tap(x, y);
  if (auto* b = live()) g.rt.user_event(b, tap_event);
}

void obj_focus_ring::on_create() {
  persistent = true;
  depth = depth_focus_ring;
}

GameObject* obj_focus_ring::target() const {
  if (focused == no_instance) return nullptr;
  Game& g = game();
  auto* o = g.rt.find_as<GameObject>(focused);
  return o && can_focus(*o, focus_layer(g)) ? o : nullptr;
}

bool obj_focus_ring::on_key(const KeyPress& press) {
  Game& g = game();
  if (press.key == InputKey::tab) {
    auto order = focus_order(g);
    if (order.empty()) {
      focused = no_instance;
      return true;
    }
    auto at = std::find_if(order.begin(), order.end(),
                           [&](const GameObject* t) { return t->id == focused; });
    size_t n = order.size(), next = 0;
    if (at == order.end())
      next = press.shift ? n - 1 : 0;
    else
      next = (static_cast<size_t>(at - order.begin()) + (press.shift ? n - 1 : 1)) % n;
    focused = order[next]->id;
    order[next]->on_focus();
    return true;
  }
  if (press.is_return()) {
    GameObject* t = target();
    if (!t) return false;
    press_as_tap(g, *t);
    return true;
  }
  return false;
}

void obj_focus_ring::on_draw(Canvas& canvas) {
  const GameObject* t = target();
  if (!t) return;
  const double l = t->x + t->mask.left - ring_margin, r = t->x + t->mask.right + ring_margin;
  const double top = t->y + t->mask.top - ring_margin, b = t->y + t->mask.bottom + ring_margin;
  // Four bars, so the ring shows on any background without hiding the button.
  canvas.rect(l - ring_width, top - ring_width, r + ring_width, top, ring_colour, 1, false);
  canvas.rect(l - ring_width, b, r + ring_width, b + ring_width, ring_colour, 1, false);
  canvas.rect(l - ring_width, top, l, b, ring_colour, 1, false);
  canvas.rect(r, top, r + ring_width, b, ring_colour, 1, false);
}

void obj_focus_ring::describe(FieldSink& s) const { s.field("focused", focused); }
