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

// A button the ring may stand on: shown, with an area, and while a dialog or
// panel is open one of its own.
bool can_focus(const parent_tappable& t, bool modal) {
  if (!t.visible || !t.focusable() || t.mask.empty()) return false;
  return !modal || t.kind().is_a(parent_modal::kind_info);
}
}  // namespace

std::vector<parent_tappable*> focus_order(Game& g) {
  const bool modal = modal_open(g);
  std::vector<parent_tappable*> out;
  for (parent_tappable* t : g.rt.all<parent_tappable>())
    if (can_focus(*t, modal)) out.push_back(t);
  // Placed positions, so a list scrolling under the ring keeps its order.
  std::stable_sort(out.begin(), out.end(), [](const parent_tappable* a, const parent_tappable* b) {
    if (a->ystart != b->ystart) return a->ystart < b->ystart;
    return a->xstart < b->xstart;
  });
  return out;
}

void obj_focus_ring::on_create() {
  persistent = true;
  depth = depth_focus_ring;
}

parent_tappable* obj_focus_ring::target() const {
  if (focused == no_instance) return nullptr;
  Game& g = game();
  const bool modal = modal_open(g);
  for (parent_tappable* t : g.rt.all<parent_tappable>())
    if (t->id == focused) return can_focus(*t, modal) ? t : nullptr;
  return nullptr;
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
                           [&](const parent_tappable* t) { return t->id == focused; });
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
    parent_tappable* t = target();
    if (!t) return false;
    g.rt.user_event(t, tap_event);
    return true;
  }
  return false;
}

void obj_focus_ring::on_draw(Canvas& canvas) {
  const parent_tappable* t = target();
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
