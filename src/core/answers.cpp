// What each answer of the dialog box does, by text_answer: the result flow
// at the end of a level, level starts, quitting, deleting data.

#include <algorithm>

#include "core/global_controller.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "economy/bingo.h"
#include "economy/shop.h"
#include "levels/ctrl_level.h"
#include "levels/mission.h"
#include "levels/trophy.h"
#include "localisation/dictionary_download.h"
#include "modes/bonus_reward.h"
#include "persistence/delete_data.h"
#include "persistence/save.h"
#include "progress/achievements.h"
#include "progress/statistics.h"

namespace {

bool in_play(Game& g) { return g.rt.scene() == "room_level"; }
bool numbered_play(Game& g) {
  return in_play(g) && g.level_type != 5 && g.level_type != 6 && g.level_type != 7;
}
bool mission_type(int t) { return t == 2 || t == 3 || t == 4 || t == 8 || t == 9; }

int medal_for(const ctrl_level& c, int64_t score) {
  int medal = 0;
  if (score >= c.target_bronze) medal = 1;
  if (score >= c.target_silver) medal = 2;
  if (score >= c.target_gold) medal = 3;
  return medal;
}

bool all_missions_complete(Game& g, const ctrl_level& c) {
  for (obj_mission* m : missions_of(g, c))
    if (m->complete != 1) return false;
  return true;
}

void store_best(Game& g, const ctrl_level& c) {
  int level = g.current_level;
  if (level < 1 || level > 50) return;
  g.level_highscore[level] = g.score;
  g.level_moves[level] = c.moves_used;
  g.level_time[level] = c.time_used;
}

const std::string& success_text(Game& g) {
  switch (g.level_type) {
    case 0:
    case 1:
      return g.TXT_REACH_TARGET;
    case 3:
      return g.TXT_GLASS_COMPLETED_SUCCESS;
    case 4:
      return g.TXT_SNAKE_COMPLETED_SUCCESS;
    default:
      return g.TXT_MISSIONS_COMPLETED_SUCCESS;
  }
}

const std::string& failure_text(Game& g, bool missions_complete) {
  if (missions_complete) return g.TXT_REACH_TARGET_FAIL;
  switch (g.level_type) {
    case 3:
      return g.TXT_GLASS_COMPLETED_FAIL;
    case 4:
      return g.TXT_SNAKE_COMPLETED_FAIL;
    default:
      return g.TXT_MISSIONS_COMPLETED_FAIL;
  }
}

void show_bonus_reward(Game& g) {
  g.textbox = 1;
  play_sound(g, "sound_button_menu");
  g.rt.create<obj_all_or_nothing_reward>(540, 960);
  auto* close = g.rt.create<obj_button_close>(540, 1110);
  close->caption = g.TXT_OK;
}

// The first step of a result: passed or failed, and the dialog that says so.
void first_result_step(Game& g, ctrl_level& c, int medal, bool* complete) {
  if (g.level_type == 5) {
    show_bonus_reward(g);
    return;
  }
  play_sound(g, "sound_button_menu");
  bool passed = medal >= 1;
  if (mission_type(g.level_type)) {
    *complete = all_missions_complete(g, c);
    passed = passed && *complete;
  }
  if (passed) {
    bool better = medal > g.level_cleared[g.current_level];
    g.text_button = better ? 1 : 0;
    g.text_answer = better ? 1 : 2;
    g.show_earned_cash = 1;
    textbox_open(g, g.TXT_LEVEL_COMPLETED, textbox_ok, success_text(g));
  } else {
    g.text_button = 0;
    g.text_answer = 4;
    c.alarm[0] = 10;
    textbox_open(g, g.TXT_TRY_AGAIN, textbox_ok, failure_text(g, *complete));
  }
}

}  // namespace

