/*
 * Runs the scrolling of the achievements grid, its progress panel and the building of the room.
 * obj_achievements owns the current and target offsets, achievements_list hands them with the
 * grid's measures to the arrows and the swipe area, and the records read the current offset
 * through achievements_scroll to place themselves. The room builder does not create the cells:
 * they are the persistent records made by init_achievements.
 */
#include "progress/achievements_screen.h"

#include "core/answers.h"
#include "core/sound.h"
#include "ui/back_button.h"
#include "progress/achievement.h"
#include "progress/achievements.h"
#include "ui/scroll.h"

namespace {
// Rows of three: the last row may be short.
int grid_rows(Game& g) {
  // Adding 2 before dividing rounds up: 16 records give 18 / 3 = 6 rows, the last with one cell,
  // while 15 give 17 / 3 = 5.
  int n = static_cast<int>(g.rt.count<obj_achievement>());
  return (n + 2) / 3;
}
}  // namespace

const ScrollList achievements_list{
    .offsets = owner_offsets<obj_achievements>,
    .step = ach_step,
    .window = ach_window,
    .rows = grid_rows,
};

double achievements_scroll(Game& g) {
  auto* owner = g.rt.first<obj_achievements>();
  return owner ? owner->current_scroll : 0;
}

// Both offsets are reset; with only the current one at 0, the grid would ease back to the old
// target.
void obj_achievements::on_scene_start() { current_scroll = target_scroll = 0; }

void obj_achievements::on_step() {
  // Easing rests while a swipe is under way, so it does not pull the grid towards the target at
  // the same time.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void obj_achievements::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}

// Setting textbox makes the grid's cells refuse taps while the panel is open. Count and goal are
// copied once, so the panel does not follow later changes; if no record has this pos, they stay at
// 0.
void achievement_splash_open(Game& g, int pos) {
  obj_achievement* a = nullptr;
  for (auto* r : g.rt.all<obj_achievement>())
    if (r->pos == pos) a = r;
  g.textbox = 1;
  g.text_button = 0;
  g.text_answer = AnswerCode::plain;
  auto* panel = g.rt.create<obj_achievement_splash>(540, 960, depth_dialog);
  panel->title = get_ach_title(g, pos);
  panel->desc = get_ach_desc(g, pos);
  if (a) {
    panel->count = a->count;
    panel->goal = a->goal();
  }
  g.rt.create<obj_button_answer_ok>(540, 960 + dialog_buttons_dy);
}

void obj_achievement_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  // Darkens the whole 1080 by 1920 screen, and has to come first so that the box and its texts lie
  // on top.
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, x, y, 1, 1, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, y - 130, title);
  canvas.font = g.font_arial_30;
  canvas.draw_text_ext(x, y - 60, desc, -1, 640);
  canvas.draw_text(x, y, std::to_string(count) + "/" + std::to_string(goal));
}

void obj_achievement_splash::describe(FieldSink& s) const {
  s.field("title", title);
  s.field("desc", desc);
  s.field("count", count);
  s.field("goal", goal);
}

void build_room_achievements(Runtime& rt) {
  rt.create<obj_achievements>(0, 0);
  // Right of the grid, whose last column ends at x = 880.
  constexpr double arrow_x = 990;
  rt.create<obj_ach_scroll_up_10>(arrow_x, 720);
  rt.create<obj_ach_scroll_up>(arrow_x, 870);
  rt.create<obj_ach_scroll_down>(arrow_x, 1170);
  rt.create<obj_ach_scroll_down_10>(arrow_x, 1320);
  // The three rows in view: y 660 ... 1380.
  auto* swipe = rt.create<obj_swipe_ach>(540, 1020);
  // Relative to the centre, so it covers x 180 to 900: three columns of 240, ending short of the
  // arrows' centres at 990.
  swipe->mask = {-360, -360, 360, 360};
  rt.create<obj_button_back>(540, 1700);
}
