// The daily puzzle's days, seed and history: once a day, the clock rule,
// the streaks, and what a load makes of a hostile history.

#include "modes/daily_history.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "modes/daily_day.h"
#include "modes/daily_seed.h"
#include "persistence/save_map.h"

namespace {

// Checks the arithmetic behind the daily puzzle: day numbers, seed texts, medal limits, and the
// record of days played. The helper turns a calendar date into a day number, the unit the history
// works in. Results are recorded into slots picked by the day number modulo the slot count, next
// to the last counted day and the two streaks, and are read back through the history functions.
// Days must be recorded in rising order to count. The load tests put forged values into a save map
// first and then check the state that loading leaves.
int day_of(int year, int month, int day) { return day_number(DateTime{year, month, day}); }

TEST(DailyDay, DaysRunOnAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(day_of(1970, 1, 1), 0);
  // Worked out: 56 years from 1970 give 56 * 365 = 20440 days plus 14 leap days, so 1 January 2026
  // is 20454, and 25 December lies 358 days later.
  EXPECT_EQ(day_of(2026, 12, 25), 20812);
  EXPECT_EQ(day_of(2027, 1, 1) - day_of(2026, 12, 31), 1);
  EXPECT_EQ(day_of(2028, 3, 1) - day_of(2028, 2, 28), 2);
  EXPECT_EQ(day_number(DateTime{2026, 12, 25, 23, 59, 59}), 20812) << "the time of day is no day";
  // Converts each day to a date and back. 20818 is 31 December 2026 and 21244 is 1 March 2028, the
  // day after a leap day.
  for (int day : {0, 20812, 20818, 21244, max_daily_day})
    EXPECT_EQ(day_number(date_of_day(day)), day) << day_text(day);
  EXPECT_EQ(day_text(20812), "2026-12-25");
  EXPECT_EQ(day_text(max_daily_day), "9999-12-31");
}

// The seed every install uses: a change here changes every player's boards.
TEST(DailySeed, PinnedByATableOfDates) {
  struct Row {
    DateTime date;
    int language;
    const char* text;
    uint64_t seed;
  };
  // The language code is part of the hashed text, so one date has a different seed, and so a
  // different board, in each language.
  const Row rows[] = {
      {{2026, 12, 25}, 0, "2026-12-25/en-GB", 0x9a1b1a7882d07c0dULL},
      {{2026, 12, 25}, 1, "2026-12-25/no-NB", 0x79621c554b7a22d0ULL},
      {{2026, 12, 26}, 0, "2026-12-26/en-GB", 0x7ea1216fd49d2e40ULL},
      {{2027, 1, 1}, 0, "2027-01-01/en-GB", 0xd208d490f5c9c64cULL},
      {{2028, 2, 29}, 1, "2028-02-29/no-NB", 0x8983311d1192d151ULL},
  };
  for (const Row& r : rows) {
    // The text is checked apart from its hash, so a failure shows whether the date format or the
    // hash changed.
    std::string text = daily_seed_text(day_number(r.date), r.language);
    EXPECT_EQ(text, r.text);
    EXPECT_EQ(daily_seed(text), r.seed) << text;
  }
  EXPECT_EQ(daily_seed(""), 0xcbf29ce484222325ULL) << "FNV-1a's offset basis";
}

TEST(DailyMedal, FixedTargets) {
  struct Row {
    int score, medal;
  };
  // The limits are inclusive: 2399 earns nothing and 2400 earns bronze, 3599 is still bronze and
  // 3600 is silver, and 4800 is gold, as is everything up to the highest score.
  for (Row r : {Row{0, 0}, Row{2399, 0}, Row{2400, 1}, Row{3599, 1}, Row{3600, 2}, Row{4800, 3},
                Row{max_daily_score, 3}})
    EXPECT_EQ(daily_medal(r.score), r.medal) << r.score;
}

// One player's days in order: each line a finished board and what it gave.
TEST(DailyHistory, OnceADayAndTheClockRule) {
  Globals g;
  const int d = day_of(2026, 12, 24);
  struct Play {
    const char* what;
    int day, score;
    bool counts;
    int streak_after, longest_after;
  };
  // A day counts only if it is later than the last counted one. After d + 1 the play on d - 3 is
  // refused and the streak stays 2. Then d + 3 counts, but d + 2 was missed, so the streak
  // restarts at 1 while the longest stays 2.
  const Play plays[] = {
      {"the first day", d, 3000, true, 1, 1},
      {"the same day again", d, 5000, false, 1, 1},
      {"the next day", d + 1, 4000, true, 2, 2},
      {"the clock set back four days", d - 3, 4500, false, 2, 2},
      {"the clock set back to yesterday", d, 6000, false, 2, 2},
      {"a day missed", d + 3, 1000, true, 1, 2},
  };
  for (const Play& p : plays) {
    // Asked before recording, because a recorded result closes its day and the answer would then
    // be no.
    EXPECT_EQ(daily_counts(g, p.day), p.counts) << p.what;
    EXPECT_EQ(record_daily_result(g, p.day, p.score), p.counts) << p.what;
    EXPECT_EQ(g.daily_streak, p.streak_after) << p.what;
    EXPECT_EQ(daily_longest_streak(g, p.day), p.longest_after) << p.what;
  }
  std::vector<DailyDay> days = daily_history(g, d + 3, 30);
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.front().day, d + 3 - 29);
  EXPECT_EQ(days.back().day, d + 3);
  // Turns a day number into an index into the 30 days. The first entry is d - 26, so on(d) reads
  // index 26. Only days from d - 26 to d + 3 may be asked for.
  auto on = [&](int day) { return days[day - (d + 3 - 29)]; };
  EXPECT_TRUE(on(d).played);
  EXPECT_EQ(on(d).score, 3000) << "a second play of the day changes nothing";
  EXPECT_EQ(on(d).medal, medal_bronze);
  EXPECT_EQ(on(d + 1).score, 4000);
  EXPECT_EQ(on(d + 1).medal, medal_silver);
  EXPECT_FALSE(on(d + 2).played);
  EXPECT_FALSE(on(d + 2).practice_only);
  EXPECT_TRUE(on(d - 3).practice_only) << "a past day played with the clock back is practice";
  EXPECT_FALSE(on(d - 3).played);
  EXPECT_EQ(on(d - 3).medal, medal_none);
  // Played and medal are separate: 1000 points count as a play but stay below the bronze limit of
  // 2400.
  EXPECT_TRUE(on(d + 3).played);
  EXPECT_EQ(on(d + 3).medal, medal_none);
}