void answer_ok(Game& g) {
  textbox_close(g);
  auto* c = g.rt.first<ctrl_level>();
  int medal = 0;
  bool complete = true;
  bool numbered = numbered_play(g) && c;
  if (numbered) medal = medal_for(*c, g.score);
  switch (g.text_answer) {
    case 0:
      if (in_play(g) && c) first_result_step(g, *c, medal, &complete);
      break;
    case 1:
      if (!in_play(g)) break;
      g.text_button = 1;
      g.text_answer = 4;
      if (medal >= 1) {
        if (g.rt.count<obj_trophy>() > 0) {
          return_to_level_select(g);
        } else {
          if (g.level_type == 0 || g.level_type == 1) play_sound(g, "sound_win");
          g.rt.create<obj_trophy>(540, 600, -300);
        }
      } else {
        return_to_level_select(g);
      }
      break;
    case 2:
      if (numbered && medal > 0 && complete && g.score > g.level_highscore[g.current_level]) {
        store_best(g, *c);
        g.text_answer = 4;
        g.text_button = 0;
        textbox_open(g, g.TXT_CONGRATULATIONS, textbox_ok, g.TXT_NEW_HIGH_SCORE);
      } else {
        return_to_level_select(g);
      }
      break;
    case 4:
      if (g.level_type == 6 || g.level_type == 7) {
        g.rt.goto_scene("room_mode");
        break;
      }
      if (numbered && medal > 0 && complete && g.score > g.level_highscore[g.current_level])
        store_best(g, *c);
      return_to_level_select(g);
      break;
    case 5:
      play_sound(g, "sound_button_menu");
      g.text_button = 1;
      g.text_answer = 6;
      textbox_open(g, g.TXT_FIRST_TICKET, textbox_ok, g.TXT_FIRST_TICKET_DESC_2);
      break;
    case 6:
      play_sound(g, "sound_button_menu");
      if (g.text_button == 1) {
        g.text_button = 0;
        g.text_answer = 7;
        textbox_open(g, g.TXT_FIRST_TICKET, textbox_ok,
                     g.TXT_NEXT_TICKET_POMBLE_POINTS_PART_1 + std::to_string(g.next_bonus_level) +
                         g.TXT_NEXT_TICKET_POMBLE_POINTS_PART_2);
      } else {
        play_sound(g, "sound_confirmation_positive");
      }
      break;
    case 7:
      play_sound(g, "sound_confirmation_positive");
      break;
    default:
      break;
  }
  if (numbered && complete && c->game_over == 1 && c->power_used == 0 && g.current_level >= 1 &&
      g.current_level <= 50) {
    g.level_no_power[g.current_level] = 1;
    update_statistics(g);
    update_achievements_level(g);
  }
  if (g.shop_help_screen == 1) {
    reopen_shop_panel(g);
    g.shop_help_screen = 0;
    play_sound(g, "sound_button_menu", 0.9);
  }
}

namespace {
void quit_question_yes(Game& g) {
  auto* c = g.rt.first<ctrl_level>();
  if (g.level_type == 6 || g.level_type == 7) {
    int64_t& best = g.level_type == 6 ? g.highscore_freemode : g.highscore_junior;
    if (g.score > best) {
      best = g.score;
      g.text_button = 0;
      g.text_answer = 4;
      play_sound(g, "sound_confirmation_positive");
      textbox_open(g, g.TXT_CONGRATULATIONS, textbox_ok, g.TXT_NEW_HIGH_SCORE_MODE);
    } else {
      play_sound(g, "sound_confirmation_negative");
      if (g.level_type == 6 && c && c->time_used > 180)
        return_to_level_select(g);
      else
        g.rt.goto_scene("room_mode");
    }
  } else if (g.level_type == 5) {
    play_sound(g, "sound_button_menu");
    if (c) c->game_over = 1;
    g.text_button = 1;
    g.text_answer = 0;
    textbox_open(g, g.TXT_BONUS_LEVEL_RESULTS, textbox_ok,
                 g.TXT_DESC_LEVEL_PARTIAL_LETTERS_PART_1 + std::to_string(g.score / 100) +
                     g.TXT_DESC_LEVEL_PARTIAL_LETTERS_PART_2);
  } else {
    play_sound(g, "sound_confirmation_negative");
    g.rt.goto_scene("room_select");
  }
}
}  // namespace

void answer_yes(Game& g) {
  textbox_close(g);
  const std::string& scene = g.rt.scene();
  switch (g.text_answer) {
    case 0:
      if (scene == "room_select" || scene == "room_mode") {
        play_sound(g, "sound_confirmation_positive");
        g.rt.goto_scene(g.level_select == -3 ? "room_junior" : "room_level");
      } else if (scene == "room_level" || scene == "room_junior") {
        quit_question_yes(g);
      } else if (scene == "room_settings" && g.text_button == 1) {
        play_sound(g, "sound_warning");
        g.text_button = 2;
        g.text_answer = 1;
        textbox_open(g, g.TXT_WARNING, textbox_yes_no, g.TXT_WARNING_DELETE);
      } else if (scene == "room_menu") {
        g.rt.end_game();
      } else if (scene == "room_collection") {
        confirm_bingo_word(g);
      }
      break;
    case 1:
      if (scene == "room_settings") {
        play_sound(g, "sound_confirmation_positive");
        g.text_answer = 0;
        delete_data(g);
        g.text_button = 0;
        textbox_open(g, g.TXT_DONE, textbox_ok, g.TXT_DONE_DELETE);
      } else if (scene == "room_collection") {
        refresh_bingo_word(g);
      }
      break;
    case 2:
      play_sound(g, "sound_confirmation_positive");
      if (g.level_type == 6) g.highscore_freemode = g.score;
      if (g.level_type == 7) g.highscore_junior = g.score;
      break;
    default:
      break;
  }
}

void answer_no(Game& g) {
  if (g.text_answer == answer_cancel_download) {
    textbox_close(g);
    cancel_dictionary_download(g);
    return;
  }
  if (g.rt.scene() == "room_select" && g.level_select == -1)
    play_sound(g, "sound_confirmation_negative");
  textbox_close(g);
}

void answer_close(Game& g) {
  textbox_close(g);
  bool bonus_play = g.rt.scene() == "room_level" && g.level_type == 5;
  if (bonus_play)
    play_sound(g, "sound_confirmation_positive");
  else if (g.rt.scene() != "room_level")
    play_sound(g, "sound_button_menu");
}
