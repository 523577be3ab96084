#include "persistence/save_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/game.h"
#include "economy/bingo.h"
#include "economy/collectible.h"
#include "economy/reward.h"
#include "economy/rewards.h"
#include "modes/daily_day.h"
#include "modes/daily_history.h"
#include "progress/achievement.h"

namespace {
constexpr int max_reward_tier = 4;

std::string key_of(const char* prefix, int i) { return prefix + std::to_string(i); }

// A saved number as a whole number within low ... high: a value that is not
// finite gives the default, one beyond either end the nearer end.
template <class T>
T whole(const SaveMap& map, const std::string& key, T fallback, T low, T high) {
  double v = map_find_value_default(map, key, static_cast<double>(fallback));
  return static_cast<T>(held_to(range(static_cast<double>(low), static_cast<double>(high)), v,
                                static_cast<double>(fallback)));
}

// One of the values the game knows; any other value, which no build writes,
// gives the default rather than the nearest one.
int choice(const SaveMap& map, const std::string& key, int fallback, bool (*known)(int)) {
  return static_cast<int>(
      held_to(one_of(known), map_find_value_default(map, key, fallback), fallback));
}

// Every live record of a kind, active or not.
template <class T>
std::vector<T*> records(const Runtime& rt) {
  std::vector<T*> out;
  for (Instance* i : rt.live_instances())
    if (auto* t = dynamic_cast<T*>(i)) out.push_back(t);
  return out;
}

template <class T>
std::vector<T*> listed(const Runtime& rt, const std::vector<InstanceId>& list) {
  std::vector<T*> out;
  for (InstanceId id : list)
    if (auto* t = rt.find_as<T>(id)) out.push_back(t);
  return out;
}

template <class T>
void save_list(SaveMap& m, const SavedList& row, std::span<T> entries) {
  if (entries.empty()) return;  // the row's entries are of the other width
  for (int i : saved_indices(row.indices, row.size))
    m.set(key_of(row.key, i), static_cast<double>(entries[i]));
}

template <class T>
void load_list(const SaveMap& m, const SavedList& row, std::span<T> entries) {
  if (entries.empty()) return;  // the row's entries are of the other width
  for (int i : saved_indices(row.indices, row.size))
    entries[i] = static_cast<T>(
        held_to(row.allowed, map_find_value_default(m, key_of(row.key, i), 0.0), 0.0));
}

void save_numbers(Game& g, SaveMap& m) {
  for (const SavedNumber& row : saved_numbers())
    m.set(row.key, row.int_field ? static_cast<double>(g.*row.int_field)
                                 : static_cast<double>(g.*row.wide_field));
  for (const SavedList& row : saved_lists()) {
    save_list(m, row, row.ints(g));
    save_list(m, row, row.wides(g));
  }
}

// A number as loading reads it: held to its row's bounds, the row's start
// when absent.
double read_number(const SaveMap& m, const SavedNumber& row) {
  return held_to(row.allowed, map_find_value_default(m, row.key, row.start), row.start);
}

void load_numbers(Game& g, const SaveMap& m) {
  for (const SavedNumber& row : saved_numbers()) {
    if (!row.allowed.read) continue;
    double v = read_number(m, row);
    if (row.int_field) g.*row.int_field = static_cast<int>(v);
    if (row.wide_field) g.*row.wide_field = static_cast<int64_t>(v);
  }
  for (const SavedList& row : saved_lists()) {
    load_list(m, row, row.ints(g));
    load_list(m, row, row.wides(g));
  }
}

// What the save keeps besides the plain numbers: one row each, with how it
// is written, read back and reset by delete-data (null: kept).
struct SavedRecord {
  const char* what;
  void (*save)(Game&, SaveMap&);
  void (*load)(Game&, const SaveMap&, bool with_language);
  void (*reset)(Game&);
  size_t fixed_keys;
};

void save_date(Game& g, SaveMap& m) { m.set("DateTime", datetime_to_string(g.datetime)); }
void load_date(Game& g, const SaveMap& m, bool) {
  if (const std::string* date = m.find_text("DateTime"))
    g.datetime = string_to_datetime(*date);
  else
    g.datetime = g.plat.clock->now();
}
void reset_date(Game& g) { g.datetime = g.plat.clock->now(); }

// The player's language, even while this run plays in English.
void save_language(Game& g, SaveMap& m) {
  m.set("Language", g.kept_language >= 0 ? g.kept_language : g.language);
}
void load_language(Game& g, const SaveMap& m, bool with_language) {
  if (with_language) g.language = choice(m, "Language", 0, is_known_language);
}

void save_rewards(Game& g, SaveMap& m) {
  auto rewards = listed<obj_reward>(g.rt, g.rewards_list);
  m.set("NumRewards", static_cast<double>(rewards.size()));
  for (size_t i = 0; i < rewards.size(); ++i) {
    m.set(key_of("Type_", static_cast<int>(i)), rewards[i]->type);
    m.set(key_of("Tier_", static_cast<int>(i)), rewards[i]->tier);
  }
}
void load_rewards(Game& g, const SaveMap& m, bool) {
  int rewards = whole(m, "NumRewards", 0, 0, max_rewards);
  for (int i = 0; i < rewards; ++i) {
    auto* r = g.rt.create<obj_reward>(0, -500);
    r->type = choice(m, key_of("Type_", i), reward_type_prize_box, [](int v) {
      return v >= reward_type_prize_box && v <= reward_type_bingo_box;
    });
    // Mystery and bingo boxes have no tiers.
    bool tiered = r->type == reward_type_prize_box || r->type == reward_type_daily_bonus;
    r->tier = whole(m, key_of("Tier_", i), 0, 0, tiered ? max_reward_tier : 0);
    r->pos = i;
    g.rewards_list.push_back(r->id);
  }
}
void reset_rewards(Game& g) {
  for (Instance* i : g.rt.live_instances())
    if (dynamic_cast<obj_reward*>(i)) g.rt.destroy(i);
  g.rewards_list.clear();
}

void save_bingo(Game& g, SaveMap& m) {
  for (int j = 0; j < max_languages; ++j) {
    auto words = listed<obj_collectible>(g.rt, g.bingo_list[j]);
    m.set(key_of("NumBingo_", j), static_cast<double>(words.size()));
    std::string prefix = "Bingo_" + std::to_string(j) + "_";
    for (size_t i = 0; i < words.size(); ++i) m.set(prefix + std::to_string(i), words[i]->word);
  }
}
void load_bingo(Game& g, const SaveMap& m, bool) {
  for (int j = 0; j < max_languages; ++j) {
    int words = whole(m, key_of("NumBingo_", j), 0, 0, max_bingo_words);
    std::string prefix = "Bingo_" + std::to_string(j) + "_";
    for (int i = 0; i < words; ++i) {
      auto* c = g.rt.create<obj_collectible>(0, -500);
      c->word = map_find_value_default(m, prefix + std::to_string(i), std::string());
      c->pos = i;
      c->lang = j;
      g.bingo_list[j].push_back(c->id);
    }
    repair_bingo_list(g, j);
  }
}
// A fresh draw of words.
void reset_bingo(Game& g) { initialize_bingo(g); }

// Every achievement key is written; a record that does not exist (yet)
// stands as locked.
void save_achievements(Game& g, SaveMap& m) {
  std::array<int, max_achievement_kinds> ach;
  ach.fill(-1);
  for (auto* a : records<obj_achievement>(g.rt))
    if (a->pos >= 0 && a->pos < max_achievement_kinds) ach[a->pos] = a->ach;
  for (int i = 0; i < max_achievement_kinds; ++i) m.set(key_of("Ach_", i), ach[i]);
}
void load_achievements(Game& g, const SaveMap& m, bool) {
  for (auto* a : records<obj_achievement>(g.rt))
    a->ach = whole(m, key_of("Ach_", a->pos), -1, -1, static_cast<int>(a->tier.size()) - 1);
}
void reset_achievements(Game& g) {
  for (Instance* i : g.rt.live_instances())
    if (auto* a = dynamic_cast<obj_achievement*>(i)) {
      a->ach = -1;
      a->count = 0;
    }
}

// In the order a load needs: the date before the bingo draw that uses it.
constexpr SavedRecord saved_records[] = {
    {"the date of the last play", save_date, load_date, reset_date, 1},
    {"the language", save_language, load_language, nullptr, 1},
    {"the reward boxes", save_rewards, load_rewards, reset_rewards, 1},
    {"the open bingo words", save_bingo, load_bingo, reset_bingo, max_languages},
    {"the achievements", save_achievements, load_achievements, reset_achievements,
     max_achievement_kinds},
};

// The keys of every save, before the two per reward and one per bingo word.
size_t fixed_save_keys() {
  size_t n = saved_numbers().size();
  for (const SavedList& row : saved_lists()) n += saved_indices(row.indices, row.size).size();
  for (const SavedRecord& r : saved_records) n += r.fixed_keys;
  return n;
}

void load(Game& g, const SaveMap& m, bool with_language) {
  Runtime& rt = g.rt;
  for (auto* r : records<obj_reward>(rt)) rt.destroy(r);
  for (auto* c : records<obj_collectible>(rt)) rt.destroy(c);
  g.rewards_list.clear();
  g.bingo_list[0].clear();
  g.bingo_list[1].clear();

  // The game's own counts, not the map's "Num..." keys, decide which
  // indices are read.
  load_numbers(g, m);
  for (const SavedRecord& r : saved_records) r.load(g, m, with_language);
  hold_daily_history(g, today_day(g));
}
}  // namespace

double map_find_value_default(const SaveMap& map, const std::string& key, double fallback) {
  const double* v = map.find_number(key);
  return v ? *v : fallback;
}

std::string map_find_value_default(const SaveMap& map, const std::string& key,
                                   const std::string& fallback) {
  const std::string* v = map.find_text(key);
  return v ? *v : fallback;
}

double saved_number(const SaveMap& m, const std::string& key) {
  for (const SavedNumber& row : saved_numbers())
    if (key == row.key) return read_number(m, row);
  return 0;
}

SaveMap save_build_map(Game& g) {
  static const size_t fixed_keys = fixed_save_keys();
  SaveMap m;
  m.reserve(fixed_keys + 2 * g.rewards_list.size() + g.bingo_list[0].size() +
            g.bingo_list[1].size());
  save_numbers(g, m);
  for (const SavedRecord& r : saved_records) r.save(g, m);
  return m;
}

void reset_saved_progress(Game& g) {
  reset_saved_values(g, true);
  for (const SavedRecord& r : saved_records)
    if (r.reset) r.reset(g);
}

void load_from_map(Game& game, const SaveMap& map) { load(game, map, true); }
void load_from_map_no_lang(Game& game, const SaveMap& map) { load(game, map, false); }
