#include "game/start_up.h"

#include "core/game.h"
#include "core/textbox.h"
#include "economy/bingo.h"
#include "economy/rewards.h"
#include "persistence/save.h"
#include "progress/achievements.h"
#include "progress/statistics.h"
#include "ui/fonts.h"
#include "core/language_code.h"
#include "localisation/open_dictionary.h"
#include "localisation/update_language.h"

namespace {
constexpr const char* page_marker = "51ea29.4e4185.28571f.2d99db.80265.1bb85e.1c3b23";

// 1-2: the generator, today's date and the time page's marker.
void seed_and_date(Game& g) {
  g.seed_random();
  g.datetime = g.plat.clock->now();
  g.tocklestring = page_marker;
}

// 3: every variable at its start value, the lists new, the bingo words drawn.
void start_values(Game& g) {
  g.reset_to_start_values();
  g.bingo_list[0].clear();
  g.bingo_list[1].clear();
  initialize_bingo(g);
  g.rewards_list.clear();
  g.ach_queue.clear();
}

// 6-7: the texts and the word list of the saved language.
void language(Game& g) {
  std::string code = language_code(g.language);
  update_language(g, code);
  start_dictionary_open(g, code);
}

// 9-10: what the saved records add up to.
void recompute_progress(Game& g) {
  update_statistics(g);
  update_achievements_stats(g);
  update_achievements_word(g);
  update_achievements_other(g);
  update_achievements_level(g);
}
}  // namespace

void add_start_up_steps(GameFlow& flow) {
  flow.start_up = {
      seed_and_date,         // 1-2
      start_values,          // 3
      init_achievements,     // 4
      secure_load,           // 5
      language,              // 6-7
      update_rewards_list,   // 8
      recompute_progress,    // 9-10
      load_interface_fonts,  // 11; step 12, the menu's buttons, is the main menu's own
      show_start_up_notice,  // what the start could not do, over the first screen
  };
}
