// The save map: its keys, the way back into the game, and the defaults that
// stand in for missing keys.

#include "persistence/save_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "economy/bingo_lists.h"
#include "economy/collectible.h"
#include "economy/reward.h"
#include "economy/rewards.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "platform/files/default_dir.h"
#include "platform/files/map_text.h"
#include "platform/files/secure_file.h"
#include "progress/achievement.h"
#include "progress/achievements.h"

namespace {

std::string show(const MapValue* v) {
  if (!v) return "(absent)";
  if (const double* d = std::get_if<double>(v)) return std::to_string(*d);
  return '"' + std::get<std::string>(*v) + '"';
}

// Key by key, so a failure names the keys that differ.
void expect_same_maps(const SaveMap& want, const SaveMap& got) {
  for (const auto& [key, value] : want)
    EXPECT_EQ(show(&value), show(got.find(key))) << "key " << key;
  for (const auto& [key, value] : got)
    EXPECT_TRUE(want.contains(key)) << "unexpected key " << key << " = " << show(&value);
}

// A game with its start-up done: defaults, achievement records, a save.
struct Started {
  explicit Started(const std::string& dir) : kit(KitOptions{.data_dir = dir}) { kit.step(); }
  Game& g() { return kit.game(); }
  Kit kit;
};

// A game that has only its records, for loading a map by hand.
struct Bare {
  Bare() : kit(KitOptions{.start = false}) {
    kit.game().datetime = kit.game().plat.clock->now();
    init_achievements(kit.game());
  }
  Game& g() { return kit.game(); }
  Kit kit;
};

TEST(SaveMap, EveryKeyOfTheTableAndNoOther) {
  Bare b;
  SaveMap m = save_build_map(b.g());
  // 14 run keys, 5 x 50 level keys and their count, 2 x 10 power keys and
  // their count, 8 statistics, 6 gold types, the reward count, 2 x 2 bingo
  // counts, 130 items and their count, 16 achievements, 21 tutorials and
  // their count, 3 daily puzzle keys and 3 x 32 daily slots.
  EXPECT_EQ(m.size(), 573u);
  for (const char* key :
       {"DateTime",        "Language",      "Sound",          "ColourBlind",  "Cash",
        "NextBonus",       "ScoreFreeMode", "ScoreJunior",    "CurrentLevel", "AutoLogin",
        "UploadHighscore", "DaysInARow",    "Tickets",        "RefreshWords", "NumLevels",
        "Trophy_1",        "Trophy_50",     "Score_50",       "Moves_50",     "Time_50",
        "NoPower_50",      "NumPowers",     "Power_0",        "Power_9",      "PowerUnlocked_9",
        "TrophyPoints",    "WordsCreated",  "Words10Letters", "ColorBonus",   "WordsNoPower",
        "LocksUnlocked",   "AllOrNothing",  "CompleteBingo",  "NumRewards",   "NumBingo_0",
        "NumBingo_1",      "BingoWords_0",  "BingoWords_1",   "NumItems",     "Item_0",
        "Item_129",        "Ach_0",         "Ach_15",         "NumTutorial",  "Tutorial_0",
        "Tutorial_20",     "DailyLastDay",  "DailyStreak",    "DailyLongest", "DailyDay_0",
        "DailyScore_31",   "DailyPlay_31"})
    EXPECT_TRUE(m.contains(key)) << key;
  for (const char* key : {"Trophy_0", "Trophy_51", "Power_10", "Item_130", "Ach_16", "Tutorial_21",
                          "DailyDay_32", "Type_0", "Bingo_0_0"})
    EXPECT_FALSE(m.contains(key)) << key;
  EXPECT_EQ(*m.find_text("DateTime"), "20260101");
  EXPECT_EQ(*m.find_number("NumLevels"), 50);
  EXPECT_EQ(*m.find_number("NumPowers"), 10);
  EXPECT_EQ(*m.find_number("NumItems"), 130);
  EXPECT_EQ(*m.find_number("NumTutorial"), 21);
  EXPECT_EQ(*m.find_number("Ach_7"), -1);
}

TEST(SaveMap, GoldByTypeOnlyForTheTypesThatHaveGoldStatistics) {
  Bare b;
  for (int t = 0; t < 10; ++t) b.g().gold_by_type[t] = 100 + t;
  SaveMap m = save_build_map(b.g());
  for (int t = 0; t < 10; ++t) {
    bool kept = t == 1 || t == 2 || t == 3 || t == 4 || t == 8 || t == 9;
    const double* v = m.find_number("GoldByType_" + std::to_string(t));
    EXPECT_EQ(v != nullptr, kept) << t;
    if (v) {
      EXPECT_EQ(*v, 100 + t);
    }
  }
}

TEST(SaveMap, RecordsAreWrittenInListOrder) {
  Bare b;
  add_reward(b.g(), 2, 3);
  add_reward(b.g(), 0, 4);
  add_bingo_word(b.g(), 1, "SOMMER");
  add_bingo_word(b.g(), 1, "VINTER");
  SaveMap m = save_build_map(b.g());
  EXPECT_EQ(*m.find_number("NumRewards"), 2);
  EXPECT_EQ(*m.find_number("Type_0"), 2);
  EXPECT_EQ(*m.find_number("Tier_0"), 3);
  EXPECT_EQ(*m.find_number("Type_1"), 0);
  EXPECT_EQ(*m.find_number("Tier_1"), 4);
  EXPECT_EQ(*m.find_number("NumBingo_0"), 0);
  EXPECT_EQ(*m.find_number("NumBingo_1"), 2);
  EXPECT_EQ(*m.find_text("Bingo_1_0"), "SOMMER");
  EXPECT_EQ(*m.find_text("Bingo_1_1"), "VINTER");
}

TEST(SaveMap, EverySavedValueComesBackThroughTheFile) {
  TempDir dir;
  SaveMap written;
  {
    Started a(dir.path());
    SaveMap defaults = save_build_map(a.g());
    set_every_saved_value(a.g());
    written = save_build_map(a.g());
    // The fixture must reach every key, or the round trip proves less than
    // it seems; only the four fixed counts keep their values.
    for (const auto& [key, value] : written)
      if (key != "NumLevels" && key != "NumPowers" && key != "NumItems" && key != "NumTutorial") {
        EXPECT_NE(show(&value), show(defaults.find(key))) << "fixture leaves " << key;
      }
    secure_save(a.g());
  }
  Kit b(KitOptions{.data_dir = dir.path(), .start = false});
  init_achievements(b.game());
  secure_load(b.game());
  expect_same_maps(written, save_build_map(b.game()));
  // The records are the game's own kinds, off screen where the load puts them.
  auto rewards = b.all<obj_reward>();
  ASSERT_EQ(rewards.size(), 8u);
  EXPECT_EQ(rewards[0]->x, 0);
  EXPECT_EQ(rewards[0]->y, -500);
  const auto& norwegian = b.game().bingo_list[1];
  ASSERT_FALSE(norwegian.empty());
  auto* last = b.rt().find_as<obj_collectible>(norwegian.back());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->word, "SOMMERFUGL");
  EXPECT_EQ(last->lang, 1);
  EXPECT_EQ(last->pos, static_cast<int>(norwegian.size()) - 1);
  EXPECT_EQ(last->y, -500);
  EXPECT_EQ(b.game().datetime, (DateTime{2031, 7, 4, 0, 0, 0})) << "the time of day is dropped";
}

