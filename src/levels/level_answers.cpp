/*
 * Takes a finished or abandoned level from one dialog to the next. A step that opens a dialog sets
 * g.text_answer and g.text_button first, so that the following OK finds its code. A passed level
 * can go through medal, trophy and high score before level select, while a failed one goes
 * straight to leaving. The score is compared with the stored best before that is overwritten, so
 * later steps of the same result find nothing new to store.
 */
#include "levels/level_answers.h"

#include "core/answers.h"
#include "core/dictionary_wait.h"
#include "core/scene_names.h"
#include "core/game.h"
#include "core/global_controller.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "levels/mission.h"
#include "levels/trophy.h"
#include "core/save_progress.h"
#include "levels/level_exits.h"
#include "levels/level_review.h"
#include "levels/level_table.h"

namespace {

bool in_play(Game& g) { return g.rt.scene() == room::level; }
bool numbered_play(Game& g) { return in_play(g) && !is_extra_mode_type(g.level_type); }

// The level controller of a numbered level in play, else none.
ctrl_level* numbered_level(Game& g) {
  auto* c = g.rt.first<ctrl_level>();
  return numbered_play(g) ? c : nullptr;
}

// The highest target reached decides, because each later test overwrites the one before: with
// targets of 100, 200 and 300, a score of 250 gives 2 and a score of 99 gives 0. Reaching a target
// exactly counts.
int medal_for(const ctrl_level& c, int64_t score) {
  int medal = 0;
  if (score >= c.target_bronze) medal = 1;
  if (score >= c.target_silver) medal = 2;
  if (score >= c.target_gold) medal = 3;
  return medal;
}
int medal_now(Game& g) {
  ctrl_level* c = numbered_level(g);
  return c ? medal_for(*c, g.score) : 0;
}

bool all_missions_complete(Game& g, const ctrl_level& c) {
  for (obj_mission* m : missions_of(g, c))
    if (m->complete != 1) return false;
  return true;
}

// Overwrites without comparing, so callers ask new_best first. Moves and time are those of the
// best-scoring play, not separate records. The level check keeps the index within the numbered
// levels.
void store_best(Game& g, const ctrl_level& c) {
  int level = g.current_level;
  if (!is_numbered_level(level)) return;
  g.level_highscore[level] = g.score;
  g.level_moves[level] = c.moves_used;
  g.level_time[level] = c.time_used;
}

// A passed numbered level with a score above its best: the best to store.
bool new_best(Game& g, const ctrl_level* c) {
  // A tied score is not a new best. The null test comes first because medal_for needs a
  // controller.
  return c && is_numbered_level(g.current_level) && medal_for(*c, g.score) > 0 &&
         g.score > g.level_highscore[g.current_level];
}

const std::string& success_text(Game& g) {
  switch (g.level_type) {
    case LevelType::moves:
    case LevelType::timed:
      return g.TXT_REACH_TARGET;
    case LevelType::glass:
      return g.TXT_GLASS_COMPLETED_SUCCESS;
    case LevelType::snake:
      return g.TXT_SNAKE_COMPLETED_SUCCESS;
    default:
      return g.TXT_MISSIONS_COMPLETED_SUCCESS;
  }
}

const std::string& failure_text(Game& g, bool missions_complete) {
  // With the missions done only the score can have fallen short, so this test comes before the
  // level type.
  if (missions_complete) return g.TXT_REACH_TARGET_FAIL;
  switch (g.level_type) {
    case LevelType::glass:
      return g.TXT_GLASS_COMPLETED_FAIL;
    case LevelType::snake:
      return g.TXT_SNAKE_COMPLETED_FAIL;
    default:
      return g.TXT_MISSIONS_COMPLETED_FAIL;
  }
}

// The panel the mode in play ends in (game/compose.cpp wires it).
void show_mode_result(Game& g) {
  if (g.flow.show_mode_result) g.flow.show_mode_result(g);
}

// Whether the missions of the level in play count as complete for a result
// answered with this code: only the first step looks at them.
bool missions_complete_for(Game& g, int code) {
  auto* c = g.rt.first<ctrl_level>();
  if (code != AnswerCode::result || !in_play(g) || !c || g.level_type == LevelType::bonus ||
      !type_has_missions(g.level_type))
    return true;
  return all_missions_complete(g, *c);
}

void quit_mode(Game& g, ctrl_level* c) {
  int64_t& best = g.level_type == LevelType::free_mode ? g.highscore_freemode : g.highscore_junior;
  // A tie leaves the old best in place. The reference is to the stored field itself, so the
  // assignment below updates the mode's record.
  if (g.score > best) {
    best = g.score;
    g.text_button = 0;
    g.text_answer = AnswerCode::leave_level;
    play_sound(g, "sound_confirmation_positive");
    textbox_open(g, g.TXT_CONGRATULATIONS, textbox_ok, g.TXT_NEW_HIGH_SCORE_MODE);
  } else {
    play_sound(g, "sound_confirmation_negative");
    // Free mode with a time_used above 180 goes to level select. At exactly 180, in junior mode or
    // without a controller, it goes to room::mode.
    if (g.level_type == LevelType::free_mode && c && c->time_used > 180)
      return_to_level_select(g);
    else
      g.rt.goto_scene(room::mode);
  }
}

}  // namespace

