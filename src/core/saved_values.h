#pragma once
// Every number the save keeps, one row each, the way Teeworlds declares its
// settings: the field of the game-wide variables, its key in save.dat, its
// start value, what a load holds it to, and whether deleting the data keeps
// it. Globals declares the fields from these rows with their start values;
// the save writes and reads them, a load holds them to their range, and
// delete-data resets them, all from the same rows (persistence/). A new
// saved number is one row here.
//
// What a load holds a number to:
//   range(low, high)  one beyond either end becomes the nearer end;
//   one_of(test)      any value the test refuses, which no build writes,
//                     becomes the start value;
//   flag              0 or 1; count: a count the game only adds to;
//   written_only      kept for older builds, never read back.
// A value that is not a finite number always gives the start value.
//
// The save's records (rewards, bingo words, achievements), its date and its
// language are not plain numbers; they have rows of their own beside the
// code that writes them, in persistence/save_map.cpp.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/level_types.h"

constexpr int max_levels = 50;
constexpr int max_power_kinds = 10;
constexpr int max_item_kinds = 130;
constexpr int max_tutorial_kinds = 21;
constexpr int max_languages = 2;
// Bonus-level tickets a player can hold.
constexpr int max_tickets = 99;
// The most cash a player holds, and the most of one power.
constexpr int64_t max_cash_held = 9999999;
constexpr int max_power_stock = 99;
constexpr int medal_gold = 3;
constexpr int max_days_in_a_row = 7;
// A ticket is given each 15 trophy points, so the next one is due at most
// 15 above the 150 points of all gold medals.
constexpr int first_bonus_level = 15;
constexpr int last_bonus_level = medal_gold * max_levels + 15;
// Counts the game only adds to (scores, moves, seconds, statistics, letter
// stocks, completed words): far beyond any play, yet far enough below
// 2^31 - 1 that the game may add to one, or add two, without overflow.
constexpr int64_t max_saved_count = 1'000'000'000;
// The daily puzzle's history: one slot per day, the slot of day d being
// d % max_daily_slots, so the last 30 days and today always fit. Days are
// counted from 1 January 1970 (local date); the last day the calendar can
// hold is 31 December 9999. A day scores at most 8 words of 14 letters at
// 200 a letter; a streak is held to a hundred years of days.
constexpr int max_daily_slots = 32;
constexpr int max_daily_day = 2'932'896;
constexpr int max_daily_score = 8 * 14 * 200;
constexpr int max_daily_streak = 36'525;

// A level of the numbered fifty, the ones with a best score, a medal and
// moves kept per level.
constexpr bool is_numbered_level(int level) { return level >= 1 && level <= max_levels; }
constexpr bool is_playable_level(int level) {
  return is_numbered_level(level) || (level >= daily_level && level <= bonus_level);
}
constexpr bool is_known_language(int language) { return language >= 0 && language < max_languages; }

struct SavedRange {
  double low = 0, high = 0;
  bool (*known)(int) = nullptr;
  bool read = true;
};
constexpr SavedRange range(double low, double high) { return {low, high}; }
constexpr SavedRange one_of(bool (*known)(int)) { return {INT_MIN, INT_MAX, known}; }
constexpr SavedRange flag = range(0, 1);
constexpr SavedRange count = range(0, static_cast<double>(max_saved_count));
constexpr SavedRange written_only = {0, 0, nullptr, false};

enum class OnDelete { kept, reset };

// The indices of a list that the save keeps, each under key + index.
enum class SavedIndices { each_level, each_kind, gold_types };

// Level types that have a "GoldByType_" key: those with gold medals to count.
constexpr int gold_level_types[] = {LevelType::timed,        LevelType::mission,
                                    LevelType::glass,        LevelType::snake,
                                    LevelType::hybrid_moves, LevelType::hybrid_timed};

