/*
 * Moves a list by writing two offsets that its owner keeps, where 0 is the top and scroll_bound
 * the bottom. Buttons mainly change target_scroll, while bounces and drags write current_scroll
 * directly; easing one towards the other is left to the owner. The button moves do not check
 * scroll_guard themselves, so callers must ask it first. A swipe runs through press, hold and
 * release on one SwipeState, and g.swiping keeps the buttons still during a drag.
 */
#include "ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "core/sound.h"

namespace {
ScrollOffsets offsets_of(Game& g, const ScrollList& list) {
  return list.offsets ? list.offsets(g) : ScrollOffsets{};
}

bool is_short(Game& g, const ScrollList& list) {
  return list.nudge_when_short && scroll_bound(g, list) < 0;
}

// A list that nudges when short also keeps its page buttons still until it
// has rows to page through: down needs more than a window, up a full one.
bool page_acts(Game& g, const ScrollList& list, ScrollWay way) {
  if (!list.nudge_when_short) return true;
  double bound = scroll_bound(g, list);
  return way == ScrollWay::down ? bound > 0 : bound >= 0;
}

// Only the shown offset is thrown past the end, so easing towards the target brings it back: with
// ease_scroll, 10 px past the target becomes 5 in the next frame and 0 in the one after.
void bounce(Game& g, const ScrollOffsets& o, double bound, ScrollWay way) {
  play_sound(g, sound_button_scroll_stop_b);
  *o.current_scroll = way == ScrollWay::down ? bound + scroll_overshoot : -scroll_overshoot;
}

// A list shorter than its window still drags and snaps within 0 ... 0.
double swipe_reach(Game& g, const ScrollList& list) { return std::max(scroll_bound(g, list), 0.0); }

// Unlike scroll_guard this does not test g.swiping: the drag sets that itself and would stop after
// its first frame.
bool swipe_allowed(Game& g, const ScrollList& list) {
  return list.swipes &&
         (!list.swipe_guarded || ((g.textbox == 0 || list.over_dialog) && g.shop == 0));
}
}  // namespace

// Ten rows of 120 in a window of 600 give 600. Three rows give -240, so the result is negative for
// a list shorter than its window, and callers must allow for that.
double scroll_bound(Game& g, const ScrollList& list) {
  if (list.fixed_bound) return *list.fixed_bound;
  int rows = list.rows ? list.rows(g) : 0;
  return rows * list.step - list.window;
}

bool scroll_guard(Game& g, const ScrollList& list) {
  return (g.textbox == 0 || list.over_dialog) && g.loading == 0 && g.swiping == 0 && g.shop == 0;
}

void scroll_by_row(Game& g, const ScrollList& list, ScrollWay way) {
  ScrollOffsets o = offsets_of(g, list);
  if (!o) return;
  // The nudge is silent and leaves the target alone.
  if (is_short(g, list)) {
    *o.current_scroll = way == ScrollWay::down ? scroll_overshoot : -scroll_overshoot;
    return;
  }
  double bound = scroll_bound(g, list);
  double& target = *o.target_scroll;
  // Compares the target, not the shown offset, so quick presses add up while the list is still
  // easing.
  if (way == ScrollWay::down ? target < bound : target > 0) {
    play_sound(g, sound_button_scroll);
    target += way == ScrollWay::down ? list.step : -list.step;
  } else {
    bounce(g, o, bound, way);
  }
}

void scroll_by_page(Game& g, const ScrollList& list, ScrollWay way) {
  ScrollOffsets o = offsets_of(g, list);
  if (!o || !page_acts(g, list, way)) return;
  double bound = scroll_bound(g, list);
  double& target = *o.target_scroll;
  if (way == ScrollWay::down) {
    // With a window of 600 and a bound of 1500, the target goes 0, 600, 1200, then 1500 for the
    // shorter last page; the next press bounces.
    if (target < bound - list.window) {
      play_sound(g, sound_button_scroll);
      target += list.window;
    } else if (target < bound) {
      target = bound;
      play_sound(g, sound_button_scroll);
    } else {
      bounce(g, o, bound, way);
      // Pulls back a target left beyond the bound, as when rows have gone since it was set.
      target = bound;
    }
  } else {
    if (target > list.window) {
      play_sound(g, sound_button_scroll);
      target -= list.window;
    } else if (target > 0) {
      play_sound(g, sound_button_scroll);
      target = 0;
    } else {
      bounce(g, o, bound, way);
    }
  }
}

void scroll_to_end(Game& g, const ScrollList& list, ScrollWay way) {
  ScrollOffsets o = offsets_of(g, list);
  if (!o || !page_acts(g, list, way)) return;
  double bound = scroll_bound(g, list);
  *o.target_scroll = way == ScrollWay::down ? bound : 0;
  // Puts the shown offset just past the end at once, so the list jumps there instead of easing
  // through every row.
  bounce(g, o, bound, way);
}

bool scroll_possible(Game& g, const ScrollList& list, ScrollWay way) {
  ScrollOffsets o = offsets_of(g, list);
  if (!o || is_short(g, list)) return false;
  return way == ScrollWay::down ? *o.target_scroll < scroll_bound(g, list) : *o.target_scroll > 0;
}

double scroll_arrow_alpha(Game& g, const ScrollList& list, ScrollWay way) {
  return scroll_possible(g, list, way) ? 1.0 : 0.25;
}

void swipe_pressed(Game& g, const ScrollList& list, SwipeState& s, double py) {
  if (!swipe_allowed(g, list)) return;
  s.time_press = static_cast<double>(g.plat.clock->millis());
  s.pressed = 1;
  s.y_prev = py;
}

void swipe_held(Game& g, const ScrollList& list, SwipeState& s, double py) {
  if (!swipe_allowed(g, list) || s.pressed != 1) return;
  // y_prev keeps the press position during this wait, so the first dragged frame also takes up the
  // movement made meanwhile.
  if (static_cast<double>(g.plat.clock->millis()) - s.time_press <= swipe_delay_ms) return;
  ScrollOffsets o = offsets_of(g, list);
  if (!o) return;
  g.swiping = 1;
  s.y_diff = py - s.y_prev;
  s.y_prev = py;
  *o.current_scroll = std::clamp(*o.current_scroll - s.y_diff, -scroll_overshoot,
                                 swipe_reach(g, list) + scroll_overshoot);
}

bool swipe_released(Game& g, const ScrollList& list, SwipeState& s) {
  if (!swipe_allowed(g, list)) return false;
  bool dragged = g.swiping == 1;
  ScrollOffsets o = offsets_of(g, list);
  if (dragged && o && list.step > 0) {
    // Example with a step of 120: at offset 250, with the finger moving up 20 px in the last
    // frame, 250 + 6 x 20 = 370, which rounds to row 3 and a target of 360. The step was tested
    // above because it divides here.
    double rows = std::round((*o.current_scroll - swipe_fling * s.y_diff) / list.step);
    *o.target_scroll = std::clamp(list.step * rows, 0.0, swipe_reach(g, list));
  }
  g.swiping = 0;
  s.pressed = 0;
  return dragged;
}
