/*
 * Decides which levels are locked, lays out the level list and turns a tap on a row into a dialog.
 * The controller creates the buttons, sets both scroll offsets and gives a ticket that is due;
 * after that it eases the offset and the buttons work out their y from it. A tap stores the chosen
 * level and its type in Game, where the dialog code reads them. Each button keeps a copy of its
 * locks, so a change in medals or points shows only after refresh_locks.
 */
#include "levels/level_select.h"

#include <algorithm>

#include "core/answers.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/level_backdrop.h"
#include "levels/level_hud.h"
#include "levels/level_select_scroll.h"
#include "levels/level_table.h"
#include "levels/level_targets.h"
#include "ui/back_button.h"
#include "core/tutorial_requests.h"
#include "ui/scroll.h"

int get_lock_level(Game& g, int n) {
  if (n == 1) return 0;
  // Levels 2 to 5 open one after another. From 6 on, level 5 alone decides: while it has no medal,
  // level 30 reports 5, not 29.
  if (n >= 2 && n <= 5) return g.level_cleared[n - 1] > 0 ? 0 : n - 1;
  return g.level_cleared[5] > 0 ? 0 : 5;
}

int get_lock_points(Game& g, int n) {
  if (n < 6 || n > 50) return 0;
  // Integer division makes groups of five: levels 6 to 10 give 2 and need 5 points, 11 to 15 give
  // 3 and need 20, 46 to 50 give 10 and need 125.
  int group = (n + 4) / 5;
  int needed = 5 + 15 * (group - 2);
  return g.trophy_points >= needed ? 0 : needed;
}

void ticket_step(Game& g) {
  if (g.trophy_points < g.next_bonus_level) return;
  // One ticket, however many thresholds were passed: with 40 points and a threshold of 20, the
  // loop below goes to 35 and then 50. It has to end above the points, or the next call would pay
  // again.
  g.tickets = std::min(g.tickets + 1, max_tickets);
  while (g.next_bonus_level <= g.trophy_points) g.next_bonus_level += 15;
  // The first ticket is explained by its own message instead.
  if (ask_for_tutorial(g, trigger_first_ticket, 0)) return;
  g.text_answer = AnswerCode::ticket_next_points;
  g.level_select = 0;
  g.text_button = g.next_bonus_level <= 150 ? 1 : 0;
  textbox_open(g, g.TXT_FIRST_TICKET, textbox_ok, g.TXT_FIRST_TICKET_DESC);
}

void ctrl_level_select::on_scene_start() {
  Game& g = game();
  // Buttons already there are taken to be levels 1 to `existing`, so only the rest are created.
  int existing = static_cast<int>(runtime().count<obj_button_level>());
  for (int level = existing + 1; level <= 50; ++level) {
    auto* b = runtime().create<obj_button_level>(540, 1260, 2);
    b->level = level;
    b->refresh_locks();
  }
  for (auto* b : runtime().all<obj_button_level>()) b->refresh_locks();
  int level = g.current_level < 1 ? 1 : g.current_level;
  // Setting both offsets together opens the list without easing. Level 7 gives 1200, so its button
  // lands at 560 + 1400 - 1200 = 760, the top row.
  g.current_scroll = g.target_scroll = 200.0 * (level - 1);
  // The unlock tutorial gives this visit's ticket when it closes.
  if (!ask_for_tutorial(g, trigger_screen, screen_level_select)) ticket_step(g);
}

void ctrl_level_select::on_scene_end() { game().current_scroll = game().target_scroll; }

void ctrl_level_select::on_step() {
  Game& g = game();
  if (g.swiping == 0) g.current_scroll = ease_scroll(g.current_scroll, g.target_scroll);
}

void open_level_dialog(Game& g) {
  if (g.textbox != 0) return;
  g.text_button = 0;
  g.text_answer = AnswerCode::plain;
  std::string numbered = g.TXT_LEVEL_LOWER + " " + std::to_string(g.level_select);
  // Indexed by level type, so the order must follow the LevelType values.
  const std::string* texts[LevelType::count] = {
      &g.TXT_DESC_MOVES,        &g.TXT_DESC_TIME,        &g.TXT_DESC_MISSION,   &g.TXT_DESC_GLASS,
      &g.TXT_DESC_SNAKE,        &g.TXT_DESC_BONUS,       &g.TXT_DESC_FREE_MODE, &g.TXT_DESC_JUNIOR,
      &g.TXT_DESC_HYBRID_MOVES, &g.TXT_DESC_HYBRID_TIME, &g.TXT_DESC_DAILY};
  int t = std::clamp(g.level_type, 0, LevelType::count - 1);
  std::string title = t == LevelType::bonus       ? g.TXT_BONUS_LOWER
                      : t == LevelType::free_mode ? g.TXT_FREE_MODE_LOWER
                      : t == LevelType::junior    ? g.TXT_JUNIOR_LOWER
                      : t == LevelType::daily     ? g.TXT_DAILY_LOWER
                                                  : numbered;
  // Before the box opens: a start dialog alone alternates with the high score.
  g.level_check = 1;
  textbox_open(g, title, textbox_yes_no, *texts[t]);
  // Comes after the box opens, because the targets destroy themselves in a step that finds no
  // obj_textbox.
  show_level_targets(g, g.level_select);
}