// clang-format off
// NUMBER(type, field, key, start, what a load holds it to, on delete)
#define GLYPHFALL_SAVED_NUMBERS(NUMBER)                                                          \
  NUMBER(int,     sound,               "Sound",           1,  flag,                        kept)  \
  /* 1: tiles and every tile colour use the colour-blind palette and marks */                    \
  NUMBER(int,     colour_blind,        "ColourBlind",     0,  flag,                        kept)  \
  NUMBER(int64_t, cash,                "Cash",            0,  range(0, max_cash_held),     reset) \
  NUMBER(int,     next_bonus_level,    "NextBonus",       first_bonus_level,                      \
                                             range(first_bonus_level, last_bonus_level),   reset) \
  NUMBER(int64_t, highscore_freemode,  "ScoreFreeMode",   0,  count,                       reset) \
  NUMBER(int64_t, highscore_junior,    "ScoreJunior",     0,  count,                       reset) \
  NUMBER(int,     current_level,       "CurrentLevel",    1,  one_of(is_playable_level),   reset) \
  NUMBER(int,     auto_login,          "AutoLogin",       0,  flag,                        reset) \
  NUMBER(int,     upload_highscore,    "UploadHighscore", 0,  flag,                        reset) \
  NUMBER(int,     days_in_a_row,       "DaysInARow",      0,  range(0, max_days_in_a_row), reset) \
  NUMBER(int,     tickets,             "Tickets",         0,  range(0, max_tickets),       reset) \
  /* one refresh of a bingo word per daily bonus */                                              \
  NUMBER(int,     refresh_words,       "RefreshWords",    0,  flag,                        reset) \
  NUMBER(int,     trophy_points,       "TrophyPoints",    0,  range(0, medal_gold * max_levels), reset) \
  NUMBER(int64_t, words_created,       "WordsCreated",    0,  count,                       reset) \
  NUMBER(int64_t, words_10_letters,    "Words10Letters",  0,  count,                       reset) \
  NUMBER(int64_t, words_color,         "ColorBonus",      0,  count,                       reset) \
  NUMBER(int,     no_power,            "WordsNoPower",    0,  range(0, max_levels),        reset) \
  NUMBER(int64_t, locks_unlocked,      "LocksUnlocked",   0,  count,                       reset) \
  NUMBER(int64_t, allornothing,        "AllOrNothing",    0,  count,                       reset) \
  NUMBER(int64_t, completebingo,       "CompleteBingo",   0,  count,                       reset) \
  /* the daily puzzle: the last day counted (no earlier day counts after it), */                 \
  /* the run of days counted up to it, and the longest run */                                    \
  NUMBER(int,     daily_last_day,      "DailyLastDay",    0,  range(0, max_daily_day),     reset) \
  NUMBER(int,     daily_streak,        "DailyStreak",     0,  range(0, max_daily_streak),  reset) \
  NUMBER(int,     daily_longest,       "DailyLongest",    0,  range(0, max_daily_streak),  reset) \
  /* the sizes of the lists below, as older builds read them */                                  \
  NUMBER(int,     number_of_levels,    "NumLevels",       max_levels,         written_only, reset) \
  NUMBER(int,     number_of_powers,    "NumPowers",       max_power_kinds,    written_only, kept)  \
  NUMBER(int,     number_of_items,     "NumItems",        max_item_kinds,     written_only, reset) \
  NUMBER(int,     number_of_tutorials, "NumTutorial",     max_tutorial_kinds, written_only, kept)

// LIST(type, field, size, key, indices, what a load holds each to, on delete);
// every entry starts at 0. Per-level lists run 1-50, index 0 carrying nothing.
#define GLYPHFALL_SAVED_LISTS(LIST)                                                                    \
  LIST(int64_t, level_cleared,   max_levels + 1,     "Trophy_",        each_level, range(0, medal_gold), reset) \
  LIST(int64_t, level_highscore, max_levels + 1,     "Score_",         each_level, count,          reset) \
  LIST(int64_t, level_moves,     max_levels + 1,     "Moves_",         each_level, count,          reset) \
  LIST(int64_t, level_time,      max_levels + 1,     "Time_",          each_level, count,          reset) \
  LIST(int64_t, level_no_power,  max_levels + 1,     "NoPower_",       each_level, flag,           reset) \
  LIST(int,     power_count,     max_power_kinds,    "Power_",         each_kind,  range(0, max_power_stock), reset) \
  LIST(int,     power_unlocked,  max_power_kinds,    "PowerUnlocked_", each_kind,  flag,           reset) \
  LIST(int,     gold_by_type,    LevelType::count,   "GoldByType_",    gold_types, range(0, max_levels), reset) \
  LIST(int,     bingo_words,     max_languages,      "BingoWords_",    each_kind,  count,          reset) \
  LIST(int,     inventory,       max_item_kinds,     "Item_",          each_kind,  count,          reset) \
  LIST(int,     tutorial,        max_tutorial_kinds, "Tutorial_",      each_kind,  flag,           reset) \
  /* the daily puzzle's days by slot: the day, its score, and 0 not played, */                   \
  /* 1 counted, 2 played only for practice */                                                    \
  LIST(int,     daily_day,       max_daily_slots,    "DailyDay_",      each_kind,  range(0, max_daily_day),   reset) \
  LIST(int,     daily_score,     max_daily_slots,    "DailyScore_",    each_kind,  range(0, max_daily_score), reset) \
  LIST(int,     daily_play,      max_daily_slots,    "DailyPlay_",     each_kind,  range(0, 2),   reset)
// clang-format on

struct Globals;

// One row of GLYPHFALL_SAVED_NUMBERS, with its field as a member pointer.
struct SavedNumber {
  const char* key;
  int Globals::*int_field;
  int64_t Globals::*wide_field;
  double start;
  SavedRange allowed;
  OnDelete on_delete;
};

// One row of GLYPHFALL_SAVED_LISTS: its entries, whole numbers either way.
struct SavedList {
  const char* key;
  size_t size;
  std::span<int> (*ints)(Globals&);
  std::span<int64_t> (*wides)(Globals&);
  SavedIndices indices;
  SavedRange allowed;
  OnDelete on_delete;
};

std::span<const SavedNumber> saved_numbers();
std::span<const SavedList> saved_lists();
// The indices of a list of `entries` that carry a saved value.
std::span<const int> saved_indices(SavedIndices which, size_t entries);

// What a load makes of a saved number: held to the row's range, or the start
// value (see above).
double held_to(const SavedRange& allowed, double value, double start);
// Gives every saved number and list its start value; with only_deleted, only
// those that deleting the data resets.
void reset_saved_values(Globals& g, bool only_deleted);
