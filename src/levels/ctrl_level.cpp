/*
 * Runs one play of a level from set-up to result. on_scene_start clears the counters, loads the
 * level's data and announces LevelStarted; then on_alarm takes time off the clock while on_step
 * checks whether the level type's end condition holds. Missions completed lead to a bonus
 * countdown on the objective panel, spent moves or time lead to end_level, and the bonus level
 * asks BonusEnd and opens its own result dialog. game_over is the shared switch: once it is 1,
 * on_step makes no more end checks.
 */
#include "levels/ctrl_level.h"

#include "core/answers.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/level_backdrop.h"
#include "levels/level_end_banner.h"
#include "levels/level_hud.h"
#include "levels/level_review.h"
#include "levels/mission.h"
#include "levels/mission_panel.h"
#include "levels/objective.h"
#include "levels/room_data.h"
#include "levels/score_bar.h"
#include "levels/info_row.h"
#include "obstacles/snakes.h"
#include "core/save_progress.h"
#include "powers/power_menu.h"
#include "core/tutorial_requests.h"
#include "wordplay/board.h"
#include "wordplay/drag_spell.h"
#include "wordplay/tile.h"
#include "wordplay/word_buttons.h"
#include "wordplay/word_display.h"
#include "levels/level_table.h"

namespace {}  // namespace

std::string scored_points_text(Game& g) {
  return g.TXT_SCORED_POINTS_PART_1 + std::to_string(g.score) + g.TXT_SCORED_POINTS_PART_2;
}

std::string bonus_letters_used_text(Game& g) {
  // A letter stands for 100 points here, so a score of 3700 reads as 37 letters; the division
  // drops any remainder.
  return g.TXT_DESC_LEVEL_PARTIAL_LETTERS_PART_1 + std::to_string(g.score / 100) +
         g.TXT_DESC_LEVEL_PARTIAL_LETTERS_PART_2;
}

void ctrl_level::on_create() { depth = 0; }

void ctrl_level::on_scene_start() {
  Game& g = game();
  g.word.clear();
  g.word_stack.clear();
  g.tapped_letters = 0;
  g.created_letters = 0;
  g.confirm = 0;
  g.score = 0;
  game_over = 0;
  old_alarm = 0;
  g.current_level = g.level_select;
  // The level's data is loaded before the announcement because the listeners of LevelStarted build
  // on what the level table set. The tutorial or mission panel comes last, when both are done.
  get_room_data(g, g.current_level, *this);
  g.flow.events.announce(g, LevelStarted{g.current_level, g.level_type});
  show_tutorial_or_missions();
  // From level 31 on every power is unlocked; up to level 30 the entries are left as they are.
  if (g.current_level > 30) g.power_unlocked.fill(1);
}

void ctrl_level::show_tutorial_or_missions() {
  Game& g = game();
  bool tutorial = ask_for_tutorial(g, trigger_level_start, g.current_level);
  if (!tutorial && type_has_missions(g.level_type)) mission_status_open(g, mission);
}

void ctrl_level::on_scene_end() {
  Game& g = game();
  g.pause_tutorial = 0;
  for (InstanceId id : mission)
    if (Instance* m = g.rt.find(id)) g.rt.destroy(m, false);
  mission.clear();
  snake_list.clear();
  g.word_stack.clear();
  g.created_letters = 0;
  g.plat.audio->stop_all("sound_win");
  g.plat.audio->stop_all("sound_lose");
  save_progress(g);
}

// A level with an empty mission list counts as complete.
bool ctrl_level::missions_complete() const {
  for (obj_mission* m : missions_of(game(), *this))
    if (m->complete != 1) return false;
  return true;
}

void ctrl_level::end_level(const std::string& title) {
  // Stops the end checks in on_step, so it cannot end the same play twice, and keeps alarm 2 from
  // being set again.
  game_over = 1;
  show_level_end_banner(game(), title, scored_points_text(game()));
}

void ctrl_level::start_bonus_countdown(int increment) {
  if (auto* panel = runtime().first<draw_objective>()) panel->start_countdown(increment);
  mark_snakes_found(game(), snake_list);
}

void ctrl_level::on_alarm(int timer) {
  Game& g = game();
  switch (timer) {
    case 0:
      play_sound(g, "sound_lose");
      break;
    case 1: {
      bool countdown = false;
      if (auto* panel = runtime().first<draw_objective>()) countdown = panel->complete == 1;
      if (g.time_stop == 0 && !countdown && g.pause_no_internet == 0 && g.pause_tutorial == 0 &&
          message_in_level(g) == 0) {
        if (playtime > 0) --playtime;
        sound_counter = 0;
      }
      // Set again even when no time was taken off, so the clock resumes by itself once whatever
      // held it is over.
      alarm[1] = 30;
      break;
    }
    case 2:
      // Unlike playtime, time_used goes on counting through pauses and stops only with game_over.
      if (game_over == 0) {
        ++time_used;
        alarm[2] = 30;
      }
      break;
    default:
      break;
  }
}

