/*
 * Passes the pointer events of an invisible area to the swipe functions, with itself as their
 * SwipeState, and notes the frame in which a drag ended.
 */
#include "ui/swipe_area.h"

void parent_swipe_area::on_create() { visible = false; }

void parent_swipe_area::on_scene_start() {
  time_press = 0;
  pressed = 0;
  y_prev = 0;
  y_diff = 0;
}

void parent_swipe_area::on_pressed(double, double py) { swipe_pressed(game(), *list_, *this, py); }

// Global, so a drag goes on after the finger leaves the mask; swipe_held ignores pointers that
// were not first pressed here.
void parent_swipe_area::on_global_held(double, double py) { swipe_held(game(), *list_, *this, py); }

void parent_swipe_area::on_global_released(double, double) {
  if (swipe_released(game(), *list_, *this)) drag_end_frame_ = runtime().frame();
}

bool parent_swipe_area::drag_ended_this_frame() const {
  return drag_end_frame_ == runtime().frame();
}

void parent_swipe_area::describe(FieldSink& s) const {
  s.field("time_press", time_press);
  s.field("pressed", pressed);
  s.field("y_prev", y_prev);
  s.field("y_diff", y_diff);
}

bool list_input_blocked(Game& g) {
  if (g.swiping == 1) return true;
  // The release has already cleared g.swiping, so the noted frame is what still blocks its tap.
  for (const parent_swipe_area* area : g.rt.all<parent_swipe_area>())
    if (area->drag_ended_this_frame()) return true;
  return false;
}
