#include "wordplay/drag_spell.h"

#include <algorithm>
#include <cmath>

#include "core/tappable.h"
#include "wordplay/tile.h"

namespace {
// A tile counts as entered only in its middle part, so that a diagonal
// stroke between two tiles does not pick the ones whose corners it cuts.
constexpr double inner_part = 0.7;
// A fast stroke jumps far between two pointer events: look at the points
// along it this far apart, so no tile it crosses is missed.
constexpr double stride = 20;

parent_letter* tile_under(Runtime& rt, double px, double py) {
  return dynamic_cast<parent_letter*>(
      top_instance_position(rt, px, py, parent_tappable::kind_info));
}

bool in_middle(const parent_letter& t, double px, double py) {
  double cx = t.x + (t.mask.left + t.mask.right) / 2;
  double cy = t.y + (t.mask.top + t.mask.bottom) / 2;
  return std::abs(px - cx) <= inner_part * (t.mask.right - t.mask.left) / 2 &&
         std::abs(py - cy) <= inner_part * (t.mask.bottom - t.mask.top) / 2;
}
}  // namespace

void obj_drag_spell::on_scene_start() {
  over = no_instance;
  dragging = false;
}

void obj_drag_spell::on_global_pressed(double px, double py) {
  parent_letter* t = tile_under(runtime(), px, py);
  dragging = t != nullptr;
  over = t ? t->id : no_instance;
}

void obj_drag_spell::on_global_dragged(double fx, double fy, double px, double py) {
  if (!dragging) return;
  double length = std::hypot(px - fx, py - fy);
  int steps = std::max(1, static_cast<int>(std::ceil(length / stride)));
  for (int i = 1; i <= steps; ++i) enter_at(fx + (px - fx) * i / steps, fy + (py - fy) * i / steps);
}

void obj_drag_spell::enter_at(double px, double py) {
  Game& g = game();
  parent_letter* t = tile_under(runtime(), px, py);
  if (!t) {
    over = no_instance;
    return;
  }
  if (t->id == over || !in_middle(*t, px, py)) return;
  over = t->id;
  // Aiming a power takes presses one by one.
  if (g.equip != 0) return;
  const auto& stack = g.word_stack;
  if (t->tap == 0) {
    runtime().user_event(t, press_event);
  } else if (stack.size() >= 2 && stack[stack.size() - 2] == t->id) {
    // Back onto the tile before the last: the last one's own press takes it back.
    runtime().user_event(runtime().find(stack.back()), press_event);
  }
}

void obj_drag_spell::on_global_released(double, double) {
  dragging = false;
  over = no_instance;
}

void obj_drag_spell::describe(FieldSink& s) const {
  s.field("over", over);
  s.field("dragging", dragging);
}