// tests/persistence/data/every_value.dat was written by the save code of
// the day before the saved values were declared in one table (with every
// value away from its default, by set_every_saved_value), beside the map it
// holds (every_value.json). Whatever the save code becomes, that file must
// load to the same values.
TEST(SaveMap, ASaveOfAnEarlierBuildLoadsToTheSameValues) {
  std::string data = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/persistence/data/";
  SaveMap want;
  std::string error;
  ASSERT_TRUE(map_from_text(read_whole_file(data + "every_value.json").value_or(""), &want, &error))
      << error;
  ASSERT_GT(want.size(), 474u);

  TempDir dir;
  std::filesystem::copy_file(data + "every_value.dat", dir.file("save.dat"));
  // The key it was sealed with (scripts/state-dumps uses it too).
  ScopedEnv key(save_key_variable,
                "5a1f0e11c0ffee00d15ea5e0fa11ba11ab1ec0de5eed0b0e1ce5ca1ab1e5a1e0");
  Kit kit(KitOptions{.data_dir = dir.path(), .start = false});
  init_achievements(kit.game());
  secure_load(kit.game());
  // Keys added since (the daily puzzle's) load at their start values.
  SaveMap got = save_build_map(kit.game());
  Bare fresh;
  SaveMap defaults = save_build_map(fresh.g());
  SaveMap known;
  for (const auto& [key, value] : got)
    if (want.contains(key) || show(&value) != show(defaults.find(key)))
      std::visit([&, &key = key](const auto& v) { known.set(key, v); }, value);
  expect_same_maps(want, known);
  EXPECT_EQ(kit.game().tickets, 17);
  EXPECT_EQ(kit.game().current_level, -2);
}