void ctrl_level::on_step() {
  Game& g = game();
  int t = g.level_type;
  if (game_over == 0) {
    if ((t == LevelType::moves || t == LevelType::daily) && moves <= 0 && g.textbox == 0)
      end_level(g.TXT_LEVEL_COMPLETED_MOVES);
    if (is_timed_type(t)) {
      if (playtime > 10) {
        sound_counter = 0;
      } else if (g.sound == 1 && g.time_stop == 0 && g.textbox == 0) {
        // A clock tick comes every 30 steps and resets the counter, so the sound plays at 0 and
        // again at 15. When a bonus countdown holds the clock, the counter runs on past 15 and the
        // ticking falls silent.
        if (sound_counter == 0) play_sound(g, "sound_timer");
        if (sound_counter == 15) play_sound(g, "sound_timer", 0.9);
        ++sound_counter;
      }
      if (playtime < 1 && game_over == 0) {
        play_sound(g, "sound_bell");
        textbox_close(g);
        end_level(g.TXT_LEVEL_COMPLETED_TIME);
      }
    }
    auto* panel = runtime().first<draw_objective>();
    bool counting = panel && panel->complete == 1;
    // game_over is tested again because running out of time above may have ended the level in this
    // same step.
    if ((t == LevelType::mission || t == LevelType::glass || t == LevelType::snake ||
         t == LevelType::hybrid_moves) &&
        game_over == 0) {
      // Finished missions win over spent moves: if the last move completes them, moves is 0 but
      // the countdown starts. While pause_score_animation is set neither branch applies, and the
      // check is repeated on the next step.
      if (!counting && missions_complete() && g.textbox == 0 && g.pause_score_animation == 0) {
        start_bonus_countdown(1500);
      } else if (!counting && moves <= 0 && !missions_complete() && g.textbox == 0) {
        end_level(g.TXT_LEVEL_COMPLETED_MOVES);
      }
    }
    if (t == LevelType::hybrid_timed && game_over == 0 && !counting && missions_complete() &&
        g.textbox == 0 && g.pause_score_animation == 0)
      start_bonus_countdown(1000);
    // The call to over comes last in the condition, so the board is scanned only in a bonus level
    // with no text box open.
    if (t == LevelType::bonus && game_over == 0 && g.textbox == 0 &&
        bonus_end.over(g, letters_created)) {
      game_over = 1;
      g.flow.events.announce(
          g, LevelEnded{g.current_level,
                        bonus_end.board_empty() ? LevelResult::board_emptied : LevelResult::stuck,
                        g.score, 0});
      g.text_button = 1;
      g.text_answer = AnswerCode::result;
      textbox_open(g, g.TXT_BONUS_LEVEL_RESULTS, textbox_ok,
                   bonus_end.board_empty() ? g.TXT_DESC_LEVEL_COMPLETED_LETTERS
                                           : bonus_letters_used_text(g));
      offer_level_review(g);
    }
  }
  if (++sync_animation > 71) sync_animation = 0;
}

void ctrl_level::describe(FieldSink& s) const {
  s.field("target_bronze", target_bronze);
  s.field("target_silver", target_silver);
  s.field("target_gold", target_gold);
  s.field("use_moves", use_moves);
  s.field("moves", moves);
  s.field("use_playtime", use_playtime);
  s.field("playtime", playtime);
  s.field("booster_chance", booster_chance);
  s.field("skulls", skulls);
  s.field("mission", std::vector<double>(mission.begin(), mission.end()));
  s.field("keys", std::vector<double>(keys.begin(), keys.end()));
  s.field("snake_list", std::vector<double>(snake_list.begin(), snake_list.end()));
  s.field("moves_used", moves_used);
  s.field("time_used", time_used);
  s.field("power_used", power_used);
  s.field("earned", earned);
  s.field("letters_created", letters_created);
  s.field("game_over", game_over);
  s.field("sound_counter", sound_counter);
  s.field("sync_animation", sync_animation);
  s.field("old_alarm", old_alarm);
  s.field("seeded_board", seeded_board);
  // Written as decimal text, which keeps every digit; a double holds all whole numbers exactly
  // only up to 2^53.
  s.field("board_seed", std::to_string(board_seed));
  s.field("column_refills", std::vector<double>(column_refills.begin(), column_refills.end()));
  s.field("best_word", best_word);
}

void build_room_level(Runtime& rt) {
  rt.create<ctrl_level>(0, 0);
  rt.create<obj_background>(0, 0);
  rt.create<obj_board_frame>(0, 0);
  rt.create<obj_board_cover>(0, 0);
  create_board(rt);
  rt.create<draw_score>(540, 150);
  rt.create<draw_level>(110, 200);
  // on_step and the clock alarm look this panel up to learn whether the bonus countdown is
  // running; without it no countdown would start.
  rt.create<draw_objective>(970, 200);
  rt.create<draw_info_free_mode>(540, 200);
  rt.create<draw_word>(540, 1268);
  rt.create<obj_drag_spell>(0, 0);
  rt.create<draw_word_score>(540, 700);
  rt.create<obj_button_clear>(300, 1410);
  rt.create<obj_button_confirm>(780, 1410);
  rt.create<obj_button_quit>(120, 1800);
  rt.create<obj_button_delete_highscore>(300, 1800);
  rt.create<obj_button_powers>(540, 1800);
  rt.create<obj_button_mission>(780, 1800);
  rt.create<obj_button_help>(960, 1800);
}