void answer_start_level(Game& g) {
  play_sound(g, "sound_confirmation_positive");
  goto_scene_with_dictionary(g, g.level_select == -3 ? room::junior : room::level);
}

void answer_quit_level(Game& g) {
  auto* c = g.rt.first<ctrl_level>();
  if (is_endless_mode_type(g.level_type)) {
    quit_mode(g, c);
  } else if (g.level_type == LevelType::daily) {
    show_mode_result(g);
  } else if (g.level_type == LevelType::bonus) {
    play_sound(g, "sound_button_menu");
    // Ending the bonus level here and answering with the result code lets the OK lead to
    // answer_result_first_step, which shows the mode's own panel for this type.
    if (c) c->game_over = 1;
    g.text_button = 1;
    g.text_answer = AnswerCode::result;
    textbox_open(g, g.TXT_BONUS_LEVEL_RESULTS, textbox_ok, bonus_letters_used_text(g));
    offer_level_review(g);
  } else {
    play_sound(g, "sound_confirmation_negative");
    g.rt.goto_scene(room::select);
  }
}

void answer_keep_mode_high_score(Game& g) {
  play_sound(g, "sound_confirmation_positive");
  if (g.level_type == LevelType::free_mode) g.highscore_freemode = g.score;
  if (g.level_type == LevelType::junior) g.highscore_junior = g.score;
}

void answer_result_first_step(Game& g) {
  auto* c = g.rt.first<ctrl_level>();
  if (!in_play(g) || !c) return;
  if (g.level_type == LevelType::daily || g.level_type == LevelType::bonus) {
    show_mode_result(g);
    return;
  }
  play_sound(g, "sound_button_menu");
  int medal = medal_now(g);
  bool passed = medal >= 1;
  bool complete = true;
  if (type_has_missions(g.level_type)) {
    complete = all_missions_complete(g, *c);
    passed = passed && complete;
  }
  if (passed) {
    // medal_now gives 0 outside numbered play, so extra modes never reach this index. A new medal
    // of 2 over a stored 1 sends new_best_medal; 2 over 2 sends medal_not_better.
    bool better = medal > g.level_cleared[g.current_level];
    g.text_button = better ? 1 : 0;
    g.text_answer = better ? AnswerCode::new_best_medal : AnswerCode::medal_not_better;
    g.show_earned_cash = 1;
    textbox_open(g, g.TXT_LEVEL_COMPLETED, textbox_ok, success_text(g));
    // The review button has to exist before offer_level_exits runs, since that moves it aside for
    // Next level.
    offer_level_review(g);
    // The last dialog of the result: its OK leads back to level select.
    if (!better && !new_best(g, numbered_level(g))) offer_level_exits(g, true);
  } else {
    g.text_button = 0;
    g.text_answer = AnswerCode::leave_level;
    c->alarm[0] = 10;
    textbox_open(g, g.TXT_TRY_AGAIN, textbox_ok, failure_text(g, complete));
    offer_level_review(g);
    offer_level_exits(g, false);
  }
}

