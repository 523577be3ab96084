#pragma once
// The one scrolling mechanism every list screen shares: a list is described
// once (where its offsets live, its step, window and bound), and the arrow
// buttons and the swipe area run the same moves on any such description.

#include <optional>

#include "core/game.h"

// Pointers to the two offsets of a list, wherever its owner keeps them; both
// are null while the owner is not in the scene.
struct ScrollOffsets {
  double* current_scroll = nullptr;
  double* target_scroll = nullptr;
  explicit operator bool() const { return current_scroll && target_scroll; }
};

struct ScrollList {
  // Finds the offsets afresh each time, as the owner is an instance of a scene.
  ScrollOffsets (*offsets)(Game&) = nullptr;
  double step = 0;    // the row pitch
  double window = 0;  // the visible height, which is also one page
  // The live row count; the bound is rows x step - window.
  int (*rows)(Game&) = nullptr;
  // A list of fixed length states its bound instead (the mode list).
  std::optional<double> fixed_bound;
  // False for a list without swipe: a swipe area on it does nothing.
  bool swipes = true;
  // False lets the swipe work even while a dialog is open (the statistics).
  bool swipe_guarded = true;
  // A list shorter than its window only nudges 10 px from its one-row
  // buttons, and its page buttons wait for enough rows (the collection).
  bool nudge_when_short = false;
  // True for a list shown over the dialog box (the level review): the open
  // dialog beneath it does not stop its buttons or its swipe.
  bool over_dialog = false;
};

// The offsets of the first instance of Owner, which keeps them as fields.
template <class Owner>
ScrollOffsets owner_offsets(Game& g) {
  Owner* owner = g.rt.first<Owner>();
  if (!owner) return {};
  return {&owner->current_scroll, &owner->target_scroll};
}
// The game-wide pair, which the level list keeps across scenes.
inline ScrollOffsets global_offsets(Game& g) { return {&g.current_scroll, &g.target_scroll}; }

// The number of live rows of kind Row (or of kinds inheriting from it).
template <class Row>
int count_rows(Game& g) {
  return static_cast<int>(g.rt.count<Row>());
}

enum class ScrollWay { up, down };

// How far a bounce or a drag shows a list past either end.
constexpr double scroll_overshoot = 10;
// A press on a swipe area turns into a drag once held longer than this.
constexpr int64_t swipe_delay_ms = 100;
// On release a drag carries on by this many times its last frame's movement.
constexpr double swipe_fling = 6;

constexpr const char* sound_button_scroll = "sound_button_scroll";
constexpr const char* sound_button_scroll_stop_b = "sound_button_scroll_stop_b";

double scroll_bound(Game& g, const ScrollList& list);

// Arrow buttons act only with no dialog (beneath a list over it), no
// loading, no swipe and no open purchase dialog.
bool scroll_guard(Game& g, const ScrollList& list);

// One row in `way`, or the bounce at an end (a nudge on a short list).
void scroll_by_row(Game& g, const ScrollList& list, ScrollWay way);
// One window in `way`, stopping at the end; the bounce when already there.
void scroll_by_page(Game& g, const ScrollList& list, ScrollWay way);
// The held page button's jump to the end, with the bounce and stop sound.
void scroll_to_end(Game& g, const ScrollList& list, ScrollWay way);
// Whether a move in `way` is possible: the arrow is then fully opaque.
bool scroll_possible(Game& g, const ScrollList& list, ScrollWay way);
double scroll_arrow_alpha(Game& g, const ScrollList& list, ScrollWay way);

// What a swipe area remembers from the press through the drag.
struct SwipeState {
  double time_press = 0;  // run-time clock, in ms, when the pointer went down
  int pressed = 0;
  double y_prev = 0;  // pointer y at the previous frame
  double y_diff = 0;  // pointer movement in the last frame, positive downward
};

void swipe_pressed(Game& g, const ScrollList& list, SwipeState& s, double py);
// Every held frame: after the delay the list follows the finger.
void swipe_held(Game& g, const ScrollList& list, SwipeState& s, double py);
// Snaps a drag to a whole row, carried on by the fling; true when a drag ended.
bool swipe_released(Game& g, const ScrollList& list, SwipeState& s);
