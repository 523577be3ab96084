#pragma once
// The game-wide variables, each under its own name, with its start value.
// Per-level arrays run 1-50 (index 0 carries nothing); other arrays start at
// 0. Flags are 0 or 1; -1 stands for none where a comment says so.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/device/clock.h"
#include "platform/gfx/fonts.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/instance.h"
#include "core/definition_list.h"
#include "core/level_types.h"
#include "core/word_list.h"

constexpr int max_levels = 50;
constexpr int max_power_kinds = 10;
constexpr int max_item_kinds = 130;
constexpr int max_tutorial_kinds = 21;
constexpr int max_languages = 2;
// Bonus-level tickets a player can hold.
constexpr int max_tickets = 99;

template <size_t N>
using LevelArray = std::array<int64_t, N + 1>;  // index 0 unused

struct Globals {
  // Run, settings and services.
  DateTime datetime;
  std::string tocklestring;
  int sound = 1;
  // 1: tiles and every tile colour use the colour-blind palette and marks.
  int colour_blind = 0;
  int language = 0;
  // The player's language while this run plays in English because that
  // language's archive could not be read; the save keeps it. -1: none.
  int kept_language = -1;
  int loading = 0;
  int downloading = 0;
  int64_t download = 0;
  int auto_login = 0;
  int upload_highscore = 0;
  int pause_no_internet = 0;
  std::string ads = "noads";
  std::string ad_banner_id;  // the advert unit of the banner in use

  // Progress.
  int number_of_levels = max_levels;
  int current_level = 1;
  LevelArray<max_levels> level_cleared{};
  LevelArray<max_levels> level_highscore{};
  LevelArray<max_levels> level_moves{};
  LevelArray<max_levels> level_time{};
  LevelArray<max_levels> level_no_power{};
  int64_t highscore_freemode = 0;
  int64_t highscore_junior = 0;
  int bronze_medals = 0, silver_medals = 0, gold_medals = 0;
  int trophy_points = 0;
  // Gold medals by level type; the moves levels and the extra modes have none.
  std::array<int, LevelType::count> gold_by_type{};
  int no_power = 0;
  int64_t words_created = 0;
  int64_t words_10_letters = 0;
  int64_t words_color = 0;
  int64_t locks_unlocked = 0;
  int64_t allornothing = 0;
  int64_t completebingo = 0;
  int next_bonus_level = 15;
  int tickets = 0;
  int days_in_a_row = 0;
  int refresh_words = 0;
  int number_of_tutorials = max_tutorial_kinds;
  std::array<int, max_tutorial_kinds> tutorial{};

  // Economy and collection.
  int64_t cash = 0;
  int64_t max_cash = 9999999;
  int number_of_powers = max_power_kinds;
  std::array<int, max_power_kinds> power_count{};
  std::array<int, max_power_kinds> power_unlocked{};
  int max_powers = 99;
  int max_used_powers = 10;
  int number_of_items = max_item_kinds;
  std::array<int, max_item_kinds> inventory{};
  std::vector<InstanceId> rewards_list;
  std::array<int, max_languages> bingo_words{};
  std::array<std::vector<InstanceId>, max_languages> bingo_list;
  int shop = 0;
  int shop_help_screen = 0;
  int shop_last_type = 0;
  int shop_last_color = 0;
  int show_earned_cash = 0;

  // Current level and play.
  int level_select = 0;
  int level_type = LevelType::moves;
  int theme = 0;
  int created_letters = 0;
  int color_bonus = 0;
  std::array<int, 5> letters_color{};  // letters_color_0 ... letters_color_4
  int power_menu = 0;
  int equip = 0;
  int power_select = -1;  // -1: none
  int color_select = -1;  // -1: none
  int time_stop = 0;
  double start_time = 0;
  int pause_tutorial = 0;
  int level_check = 0;

  // The word in progress (set at every level start).
  std::string word;
  std::vector<InstanceId> word_stack;
  int tapped_letters = 0;
  int confirm = 0;
  int64_t score = 0;

  // Dialog box and lists.
  int textbox = 0;
  int pause_score_animation = 0;
  int text_button = 0;
  int text_answer = 0;
  double target_scroll = 0, current_scroll = 0;
  int swiping = 0;
  std::deque<InstanceId> ach_queue;

  // Word list of the current language.
  Dictionary dictionary;
  // Definitions of the words of `definitions_code`, read when first asked.
  DefinitionList definitions;
  DefinitionsState definitions_state = DefinitionsState::not_read;
  std::string definitions_code;

  // Fonts.
  FontId font_orator_30 = no_font, font_orator_40 = no_font, font_orator_45 = no_font,
         font_orator_60 = no_font;
  FontId font_arial_30 = no_font, font_arial_45 = no_font;

  // Gives every variable above its start value (start-up step 3, and the
  // reset of all progress). Lists are emptied; fonts and the dictionary stay.
  void reset_to_start_values();
  void describe(FieldSink& sink) const;
};
