/*
 * Keeps the player's totals up to date. Word and lock counters grow by one with each event, while
 * medals, trophy points and no-power levels are rebuilt from the per-level records, so running the
 * update twice never counts a level twice.
 */
#include "progress/statistics.h"

#include "core/game.h"
#include "levels/level_table.h"

void update_statistics(Game& g) {
  trace_call(g, "update_statistics");
  g.bronze_medals = g.silver_medals = g.gold_medals = 0;
  g.trophy_points = 0;
  g.no_power = 0;
  g.gold_by_type.fill(0);
  for (int i = 1; i <= max_levels; ++i) {
    int medal = static_cast<int>(g.level_cleared[i]);
    if (medal == 1) ++g.bronze_medals;
    if (medal == 2) ++g.silver_medals;
    if (medal == 3) ++g.gold_medals;
    int type = get_level_type(i);
    if (medal == 3 && type != LevelType::moves) ++g.gold_by_type[type];
    if (g.level_no_power[i] == 1) ++g.no_power;
    // The medal's number is also its points: one gold and one bronze level give 3 + 1 = 4.
    g.trophy_points += medal;
  }
}

void count_word_statistics(Game& game, const WordAccepted& word) {
  ++game.words_created;
  // Colour 0 is a real colour, so only a negative value is left out.
  if (word.colour >= 0) ++game.words_color;
  if (word.letters >= 10) ++game.words_10_letters;
}

void count_key_statistics(Game& game, const KeyUsed&) { ++game.locks_unlocked; }

void count_level_statistics(Game& game, const LevelEnded& ended) {
  // Only an emptied board counts as played to the end; a board left with
  // letters that spell nothing does not.
  if (ended.result == LevelResult::board_emptied) ++game.allornothing;
  update_statistics(game);
}
void count_level_statistics(Game& game, const LevelPlayedWithoutPowers&) {
  update_statistics(game);
}