void parent_button_level::on_user_event(int event) {
  if (event == tap_event) open_level_dialog(game());
}

void obj_button_level::on_create() {
  mask = {-360, -90, 360, 90};
  depth = 200;
}

// Not part of on_create, because the controller assigns `level` only after create has returned.
void obj_button_level::refresh_locks() {
  lock_level = get_lock_level(game(), level);
  lock_points = get_lock_points(game(), level);
}

void obj_button_level::on_step() {
  button_title = game().TXT_LEVEL_UPPER + " " + std::to_string(level);
  y = 560 + 200.0 * level - game().current_scroll;
}

void obj_button_level::on_user_event(int event) {
  if (event != tap_event) return;
  Game& g = game();
  if (g.textbox != 0 || list_input_blocked(g) || list_row_alpha(y, 760, 1160) < 0.5) return;
  if (!g.plat.device.online && g.ads != "noads") {
    play_sound(g, "sound_button_menu");
    g.text_button = 0;
    g.text_answer = AnswerCode::plain;
    textbox_open(g, g.TXT_NO_INTERNET, textbox_ok, g.TXT_NO_INTERNET_DESC);
    return;
  }
  g.level_select = level;
  g.level_type = get_level_type(level);
  play_sound(g, "sound_button_menu");
  // Both locks can hold at once, and the level lock is reported first: level 12 with 8 points and
  // no medal on level 5 has lock_level 5 and lock_points 20, and the notice names level 5.
  if (lock_level == 0 && lock_points == 0) {
    parent_button_level::on_user_event(event);
  } else if (lock_level > 0) {
    g.text_button = 2;
    g.text_answer = AnswerCode::information;
    textbox_open(g, g.TXT_LOCKED, textbox_ok,
                 g.TXT_DESC_LOCKED_LEVEL_PART_1 + std::to_string(lock_level) +
                     g.TXT_DESC_LOCKED_LEVEL_PART_2);
  } else {
    g.text_button = 2;
    g.text_answer = AnswerCode::information;
    textbox_open(g, g.TXT_LOCKED, textbox_ok,
                 g.TXT_DESC_LOCKED_POINTS_PART_1 + std::to_string(lock_points) +
                     g.TXT_DESC_LOCKED_POINTS_PART_2);
  }
}

void obj_button_level::on_draw(Canvas& canvas) {
  Game& g = game();
  double a = list_row_alpha(y, 760, 1160);
  if (a <= 0) return;
  auto image = [&](const char* sprite, int frame, double at_x) {
    canvas.draw_sprite_ext(sprite, frame, at_x, y, 1, 1, 0, colors::white, a);
  };
  image("spr_button_level_640x160", get_level_theme(level), x);
  canvas.set_text(g.font_orator_45, colors::white, a);
  canvas.draw_text(x, y, button_title);
  canvas.alpha = 1;
  int medal = static_cast<int>(g.level_cleared[level]);
  if (medal >= 1 && medal <= 3) image("spr_medal_90x90", medal - 1, x + 240);
  if (lock_level > 0 || lock_points > 0)
    image("spr_locked_90x90", 0, x - 240);
  else
    image("spr_level_type_90x90", get_level_type(level), x - 240);
}

void obj_button_level::describe(FieldSink& s) const {
  s.field("level", level);
  s.field("lock_level", lock_level);
  s.field("lock_points", lock_points);
  s.field("button_title", button_title);
}

void build_room_select(Runtime& rt) {
  rt.create<ctrl_level_select>(0, 0);
  rt.create<obj_background>(0, 0);
  create_level_select_scroll(rt);
  rt.create<obj_draw_trophy_points>(540, 230);
  rt.create<obj_button_back>(540, 1780);
}
