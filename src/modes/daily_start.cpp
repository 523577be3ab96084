/*
 * Starts daily boards and gives the level its daily rules. choose_daily stores the day and whether
 * it is practice in Game before a dialog or level opens, and set_up_daily_board reads that day
 * back once the level starts. Today's board goes through daily_counts; an earlier day is started
 * directly as practice.
 */
#include "modes/daily_start.h"

#include "core/answers.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "levels/level_answers.h"
#include "levels/level_select.h"
#include "modes/daily_board.h"
#include "modes/daily_day.h"
#include "modes/daily_history.h"
#include "modes/history_view.h"

namespace {
void choose_daily(Game& g, int day, bool practice) {
  g.level_select = daily_level;
  g.level_type = LevelType::daily;
  g.daily_play_day = day;
  g.daily_practice = practice ? 1 : 0;
}
}  // namespace

void set_up_daily_board(Game& g, const LevelStarted& started) {
  auto* c = g.rt.first<ctrl_level>();
  // Other levels, or a start without a controller, are left untouched.
  if (started.level != daily_level || !c) return;
  DailyBoard board = daily_board(g.dictionary, g.daily_play_day, g.language);
  // The same targets daily_medal uses, so level and result agree on the medal.
  c->target_bronze = daily_targets[0];
  c->target_silver = daily_targets[1];
  c->target_gold = daily_targets[2];
  c->use_moves = 1;
  c->moves = daily_words;
  c->seeded_board = 1;
  c->board_seed = board.seed;
  c->column_refills.fill(0);
  c->best_word = board.best.word;
}

bool daily_day_offered(const Game& g, int day) {
  const int today = today_day(g);
  // With a window of 30 and today 20812, days 20783 to 20812 pass.
  return day <= today && day > today - history_calendar_days;
}

void offer_todays_daily(Game& g) {
  const int today = today_day(g);
  play_sound(g, "sound_button_menu");
  if (daily_counts(g, today)) {
    // Chosen before the dialog opens, so the level it leads to finds the right day.
    choose_daily(g, today, false);
    open_level_dialog(g);
    return;
  }
  // Played today, or the clock set back before the last day played: the
  // board again, as practice.
  choose_daily(g, today, true);
  g.text_button = 1;
  g.text_answer = AnswerCode::plain;
  textbox_open(g, g.TXT_DAILY_DONE, textbox_yes_no, g.TXT_DESC_DAILY_DONE);
}

void start_daily_day(Game& g, int day) {
  if (!daily_day_offered(g, day)) return;
  // Today is sent through its own rule, as it may still count.
  if (day == today_day(g)) {
    offer_todays_daily(g);
    return;
  }
  choose_daily(g, day, true);
  answer_start_level(g);
}