TEST(SaveMap, ProgressSurvivesARestartOfTheGame) {
  Kit kit;
  kit.step();
  set_every_saved_value(kit.game());
  // The start-up opens the dictionary of the saved language and falls back
  // to English without the Norwegian archive, so stay in English here.
  kit.game().language = 0;
  SaveMap before = save_build_map(kit.game());
  kit.restart();
  kit.step();
  SaveMap after = save_build_map(kit.game());
  for (const auto& [key, value] : before) {
    // Recomputed from the levels at every start, and achievements only grow.
    if (key == "TrophyPoints" || key == "WordsNoPower" || key.starts_with("GoldByType_")) continue;
    if (key.starts_with("Ach_")) {
      EXPECT_GE(*after.find_number(key), std::get<double>(value)) << key;
      continue;
    }
    EXPECT_EQ(show(&value), show(after.find(key))) << "key " << key;
  }
  auto rewards = kit.all<obj_reward>();
  ASSERT_EQ(rewards.size(), 8u);
  for (size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(rewards[i]->pos, static_cast<int>(i));
  EXPECT_EQ(kit.all<obj_achievement>().size(), 16u);
}

TEST(SaveMap, LanguageMissingOrIgnoredByTheTwoLoaders) {
  struct Case {
    bool has_key;
    bool with_language;
    int before, want;
  };
  for (Case c : {Case{false, true, 1, 0}, Case{false, false, 1, 1}, Case{true, true, 0, 1},
                 Case{true, false, 0, 0}}) {
    Bare b;
    SaveMap m;
    if (c.has_key) m.set("Language", 1);
    b.g().language = c.before;
    if (c.with_language)
      load_from_map(b.g(), m);
    else
      load_from_map_no_lang(b.g(), m);
    EXPECT_EQ(b.g().language, c.want) << "key " << c.has_key << " loader " << c.with_language;
  }
}

TEST(SaveMap, LoadReplacesTheRecordsAndMissingEntriesTakeDefaults) {
  Bare b;
  add_reward(b.g(), 3, 0);
  add_bingo_word(b.g(), 0, "OLDWORD");
  SaveMap m;
  m.set("NumRewards", 3);
  m.set("Type_0", 2);
  m.set("Tier_0", 4);
  m.set("Tier_1", 3);  // no "Type_1"
  m.set("Type_2", 1);
  m.set("Tier_2", 0);
  m.set("NumBingo_0", 2);
  m.set("Bingo_0_0", "CASTLE");     // no "Bingo_0_1"
  m.set("Bingo_1_0", "UNCOUNTED");  // "NumBingo_1" missing: none
  load_from_map(b.g(), m);
  b.kit.step();  // destroyed records leave at the end of the frame

  auto rewards = b.kit.all<obj_reward>();
  ASSERT_EQ(rewards.size(), 3u);
  ASSERT_EQ(b.g().rewards_list.size(), 3u);
  int want_type[] = {2, 0, 1}, want_tier[] = {4, 3, 0};
  for (int i = 0; i < 3; ++i) {
    auto* r = b.g().rt.find_as<obj_reward>(b.g().rewards_list[i]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, want_type[i]) << i;
    EXPECT_EQ(r->tier, want_tier[i]) << i;
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->y, -500);
  }
  auto words = b.kit.all<obj_collectible>();
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0]->word, "CASTLE");
  // A missing word is drawn afresh from the list, never the other open one.
  const auto& english = get_bingo_array_EN();
  EXPECT_NE(std::find(english.begin(), english.end(), words[1]->word), english.end());
  EXPECT_NE(words[1]->word, "CASTLE");
  EXPECT_EQ(words[1]->pos, 1);
  EXPECT_EQ(words[1]->lang, 0);
  EXPECT_TRUE(b.g().bingo_list[1].empty());

  // Every other value takes the default of the table.
  Bare fresh;
  SaveMap got = save_build_map(b.g()), want = save_build_map(fresh.g());
  for (const auto& [key, value] : want)
    if (key != "NumRewards" && key != "NumBingo_0") {
      EXPECT_EQ(show(&value), show(got.find(key))) << key;
    }
  for (auto* a : b.kit.all<obj_achievement>()) EXPECT_EQ(a->ach, -1);
}

