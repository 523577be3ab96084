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
#include "levels/level_table.h"
#include "progress/achievement.h"

namespace {
// The keys of every save, before the two per reward and one per bingo word.
constexpr size_t fixed_save_keys = 474;

// Every saved value is held to what the game itself can write, so a damaged
// or hostile copy (the cloud one as much as save.dat) cannot hang, overflow
// or slow the game.
//
// Counts the game only adds to (scores, moves, seconds, statistics, letter
// stocks, completed words): far beyond any play, yet far enough below
// 2^31 - 1 that the game may add to one, or add two, without overflow.
constexpr int64_t max_saved_count = 1'000'000'000;
constexpr int medal_gold = 3;
constexpr int max_reward_tier = 4;
constexpr int max_days_in_a_row = 7;
// A ticket is given each 15 trophy points, so the next one is due at most
// 15 above the 150 points of all gold medals.
constexpr int first_bonus_level = 15;
constexpr int last_bonus_level = 3 * max_levels + 15;

std::string key_of(const char* prefix, int i) { return prefix + std::to_string(i); }

// A saved number as a whole number within low ... high: a value that is not
// finite gives the default, one beyond either end the nearer end.
template <class T>
T whole(const SaveMap& map, const std::string& key, T fallback, T low, T high) {
  double v = map_find_value_default(map, key, static_cast<double>(fallback));
  if (!std::isfinite(v)) return fallback;
  return static_cast<T>(
      std::trunc(std::clamp(v, static_cast<double>(low), static_cast<double>(high))));
}

// A flag: 0 or 1.
int flag(const SaveMap& map, const std::string& key, int fallback) {
  return whole(map, key, fallback, 0, 1);
}

// One of the values the game knows (a language, a level); any other value,
// which no build writes, gives the default rather than the nearest one.
int choice(const SaveMap& map, const std::string& key, int fallback, bool (*known)(int)) {
  int v =
      whole(map, key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return known(v) ? v : fallback;
}

template <class Arr>
void load_array(const SaveMap& map, const char* prefix, int from, int to, Arr& out,
                typename Arr::value_type high) {
  using T = typename Arr::value_type;
  for (int i = from; i <= to; ++i) out[i] = whole<T>(map, key_of(prefix, i), T{0}, T{0}, high);
}

template <class Arr>
void save_array(SaveMap& map, const char* prefix, int from, int to, const Arr& values) {
  for (int i = from; i <= to; ++i) map.set(key_of(prefix, i), static_cast<double>(values[i]));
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

void load(Game& g, const SaveMap& m, bool with_language) {
  Runtime& rt = g.rt;
  for (auto* r : records<obj_reward>(rt)) rt.destroy(r);
  for (auto* c : records<obj_collectible>(rt)) rt.destroy(c);
  g.rewards_list.clear();
  g.bingo_list[0].clear();
  g.bingo_list[1].clear();

  if (const std::string* date = m.find_text("DateTime"))
    g.datetime = string_to_datetime(*date);
  else
    g.datetime = g.plat.clock->now();
  if (with_language)
    g.language = choice(m, "Language", 0, [](int v) { return v >= 0 && v < max_languages; });
  g.sound = flag(m, "Sound", 1);
  g.colour_blind = flag(m, "ColourBlind", 0);
  g.cash = whole<int64_t>(m, "Cash", 0, 0, g.max_cash);
  g.next_bonus_level =
      whole(m, "NextBonus", first_bonus_level, first_bonus_level, last_bonus_level);
  g.highscore_freemode = whole<int64_t>(m, "ScoreFreeMode", 0, 0, max_saved_count);
  g.highscore_junior = whole<int64_t>(m, "ScoreJunior", 0, 0, max_saved_count);
  g.current_level = choice(m, "CurrentLevel", 1, [](int v) {
    return (v >= 1 && v <= max_levels) || (v >= junior_mode && v <= bonus_level);
  });
  g.auto_login = flag(m, "AutoLogin", 0);
  g.upload_highscore = flag(m, "UploadHighscore", 0);
  g.days_in_a_row = whole(m, "DaysInARow", 0, 0, max_days_in_a_row);
  g.tickets = whole(m, "Tickets", 0, 0, max_tickets);
  // One refresh per daily bonus.
  g.refresh_words = flag(m, "RefreshWords", 0);

  // The game's own counts, not the map's "Num..." keys, decide which
  // indices are read.
  load_array(m, "Trophy_", 1, max_levels, g.level_cleared, medal_gold);
  load_array(m, "Score_", 1, max_levels, g.level_highscore, max_saved_count);
  load_array(m, "Moves_", 1, max_levels, g.level_moves, max_saved_count);
  load_array(m, "Time_", 1, max_levels, g.level_time, max_saved_count);
  load_array(m, "NoPower_", 1, max_levels, g.level_no_power, 1);
  load_array(m, "Power_", 0, max_power_kinds - 1, g.power_count, g.max_powers);
  load_array(m, "PowerUnlocked_", 0, max_power_kinds - 1, g.power_unlocked, 1);

  g.trophy_points = whole(m, "TrophyPoints", 0, 0, medal_gold * max_levels);
  g.words_created = whole<int64_t>(m, "WordsCreated", 0, 0, max_saved_count);
  g.words_10_letters = whole<int64_t>(m, "Words10Letters", 0, 0, max_saved_count);
  g.words_color = whole<int64_t>(m, "ColorBonus", 0, 0, max_saved_count);
  g.no_power = whole(m, "WordsNoPower", 0, 0, max_levels);
  g.locks_unlocked = whole<int64_t>(m, "LocksUnlocked", 0, 0, max_saved_count);
  g.allornothing = whole<int64_t>(m, "AllOrNothing", 0, 0, max_saved_count);
  g.completebingo = whole<int64_t>(m, "CompleteBingo", 0, 0, max_saved_count);
  for (int t : gold_level_types)
    g.gold_by_type[t] = whole(m, key_of("GoldByType_", t), 0, 0, max_levels);

  int rewards = whole(m, "NumRewards", 0, 0, max_rewards);
  for (int i = 0; i < rewards; ++i) {
    auto* r = rt.create<obj_reward>(0, -500);
    r->type = choice(m, key_of("Type_", i), reward_type_prize_box, [](int v) {
      return v >= reward_type_prize_box && v <= reward_type_bingo_box;
    });
    // Mystery and bingo boxes have no tiers.
    bool tiered = r->type == reward_type_prize_box || r->type == reward_type_daily_bonus;
    r->tier = whole(m, key_of("Tier_", i), 0, 0, tiered ? max_reward_tier : 0);
    r->pos = i;
    g.rewards_list.push_back(r->id);
  }
  for (int j = 0; j < max_languages; ++j) {
    g.bingo_words[j] = whole(m, key_of("BingoWords_", j), 0, 0, static_cast<int>(max_saved_count));
    int words = whole(m, key_of("NumBingo_", j), 0, 0, max_bingo_words);
    std::string prefix = "Bingo_" + std::to_string(j) + "_";
    for (int i = 0; i < words; ++i) {
      auto* c = rt.create<obj_collectible>(0, -500);
      c->word = map_find_value_default(m, prefix + std::to_string(i), std::string());
      c->pos = i;
      c->lang = j;
      g.bingo_list[j].push_back(c->id);
    }
    repair_bingo_list(g, j);
  }

  load_array(m, "Item_", 0, max_item_kinds - 1, g.inventory, static_cast<int>(max_saved_count));
  for (auto* a : records<obj_achievement>(rt))
    a->ach = whole(m, key_of("Ach_", a->pos), -1, -1, static_cast<int>(a->tier.size()) - 1);
  load_array(m, "Tutorial_", 0, max_tutorial_kinds - 1, g.tutorial, 1);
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

SaveMap save_build_map(Game& g) {
  SaveMap m;
  m.reserve(fixed_save_keys + 2 * g.rewards_list.size() + g.bingo_list[0].size() +
            g.bingo_list[1].size());
  m.set("DateTime", datetime_to_string(g.datetime));
  m.set("Language", g.kept_language >= 0 ? g.kept_language : g.language);
  m.set("Sound", g.sound);
  m.set("ColourBlind", g.colour_blind);
  m.set("Cash", static_cast<double>(g.cash));
  m.set("NextBonus", g.next_bonus_level);
  m.set("ScoreFreeMode", static_cast<double>(g.highscore_freemode));
  m.set("ScoreJunior", static_cast<double>(g.highscore_junior));
  m.set("CurrentLevel", g.current_level);
  m.set("AutoLogin", g.auto_login);
  m.set("UploadHighscore", g.upload_highscore);
  m.set("DaysInARow", g.days_in_a_row);
  m.set("Tickets", g.tickets);
  m.set("RefreshWords", g.refresh_words);

  m.set("NumLevels", g.number_of_levels);
  save_array(m, "Trophy_", 1, max_levels, g.level_cleared);
  save_array(m, "Score_", 1, max_levels, g.level_highscore);
  save_array(m, "Moves_", 1, max_levels, g.level_moves);
  save_array(m, "Time_", 1, max_levels, g.level_time);
  save_array(m, "NoPower_", 1, max_levels, g.level_no_power);
  m.set("NumPowers", g.number_of_powers);
  save_array(m, "Power_", 0, max_power_kinds - 1, g.power_count);
  save_array(m, "PowerUnlocked_", 0, max_power_kinds - 1, g.power_unlocked);

  m.set("TrophyPoints", g.trophy_points);
  m.set("WordsCreated", static_cast<double>(g.words_created));
  m.set("Words10Letters", static_cast<double>(g.words_10_letters));
  m.set("ColorBonus", static_cast<double>(g.words_color));
  m.set("WordsNoPower", g.no_power);
  m.set("LocksUnlocked", static_cast<double>(g.locks_unlocked));
  m.set("AllOrNothing", static_cast<double>(g.allornothing));
  m.set("CompleteBingo", static_cast<double>(g.completebingo));
  for (int t : gold_level_types) m.set(key_of("GoldByType_", t), g.gold_by_type[t]);

  auto rewards = listed<obj_reward>(g.rt, g.rewards_list);
  m.set("NumRewards", static_cast<double>(rewards.size()));
  for (size_t i = 0; i < rewards.size(); ++i) {
    m.set(key_of("Type_", static_cast<int>(i)), rewards[i]->type);
    m.set(key_of("Tier_", static_cast<int>(i)), rewards[i]->tier);
  }
  for (int j = 0; j < max_languages; ++j) {
    auto words = listed<obj_collectible>(g.rt, g.bingo_list[j]);
    m.set(key_of("NumBingo_", j), static_cast<double>(words.size()));
    m.set(key_of("BingoWords_", j), g.bingo_words[j]);
    std::string prefix = "Bingo_" + std::to_string(j) + "_";
    for (size_t i = 0; i < words.size(); ++i) m.set(prefix + std::to_string(i), words[i]->word);
  }

  m.set("NumItems", g.number_of_items);
  save_array(m, "Item_", 0, max_item_kinds - 1, g.inventory);
  // Every achievement key is written; a record that does not exist (yet)
  // stands as locked.
  std::array<int, max_achievement_kinds> ach;
  ach.fill(-1);
  for (auto* a : records<obj_achievement>(g.rt))
    if (a->pos >= 0 && a->pos < max_achievement_kinds) ach[a->pos] = a->ach;
  save_array(m, "Ach_", 0, max_achievement_kinds - 1, ach);
  m.set("NumTutorial", g.number_of_tutorials);
  save_array(m, "Tutorial_", 0, max_tutorial_kinds - 1, g.tutorial);
  return m;
}

void load_from_map(Game& game, const SaveMap& map) { load(game, map, true); }
void load_from_map_no_lang(Game& game, const SaveMap& map) { load(game, map, false); }
