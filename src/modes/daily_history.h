#pragma once
// The daily puzzle's history, kept in the save (core/saved_values.h, the
// DailyDay_/DailyScore_/DailyPlay_ slots and DailyLastDay, DailyStreak,
// DailyLongest): what each of the last days gave, the streaks, and the one
// way a result is counted.
//
// The clock rule: a result counts only for a day after the last day counted,
// so setting the clock back replays old boards as practice and gives nothing
// new, and a day counts once.

#include <vector>

struct Globals;

// Medals of the daily puzzle, against fixed targets (daily_targets).
enum DailyMedal { medal_none = 0, medal_bronze = 1, medal_silver = 2, medal_golden = 3 };
// The score each medal needs: bronze, silver, gold.
inline constexpr int daily_targets[3] = {2400, 3600, 4800};
int daily_medal(int score);

struct DailyDay {
  int day = 0;  // days since 1970-01-01 of the local date
  int score = 0;
  int medal = medal_none;
  bool played = false;         // a counted result
  bool practice_only = false;  // played, but only as practice
};

// The `count` days ending with `today`, oldest first (at most the save's 32
// slots; older days come back as not played).
std::vector<DailyDay> daily_history(const Globals& g, int today, int count);
// What the save holds for one day.
DailyDay daily_day_result(const Globals& g, int day);
// Days counted in a row up to today, or up to yesterday while today is still
// open; 0 once a day has been missed.
int daily_current_streak(const Globals& g, int today);
int daily_longest_streak(const Globals& g, int today);

// Whether a result for `day` would count (see the clock rule).
bool daily_counts(const Globals& g, int day);
// Records a finished daily board of `day` (the caller saves): counted when
// daily_counts and not played as practice, which moves the streaks on;
// otherwise noted as practice unless the day already has a counted result.
// Returns whether it counted.
bool record_daily_result(Globals& g, int day, int score, bool practice = false);

// After a load: slots whose day is not theirs are emptied, streaks are held
// to what the slots and the days allow, and a last counted day more than a
// year after `today` (which no clock turned back explains) is brought down
// to the latest day the slots hold, so a damaged save cannot lock the
// puzzle for years.
void hold_daily_history(Globals& g, int today);