TEST(SaveMap, TheFourCountKeysAreWrittenButNotRead) {
  Bare b;
  SaveMap m;
  m.set("NumLevels", 3);
  m.set("NumPowers", 2);
  m.set("NumItems", 5);
  m.set("NumTutorial", 1);
  m.set("Trophy_50", 3);
  m.set("Trophy_51", 3);  // beyond the game's levels: ignored
  m.set("Power_9", 4);
  m.set("PowerUnlocked_9", 1);
  m.set("Item_129", 7);
  m.set("Tutorial_20", 1);
  load_from_map(b.g(), m);
  EXPECT_EQ(b.g().number_of_levels, 50);
  EXPECT_EQ(b.g().number_of_powers, 10);
  EXPECT_EQ(b.g().number_of_items, 130);
  EXPECT_EQ(b.g().number_of_tutorials, 21);
  EXPECT_EQ(b.g().level_cleared[50], 3);
  EXPECT_EQ(b.g().power_count[9], 4);
  EXPECT_EQ(b.g().power_unlocked[9], 1);
  EXPECT_EQ(b.g().inventory[129], 7);
  EXPECT_EQ(b.g().tutorial[20], 1);
}

// A save from a build with fewer tutorials, or with flags no build writes:
// the missing ones are unseen, the others 0 or 1.
TEST(SaveMap, TutorialFlagsCutShortOrOutOfRangeLoadAsUnseenOrSeen) {
  Bare b;
  b.g().tutorial.fill(1);
  SaveMap m;
  m.set("NumTutorial", 5);
  for (int i = 0; i < 5; ++i) m.set("Tutorial_" + std::to_string(i), 1);
  m.set("Tutorial_2", 7);
  m.set("Tutorial_3", -1);
  m.set("Tutorial_4", "seen");
  load_from_map(b.g(), m);
  std::array<int, max_tutorial_kinds> want{};
  want[0] = want[1] = want[2] = 1;
  EXPECT_EQ(b.g().tutorial, want);
}

TEST(SaveMap, DefaultsOfTheTableForAnEmptyMap) {
  Bare b;
  set_every_saved_value(b.g());
  b.kit.clock().advance_frames(30 * 3600);  // 13:00 on the start day
  load_from_map(b.g(), SaveMap{});
  Game& g = b.g();
  EXPECT_EQ(g.language, 0);
  EXPECT_EQ(g.sound, 1);
  EXPECT_EQ(g.next_bonus_level, 15);
  EXPECT_EQ(g.current_level, 1);
  EXPECT_EQ(g.cash, 0);
  EXPECT_EQ(g.datetime, (DateTime{2026, 1, 1, 13, 0, 0})) << "no DateTime: now";
  for (auto* a : b.kit.all<obj_achievement>()) EXPECT_EQ(a->ach, -1);
  EXPECT_TRUE(g.rewards_list.empty());
  EXPECT_EQ(g.level_cleared[1], 0);
  EXPECT_EQ(g.gold_by_type[1], 0);
}

TEST(SaveMap, DateTimeTextsAsTheLoadReadsThem) {
  struct Case {
    std::optional<MapValue> value;
    DateTime want;
  };
  const DateTime now{2026, 1, 1, 12, 0, 0}, jan2000{2000, 1, 1, 0, 0, 0};
  for (const Case& c : {Case{MapValue{"20000229"}, DateTime{2000, 2, 29, 0, 0, 0}},
                        Case{MapValue{"19691231"}, jan2000}, Case{MapValue{"20261301"}, jan2000},
                        Case{MapValue{"2026"}, jan2000}, Case{MapValue{"09870305"}, jan2000},
                        Case{std::nullopt, now}, Case{MapValue{20260305.0}, now}}) {
    Bare b;
    SaveMap m;
    if (c.value) {
      if (auto* s = std::get_if<std::string>(&*c.value))
        m.set("DateTime", *s);
      else
        m.set("DateTime", std::get<double>(*c.value));
    }
    load_from_map(b.g(), m);
    EXPECT_EQ(format_datetime(b.g().datetime), format_datetime(c.want)) << show(m.find("DateTime"));
  }
}