TEST(DailyHistory, StreakRunsOverTheYearEndAndLapsesAfterAMissedDay) {
  Globals g;
  for (DateTime date : {DateTime{2026, 12, 30}, DateTime{2026, 12, 31}, DateTime{2027, 1, 1}})
    EXPECT_TRUE(record_daily_result(g, day_number(date), 2500));
  const int new_year = day_of(2027, 1, 1);
  // The streak is judged against the day asked about, so it lapses without anything new being
  // recorded. The last play is on 1 January: on the 2nd the streak is still 3, on the 3rd it is 0.
  EXPECT_EQ(daily_current_streak(g, new_year), 3);
  EXPECT_EQ(daily_current_streak(g, new_year + 1), 3) << "today still open";
  EXPECT_EQ(daily_current_streak(g, new_year + 2), 0) << "a day missed";
  EXPECT_EQ(daily_longest_streak(g, new_year + 2), 3);
  std::vector<DailyDay> days = daily_history(g, new_year, 3);
  for (const DailyDay& day : days) EXPECT_TRUE(day.played) << day_text(day.day);
}

TEST(DailyHistory, PracticeNeverWipesALaterDayOfTheSameSlot) {
  Globals g;
  const int d = day_of(2026, 12, 25);
  ASSERT_TRUE(record_daily_result(g, d, 4000));
  // The clock set back exactly one round of slots: same slot, earlier day.
  EXPECT_FALSE(record_daily_result(g, d - max_daily_slots, 100));
  EXPECT_TRUE(daily_day_result(g, d).played);
  EXPECT_EQ(daily_day_result(g, d).score, 4000);
  // The shared slot still holds the later day, so the practice play leaves no trace, not even a
  // practice mark.
  EXPECT_FALSE(daily_day_result(g, d - max_daily_slots).practice_only);
}

