/*
 * Gives save tests a temporary folder and environment changes that are undone with their objects,
 * and fills a game with known values to compare after a save and load. Many values depend on their
 * index, so a mix-up of neighbouring slots shows.
 */
#include "kit/save_fixture.h"

#include <cstdlib>

#include "economy/collectible.h"
#include "economy/rewards.h"
#include "platform/files/default_dir.h"
#include "progress/achievement.h"

TempDir::TempDir() : path_(make_temp_dir("glyphfall-save-")) {}
TempDir::~TempDir() { remove_tree(path_); }

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
  // Copied before the change, as setenv() may invalidate the pointer from getenv(). An empty old_
  // means the variable was not set, and the destructor then removes it.
  if (const char* old = std::getenv(name)) old_ = old;
  if (value)
    ::setenv(name, value->c_str(), 1);
  else
    ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    ::setenv(name_.c_str(), old_->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

void add_bingo_word(Game& g, int lang, const std::string& word) {
  auto* c = g.rt.create<obj_collectible>(0, -500);
  c->word = word;
  c->lang = lang;
  // Taken before the push, so pos equals the index of the word's id in the list.
  c->pos = static_cast<int>(g.bingo_list[lang].size());
  g.bingo_list[lang].push_back(c->id);
}

void set_every_saved_value(Game& g) {
  g.datetime = DateTime{2031, 7, 4, 18, 30, 5};
  g.language = 1;
  g.sound = 0;
  g.colour_blind = 1;
  g.cash = 1234567;
  g.next_bonus_level = 42;
  g.highscore_freemode = 77770;
  g.highscore_junior = 88880;
  g.current_level = -2;
  g.auto_login = 1;
  g.upload_highscore = 1;
  g.days_in_a_row = 5;
  g.tickets = 17;
  g.refresh_words = 1;
  g.number_of_levels = 50;
  // Levels count from 1, so slot 0 is left alone. Level 4 gets cleared 2, highscore 10400, moves
  // 14 and time 68.
  for (int i = 1; i <= max_levels; ++i) {
    g.level_cleared[i] = 1 + i % 3;
    g.level_highscore[i] = 10000 + 100 * i;
    g.level_moves[i] = 10 + i;
    g.level_time[i] = 60 + 2 * i;
    g.level_no_power[i] = 1;
  }
  for (int p = 0; p < max_power_kinds; ++p) {
    g.power_count[p] = 1 + 9 * p;
    g.power_unlocked[p] = 1;
  }
  g.trophy_points = 101;
  g.words_created = 5432;
  g.words_10_letters = 21;
  g.words_color = 321;
  g.no_power = 19;
  g.locks_unlocked = 64;
  g.allornothing = 6;
  g.completebingo = 2;
  for (int t = 0; t < 10; ++t) g.gold_by_type[t] = 30 + t;
  // Types 0 and 2 get tiers 4 and 0, types 1 and 3 get tier 0 twice: eight rewards in all.
  for (int type = 0; type < 4; ++type)
    for (int tier : {type == 1 || type == 3 ? 0 : 4, 0}) add_reward(g, type, tier);
  g.bingo_words = {12, 34};
  // In place of the start's draw: words of each language's own list, as a
  // load keeps only those.
  for (auto* c : g.rt.all<obj_collectible>()) g.rt.destroy(c, false);
  // The lists hold ids of the objects just destroyed, and clearing them makes the new positions
  // start at 0.
  g.bingo_list[0].clear();
  g.bingo_list[1].clear();
  for (const char* w : {"LIBRARY", "GUITAR", "PENGUIN"}) add_bingo_word(g, 0, w);
  for (const char* w : {"GITARIST", "SOMMERFUGL"}) add_bingo_word(g, 1, w);
  for (int i = 0; i < max_item_kinds; ++i) g.inventory[i] = 1 + i % 9;
  for (auto* a : g.rt.all<obj_achievement>()) a->ach = 1 + a->pos % 3;
  g.tutorial.fill(1);
  // Every daily slot counted, the run ending a month after the kit's clock
  // (a clock may lag that far), the streak longer than the slots reach.
  constexpr int last_day = 20480;  // 2026-01-27
  // Consecutive days, as many as there are slots, fill each slot exactly once through the modulo.
  // The last day scores 1013, since 20480 % 97 is 13.
  for (int day = last_day - max_daily_slots + 1; day <= last_day; ++day) {
    g.daily_day[day % max_daily_slots] = day;
    g.daily_score[day % max_daily_slots] = 1000 + day % 97;
    g.daily_play[day % max_daily_slots] = 1;
  }
  g.daily_last_day = last_day;
  g.daily_streak = 40;
  // Kept above the current streak, as a longest run cannot be shorter than it.
  g.daily_longest = 55;
}