void answer_result_trophy(Game& g) {
  if (!in_play(g)) return;
  g.text_button = 1;
  g.text_answer = AnswerCode::leave_level;
  // Without a medal, or with a trophy already in the scene, the result ends here, so a second
  // trophy is not created.
  if (medal_now(g) < 1 || g.rt.count<obj_trophy>() > 0) {
    return_to_level_select(g);
    return;
  }
  if (g.level_type == LevelType::moves || g.level_type == LevelType::timed)
    play_sound(g, "sound_win");
  g.rt.create<obj_trophy>(540, 600, -300);
}

void answer_result_high_score(Game& g) {
  ctrl_level* c = numbered_level(g);
  if (new_best(g, c)) {
    // Storing raises the best to this score, so new_best turns false and leaving or Retry does not
    // store it again: 650 over 500 is kept once.
    store_best(g, *c);
    g.text_answer = AnswerCode::leave_level;
    g.text_button = 0;
    textbox_open(g, g.TXT_CONGRATULATIONS, textbox_ok, g.TXT_NEW_HIGH_SCORE);
    offer_level_exits(g, true);
  } else {
    return_to_level_select(g);
  }
}

void answer_result_leave(Game& g) {
  // Leaving a daily board ends its play with the score so far.
  if (g.level_type == LevelType::daily && in_play(g)) {
    show_mode_result(g);
    return;
  }
  if (is_endless_mode_type(g.level_type)) {
    g.rt.goto_scene(room::mode);
    return;
  }
  ctrl_level* c = numbered_level(g);
  if (new_best(g, c)) store_best(g, *c);
  return_to_level_select(g);
}

void keep_level_result(Game& g) {
  ctrl_level* c = numbered_level(g);
  textbox_close(g);
  if (new_best(g, c)) store_best(g, *c);
  mark_level_without_powers(g, AnswerCode::leave_level);
  // Saving comes last so that it includes both the best score and the no-power mark.
  save_progress(g);
}

void mark_level_without_powers(Game& g, int code) {
  ctrl_level* c = numbered_level(g);
  if (c && missions_complete_for(g, code) && c->game_over == 1 && c->power_used == 0 &&
      is_numbered_level(g.current_level)) {
    // Repeating this for the same play writes the same 1 but announces the event again.
    g.level_no_power[g.current_level] = 1;
    g.flow.events.announce(g, LevelPlayedWithoutPowers{g.current_level});
  }
}

void answer_ticket_second_page(Game& g) {
  play_sound(g, "sound_button_menu");
  g.text_button = 1;
  g.text_answer = AnswerCode::ticket_next_points;
  textbox_open(g, g.TXT_FIRST_TICKET, textbox_ok, g.TXT_FIRST_TICKET_DESC_2);
}

void answer_ticket_next_points(Game& g) {
  play_sound(g, "sound_button_menu");
  // A text_button of 1 shows the next-ticket message, with next_bonus_level placed between its two
  // halves; any other value only plays the sound.
  if (g.text_button == 1) {
    g.text_button = 0;
    g.text_answer = AnswerCode::ticket_done;
    textbox_open(g, g.TXT_FIRST_TICKET, textbox_ok,
                 g.TXT_NEXT_TICKET_POMBLE_POINTS_PART_1 + std::to_string(g.next_bonus_level) +
                     g.TXT_NEXT_TICKET_POMBLE_POINTS_PART_2);
  } else {
    play_sound(g, "sound_confirmation_positive");
  }
}

void answer_ticket_done(Game& g) { play_sound(g, "sound_confirmation_positive"); }

void answer_decline_bonus_level(Game& g) {
  if (g.level_select == -1) play_sound(g, "sound_confirmation_negative");
}

void answer_close_in_level(Game& g) {
  if (g.level_type == LevelType::bonus) play_sound(g, "sound_confirmation_positive");
}
