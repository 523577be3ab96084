#include "persistence/delete_data.h"

#include "core/game.h"
#include "economy/bingo.h"
#include "economy/reward.h"
#include "persistence/save_map.h"
#include "progress/achievement.h"

void delete_data(Game& g) {
  trace_call(g, "delete_data");
  // 1. The settings-style save of older builds.
  if (g.plat.files.exists("savedata.ini")) g.plat.files.remove("savedata.ini");

  // 2. Run, economy and statistics.
  g.current_level = 1;
  g.number_of_levels = max_levels;
  g.datetime = g.plat.clock->now();
  g.cash = 0;
  g.max_cash = 9999999;
  g.next_bonus_level = 15;
  g.highscore_freemode = 0;
  g.highscore_junior = 0;
  g.auto_login = 0;
  g.upload_highscore = 0;
  g.days_in_a_row = 0;
  g.tickets = 0;
  g.refresh_words = 0;
  g.trophy_points = 0;
  g.words_created = 0;
  g.words_10_letters = 0;
  g.words_color = 0;
  g.no_power = 0;
  g.locks_unlocked = 0;
  g.allornothing = 0;
  g.completebingo = 0;
  for (int t : gold_level_types) g.gold_by_type[t] = 0;

  // 3. Levels and the level list.
  for (int i = 1; i <= max_levels; ++i) {
    g.level_cleared[i] = 0;
    g.level_highscore[i] = 0;
    g.level_moves[i] = 0;
    g.level_time[i] = 0;
    g.level_no_power[i] = 0;
  }
  g.bronze_medals = g.silver_medals = g.gold_medals = 0;
  g.level_select = 0;
  g.target_scroll = g.current_scroll = 0;

  // 4. Powers: none in stock, all locked.
  g.power_count.fill(0);
  g.power_unlocked.fill(0);

  // 5. Bingo: a fresh draw of words.
  g.bingo_words.fill(0);
  initialize_bingo(g);

  // 6. Collectible letters and tutorials.
  g.number_of_items = max_item_kinds;
  g.inventory.fill(0);
  g.tutorial.fill(0);

  // 7. Rewards and achievements.
  for (Instance* i : g.rt.live_instances())
    if (dynamic_cast<obj_reward*>(i)) g.rt.destroy(i);
  g.rewards_list.clear();
  for (Instance* i : g.rt.live_instances())
    if (auto* a = dynamic_cast<obj_achievement*>(i)) {
      a->ach = -1;
      a->count = 0;
    }
}