// Values no build writes, as a damaged or hostile copy (save.dat or the
// cloud one) may hold them, and what the load makes of each: what the game
// itself could have written. Checked by the value the next save writes.
TEST(SaveMap, HostileValuesLoadAsValuesTheGameCouldHaveWritten) {
  // A number, or a text where a number belongs.
  struct Stored {
    Stored(double d) : value(d) {}
    Stored(std::string s) : value(std::move(s)) {}
    MapValue value;
  };
  struct Case {
    const char* key;
    Stored stored;
    double want;
    std::vector<std::pair<const char*, double>> also = {};
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {"Trophy_1", 2147483647.0, 3},
      {"Trophy_2", -5, 0},
      {"Trophy_3", 2.75, 2},
      {"Score_4", -100, 0},
      {"Score_5", 1e300, 1e9},
      {"Moves_6", -1, 0},
      {"Time_7", -1e12, 0},
      {"NoPower_8", 7, 1},
      {"Cash", -50, 0},
      {"Cash", 1e12, 9999999},
      {"Tickets", -3, 0},
      {"Tickets", 500, 99},
      {"Tickets", -1e300, 0},
      {"Power_2", -7, 0},
      {"Power_3", 1000, 99},
      {"PowerUnlocked_4", 2, 1},
      {"Item_10", -4, 0},
      {"Item_11", 1e15, 1e9},
      {"NextBonus", -2147483648.0, 15},
      {"NextBonus", 1e9, 165},
      {"DaysInARow", 40, 7},
      {"DaysInARow", -1, 0},
      {"RefreshWords", -1, 0},
      {"RefreshWords", 5, 1},
      {"CurrentLevel", 51, 1},
      {"CurrentLevel", -4, -4},  // the daily board
      {"CurrentLevel", -5, 1},
      {"CurrentLevel", 0, 1},
      {"CurrentLevel", -3, -3},
      {"Language", 7, 0},
      {"Language", -1, 0},
      {"Language", std::string("1"), 0},
      {"Sound", 3, 1},
      {"Sound", -2, 0},
      {"Sound", nan, 1},
      {"ColourBlind", 2, 1},
      {"ColourBlind", -1, 0},
      {"AutoLogin", -1, 0},
      {"UploadHighscore", 9, 1},
      {"ScoreFreeMode", -1, 0},
      {"ScoreJunior", 1e20, 1e9},
      {"TrophyPoints", 1e9, 150},
      {"WordsNoPower", 400, 50},
      {"GoldByType_1", -1, 0},
      {"GoldByType_9", 80, 50},
      {"WordsCreated", -1, 0},
      {"Words10Letters", 1e18, 1e9},
      {"ColorBonus", -1, 0},
      {"LocksUnlocked", -1, 0},
      {"AllOrNothing", -1, 0},
      {"CompleteBingo", -1, 0},
      {"BingoWords_0", -2, 0},
      {"BingoWords_1", 3e9, 1e9},
      {"Ach_3", 99, 3},
      {"Ach_4", -9, -1},
      {"Tutorial_5", 4, 1},
      {"Tutorial_6", -4, 0},
      // Record counts: at most 1000 rewards and ten bingo words a language.
      {"NumRewards", 1e5, 1000},
      {"NumRewards", -4, 0},
      {"NumBingo_0", 500, 10},
      {"NumBingo_1", 1e12, 10},
      {"Type_0", 9, 0, {{"NumRewards", 1}}},
      {"Type_0", -1, 0, {{"NumRewards", 1}}},
      {"Tier_0", 7, 4, {{"NumRewards", 1}}},
      {"Tier_0", -2, 0, {{"NumRewards", 1}}},
      {"Tier_0", 3, 0, {{"NumRewards", 1}, {"Type_0", 1}}},  // a mystery box has no tiers
      {"Tier_0", 3, 3, {{"NumRewards", 1}, {"Type_0", 2}}},
  };
  for (bool with_language : {true, false}) {
    Bare b;
    for (const Case& c : cases) {
      SaveMap m;
      if (const double* d = std::get_if<double>(&c.stored.value))
        m.set(c.key, *d);
      else
        m.set(c.key, std::get<std::string>(c.stored.value));
      for (auto [key, value] : c.also) m.set(key, value);
      if (with_language)
        load_from_map(b.g(), m);
      else
        load_from_map_no_lang(b.g(), m);
      SaveMap saved = save_build_map(b.g());
      const MapValue want = c.want;
      EXPECT_EQ(show(saved.find(c.key)), show(&want))
          << c.key << " stored as " << show(&c.stored.value) << ", loader with language "
          << with_language;
    }
  }
}

TEST(SaveMap, FindValueDefault) {
  SaveMap m;
  m.set("Cash", 250);
  m.set("Bingo_0_0", "HARBOUR");
  EXPECT_EQ(map_find_value_default(m, "Cash", 7.0), 250);
  EXPECT_EQ(map_find_value_default(m, "Tickets", 7.0), 7);
  EXPECT_EQ(map_find_value_default(m, "Bingo_0_0", 7.0), 7) << "a text is not a number";
  EXPECT_EQ(map_find_value_default(m, "Bingo_0_0", std::string("x")), "HARBOUR");
  EXPECT_EQ(map_find_value_default(m, "Bingo_0_1", std::string("x")), "x");
  EXPECT_EQ(map_find_value_default(m, "Cash", std::string("x")), "x");
}

}  // namespace
