#pragma once
// The game-wide variables, each under its own name, with its start value.
// Per-level arrays run 1-50 (index 0 carries nothing); other arrays start at
// 0. Flags are 0 or 1; -1 stands for none where a comment says so. The saved
// ones are declared by their rows in core/saved_values.h.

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
#include "core/saved_values.h"
#include "core/word_list.h"

struct Globals {
  // Everything the save keeps, declared by its row in core/saved_values.h:
  // settings, progress, statistics, stocks and the per-level records.
#define GLYPHFALL_DECLARE_NUMBER(type, field, key, start, allowed, on_delete) type field = start;
#define GLYPHFALL_DECLARE_LIST(type, field, size, key, indices, allowed, on_delete) \
  std::array<type, size> field{};
  GLYPHFALL_SAVED_NUMBERS(GLYPHFALL_DECLARE_NUMBER)
  GLYPHFALL_SAVED_LISTS(GLYPHFALL_DECLARE_LIST)
#undef GLYPHFALL_DECLARE_NUMBER
#undef GLYPHFALL_DECLARE_LIST

  // Run, settings and services.
  DateTime datetime;
  std::string tocklestring;
  int language = 0;
  // The player's language while this run plays in English because that
  // language's archive could not be read; the save keeps it. -1: none.
  int kept_language = -1;
  int loading = 0;
  int downloading = 0;
  int64_t download = 0;
  int pause_no_internet = 0;
  std::string ads = "noads";
  std::string ad_banner_id;  // the advert unit of the banner in use

  // Progress (counted from the saved medals at every start).
  int bronze_medals = 0, silver_medals = 0, gold_medals = 0;

  // Economy and collection.
  int64_t max_cash = max_cash_held;
  int max_powers = max_power_stock;
  int max_used_powers = 10;
  std::vector<InstanceId> rewards_list;
  std::array<std::vector<InstanceId>, max_languages> bingo_list;
  int shop = 0;
  int shop_help_screen = 0;
  int shop_last_type = 0;
  int shop_last_color = 0;
  int show_earned_cash = 0;

  // Current level and play.
  int level_select = 0;
  // The day whose daily puzzle is chosen (days since 1970), and 1 when it is
  // played as practice.
  int daily_play_day = 0;
  int daily_practice = 0;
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