// A damaged or forged save: what a load keeps is a history the game could
// have written.
TEST(DailyHistory, HostileHistoryLoadsClamped) {
  Kit kit(KitOptions{.start = false});  // the clock says 2026-01-01
  Game& g = kit.game();
  const int today = today_day(g);
  const int yesterday = today - 1, slot = yesterday % max_daily_slots;
  // Starts from a valid map of the current game, so only the keys overwritten below are forged.
  SaveMap m = save_build_map(g);
  auto set = [&](const std::string& key, double v) { m.set(key, v); };
  set("DailyDay_" + std::to_string(slot), yesterday);
  set("DailyPlay_" + std::to_string(slot), 1);
  set("DailyScore_" + std::to_string(slot), -500);
  // Names the key of the slot a number of places after yesterday's, wrapping to slot 0 past the
  // last one.
  auto key = [&](const char* name, int after) {
    return name + std::to_string((slot + after) % max_daily_slots);
  };
  set(key("DailyDay_", 1), 1e9);  // a date from beyond the calendar
  set(key("DailyPlay_", 1), 1);
  set(key("DailyScore_", 1), 4000);
  set(key("DailyDay_", 2), yesterday + 4000 * max_daily_slots + 2);  // 350 years on, in its slot
  set(key("DailyPlay_", 2), 1);
  set(key("DailyPlay_", 3), 9);
  set(key("DailyScore_", 4), 1e12);
  set("DailyLastDay", 1e9);
  set("DailyStreak", 1e9);
  set("DailyLongest", -1e9);
  load_from_map(g, m);

  // The day 350 years on sits in its correct slot, so the slot check alone would let it through.
  // If it were taken as the last day, no real day could count again.
  EXPECT_EQ(g.daily_last_day, yesterday) << "held to the latest day the slots hold";
  EXPECT_TRUE(daily_counts(g, today)) << "so today can still be played";
  EXPECT_EQ(g.daily_streak, 1) << "the one day the slots hold";
  EXPECT_EQ(g.daily_longest, 1);
  DailyDay y = daily_day_result(g, yesterday);
  EXPECT_TRUE(y.played);
  EXPECT_EQ(y.score, 0);
  for (int s = 0; s < max_daily_slots; ++s) {
    EXPECT_GE(g.daily_score[s], 0) << s;
    EXPECT_LE(g.daily_score[s], max_daily_score) << s;
    EXPECT_GE(g.daily_play[s], 0) << s;
    EXPECT_LE(g.daily_play[s], 2) << s;
    // A slot in use must hold a day that belongs there, since lookups find a day by its number
    // modulo the slot count.
    if (g.daily_play[s] != 0) {
      EXPECT_EQ(g.daily_day[s] % max_daily_slots, s);
    }
  }
  EXPECT_EQ(g.daily_play[(slot + 1) % max_daily_slots], 0) << "a day out of its slot is dropped";
  for (const DailyDay& day : daily_history(g, today, 30))
    EXPECT_EQ(day.played, day.day == yesterday) << day_text(day.day);
  EXPECT_EQ(daily_current_streak(g, today), 1);
}

TEST(DailyHistory, LongStreakBeyondTheSlotsSurvivesALoad) {
  Kit kit(KitOptions{.start = false});
  Game& g = kit.game();
  const int today = today_day(g);
  // Runs from today - 99 to today, 100 days in a row, so later days overwrite the slots of earlier
  // ones and the slots alone can no longer show the full streak.
  for (int day = today - 99; day <= today; ++day) ASSERT_TRUE(record_daily_result(g, day, 3000));
  ASSERT_EQ(g.daily_streak, 100);
  SaveMap m = save_build_map(g);
  m.set("DailyLongest", 1e9);
  load_from_map(g, m);
  // The slots hold an unbroken run up to today, so the stored 100 stands. In the test above they
  // held a single day, and a forged streak was cut to 1.
  EXPECT_EQ(g.daily_streak, 100);
  // Days count from 0 on 1 January 1970, so a player can have played at most today + 1 of them.
  EXPECT_EQ(g.daily_longest, today + 1) << "no longer than the days since 1970 allow";
  EXPECT_EQ(daily_current_streak(g, today), 100);
}

}  // namespace
