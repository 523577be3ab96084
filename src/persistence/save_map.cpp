#include "persistence/save_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/game.h"
#include "economy/collectible.h"
#include "economy/reward.h"
#include "progress/achievement.h"

namespace {
// A count read from a damaged or hostile cloud copy must not make the game
// create records without end; no real player comes near this many.
constexpr int max_saved_records = 100000;
// The keys of every save, before the two per reward and one per bingo word.
constexpr size_t fixed_save_keys = 473;

std::string key_of(const char* prefix, int i) { return prefix + std::to_string(i); }

// A saved number as a whole number of the variable's type: a value that is
// not finite gives the default, and one out of the type's range is clamped,
// so no stored value can overflow a variable.
template <class T>
T whole(const SaveMap& map, const std::string& key, T fallback) {
  double v = map_find_value_default(map, key, static_cast<double>(fallback));
  if (!std::isfinite(v)) return fallback;
  // Beyond 2^53 doubles skip whole numbers; no saved count gets there.
  constexpr double limit =
      std::min(static_cast<double>(std::numeric_limits<T>::max()), 9007199254740992.0);
  constexpr double low =
      std::max(static_cast<double>(std::numeric_limits<T>::lowest()), -9007199254740992.0);
  v = std::trunc(std::fmin(std::fmax(v, low), limit));
  return static_cast<T>(v);
}

template <class Arr>
void load_array(const SaveMap& map, const char* prefix, int from, int to, Arr& out) {
  using T = typename Arr::value_type;
  for (int i = from; i <= to; ++i) out[i] = whole<T>(map, key_of(prefix, i), T{0});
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
  if (with_language) g.language = whole(m, "Language", 0);
  g.sound = whole(m, "Sound", 1);
  g.cash = whole<int64_t>(m, "Cash", 0);
  g.next_bonus_level = whole(m, "NextBonus", 15);
  g.highscore_freemode = whole<int64_t>(m, "ScoreFreeMode", 0);
  g.highscore_junior = whole<int64_t>(m, "ScoreJunior", 0);
  g.current_level = whole(m, "CurrentLevel", 1);
  g.auto_login = whole(m, "AutoLogin", 0);
  g.upload_highscore = whole(m, "UploadHighscore", 0);
  g.days_in_a_row = whole(m, "DaysInARow", 0);
  g.tickets = whole(m, "Tickets", 0);
  g.refresh_words = whole(m, "RefreshWords", 0);

  // The game's own counts, not the map's "Num..." keys, decide which
  // indices are read.
  load_array(m, "Trophy_", 1, max_levels, g.level_cleared);
  load_array(m, "Score_", 1, max_levels, g.level_highscore);
  load_array(m, "Moves_", 1, max_levels, g.level_moves);
  load_array(m, "Time_", 1, max_levels, g.level_time);
  load_array(m, "NoPower_", 1, max_levels, g.level_no_power);
  load_array(m, "Power_", 0, max_power_kinds - 1, g.power_count);
  load_array(m, "PowerUnlocked_", 0, max_power_kinds - 1, g.power_unlocked);

  g.trophy_points = whole(m, "TrophyPoints", 0);
  g.words_created = whole<int64_t>(m, "WordsCreated", 0);
  g.words_10_letters = whole<int64_t>(m, "Words10Letters", 0);
  g.words_color = whole<int64_t>(m, "ColorBonus", 0);
  g.no_power = whole(m, "WordsNoPower", 0);
  g.locks_unlocked = whole<int64_t>(m, "LocksUnlocked", 0);
  g.allornothing = whole<int64_t>(m, "AllOrNothing", 0);
  g.completebingo = whole<int64_t>(m, "CompleteBingo", 0);
  for (int t : gold_level_types) g.gold_by_type[t] = whole(m, key_of("GoldByType_", t), 0);

  int rewards = std::min(whole(m, "NumRewards", 0), max_saved_records);
  for (int i = 0; i < rewards; ++i) {
    auto* r = rt.create<obj_reward>(0, -500);
    r->type = whole(m, key_of("Type_", i), 0);
    r->tier = whole(m, key_of("Tier_", i), 0);
    r->pos = i;
    g.rewards_list.push_back(r->id);
  }
  for (int j = 0; j < max_languages; ++j) {
    g.bingo_words[j] = whole(m, key_of("BingoWords_", j), 0);
    int words = std::min(whole(m, key_of("NumBingo_", j), 0), max_saved_records);
    std::string prefix = "Bingo_" + std::to_string(j) + "_";
    for (int i = 0; i < words; ++i) {
      auto* c = rt.create<obj_collectible>(0, -500);
      c->word = map_find_value_default(m, prefix + std::to_string(i), std::string());
      c->pos = i;
      c->lang = j;
      g.bingo_list[j].push_back(c->id);
    }
  }

  load_array(m, "Item_", 0, max_item_kinds - 1, g.inventory);
  for (auto* a : records<obj_achievement>(rt)) a->ach = whole(m, key_of("Ach_", a->pos), -1);
  load_array(m, "Tutorial_", 0, max_tutorial_kinds - 1, g.tutorial);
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
