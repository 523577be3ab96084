/*
 * Turns presses, holds and keys on a list's arrow buttons into the moves of scroll_list. A press
 * moves the list at once; holding counts frames in hold_time and then repeats, and a release, the
 * pointer leaving or a new scene sets the count back to zero. Each move first asks scroll_guard,
 * so a blocked list stays where it is.
 */
#include "ui/scroll_arrows.h"

#include "platform/gfx/canvas.h"

namespace {
// Held frames before the first repeat; each repeat then gives back five.
constexpr int row_repeat_after = 20;
constexpr int page_jump_after = 30;
constexpr int repeat_give_back = 5;
}  // namespace

ScrollWay parent_scroll_arrow::way() const {
  return arrow_ == ScrollArrow::row_down || arrow_ == ScrollArrow::page_down ? ScrollWay::down
                                                                             : ScrollWay::up;
}

void parent_scroll_arrow::on_create() {
  depth = 100;
  double half = is_page() ? 45 : 60;
  mask = {-half, -half, half, half};
}

void parent_scroll_arrow::on_scene_start() { hold_time = 0; }

void parent_scroll_arrow::on_pressed(double, double) {
  Game& g = game();
  if (!scroll_guard(g, list())) return;
  if (is_page())
    scroll_by_page(g, *list_, way());
  else
    scroll_by_row(g, *list_, way());
}

// For a row arrow, held frames 1 to 20 only count, and the 21st moves and drops the count to 15.
// Five more frames bring it back to 20 and the next one moves, so it repeats every six frames. A
// page arrow waits 30 frames and then jumps to the end instead of paging.
void parent_scroll_arrow::on_held(double, double) {
  int wait = is_page() ? page_jump_after : row_repeat_after;
  if (hold_time < wait) {
    ++hold_time;
    return;
  }
  Game& g = game();
  if (scroll_guard(g, list())) {
    if (is_page())
      scroll_to_end(g, *list_, way());
    else
      scroll_by_row(g, *list_, way());
  }
  // Given back even when the guard refused the move, so a button still held tries again six frames
  // later.
  hold_time -= repeat_give_back;
}

void parent_scroll_arrow::on_global_released(double, double) { hold_time = 0; }
void parent_scroll_arrow::on_pointer_left(double, double) { hold_time = 0; }

bool parent_scroll_arrow::on_key(const KeyPress& press) {
  // Page arrows leave the keys to the row arrows; if both answered, one Page Down would move the
  // list twice.
  if (is_page()) return false;
  const ScrollWay mine = way();
  auto ours = [&](ScrollWay w) { return w == mine; };
  Game& g = game();
  switch (press.key) {
    case InputKey::up:
    case InputKey::down:
      if (!ours(press.key == InputKey::up ? ScrollWay::up : ScrollWay::down)) return false;
      // The key counts as taken even when the guard stops the move.
      if (scroll_guard(g, list())) scroll_by_row(g, *list_, mine);
      return true;
    case InputKey::page_up:
    case InputKey::page_down:
      if (!ours(press.key == InputKey::page_up ? ScrollWay::up : ScrollWay::down)) return false;
      if (scroll_guard(g, list())) scroll_by_page(g, *list_, mine);
      return true;
    case InputKey::home:
    case InputKey::end:
      if (!ours(press.key == InputKey::home ? ScrollWay::up : ScrollWay::down)) return false;
      if (scroll_guard(g, list())) scroll_to_end(g, *list_, mine);
      return true;
    default:
      return false;
  }
}

void parent_scroll_arrow::on_draw(Canvas& canvas) {
  const char* sprite = nullptr;
  switch (arrow_) {
    case ScrollArrow::row_up:
      sprite = "spr_scroll_up_120x120";
      break;
    case ScrollArrow::row_down:
      sprite = "spr_scroll_down_120x120";
      break;
    case ScrollArrow::page_up:
      sprite = "spr_scroll_up_90x90";
      break;
    case ScrollArrow::page_down:
      sprite = "spr_scroll_down_90x90";
      break;
  }
  double a = scroll_arrow_alpha(game(), *list_, way());
  canvas.draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, colors::white, a);
}

void parent_scroll_arrow::describe(FieldSink& s) const { s.field("hold_time", hold_time); }
