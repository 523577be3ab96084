/*
 * Keeps the daily results in a ring of slots, one per day number modulo max_daily_slots, beside
 * the last counted day and the two streaks. Each slot stores its own day, and readers compare it
 * before believing the score, since days a full ring apart share a slot. record_daily_result is
 * where a finished board enters, with daily_counts deciding whether it moves the streaks.
 * hold_daily_history makes loaded values agree with each other.
 */
#include "modes/daily_history.h"

#include <algorithm>

#include "core/game.h"

namespace {
enum Play { not_played = 0, counted = 1, practised = 2 };
// A clock may be set back for a while; a last counted day more than this far
// ahead of it is damage, not a clock.
constexpr int max_clock_lead = 366;

// With 32 slots, days 20780 and 20812 both land in slot 12. Callers pass day >= 0, or compare the
// result with a real slot, as a negative day gives a negative remainder.
int slot_of(int day) { return day % max_daily_slots; }

bool holds(const Globals& g, int slot, int day, int play) {
  return g.daily_play[slot] == play && g.daily_day[slot] == day;
}

void fill_slot(Globals& g, int day, int score, int play) {
  int s = slot_of(day);
  g.daily_day[s] = day;
  g.daily_score[s] = score;
  g.daily_play[s] = play;
}

// Days counted in a row up to and including `day`, as far as the slots
// reach.
int run_in_slots(const Globals& g, int day) {
  // Stops at the first day not counted, at day 0, or after one full ring.
  int run = 0;
  while (run < max_daily_slots && day - run >= 0 &&
         holds(g, slot_of(day - run), day - run, counted))
    ++run;
  return run;
}
}  // namespace

int daily_medal(int score) {
  int medal = medal_none;
  // Counts the targets reached, which works as they rise: 4300 passes 2400 and 3600, so 2, silver.
  for (int target : daily_targets)
    if (score >= target) ++medal;
  return medal;
}

DailyDay daily_day_result(const Globals& g, int day) {
  DailyDay d;
  d.day = day;
  if (day < 0) return d;
  int s = slot_of(day);
  if (g.daily_play[s] == not_played || g.daily_day[s] != day) return d;
  d.score = g.daily_score[s];
  d.played = g.daily_play[s] == counted;
  d.practice_only = g.daily_play[s] == practised;
  if (d.played) d.medal = daily_medal(d.score);
  return d;
}

std::vector<DailyDay> daily_history(const Globals& g, int today, int count) {
  std::vector<DailyDay> days;
  for (int day = today - std::max(count, 0) + 1; day <= today; ++day) {
    // A day a full ring back shares today's slot and would show only until today is played, so it
    // is left empty from the start.
    if (today - day >= max_daily_slots) {
      days.push_back(DailyDay{.day = day});
      continue;
    }
    days.push_back(daily_day_result(g, day));
  }
  return days;
}

int daily_current_streak(const Globals& g, int today) {
  // Last counted day 100 with a streak of 5: still 5 on day 101, 0 on day 102.
  return g.daily_last_day >= today - 1 ? g.daily_streak : 0;
}

int daily_longest_streak(const Globals& g, int) { return g.daily_longest; }

bool daily_counts(const Globals& g, int day) {
  if (day < 0 || day > max_daily_day || day <= g.daily_last_day) return false;
  int s = slot_of(day);
  // A slot already counted for this day or a later one is not overwritten, even if daily_last_day
  // disagrees.
  return !(g.daily_play[s] == counted && g.daily_day[s] >= day);
}

bool record_daily_result(Globals& g, int day, int score, bool practice) {
  if (day < 0 || day > max_daily_day) return false;
  score = std::clamp(score, 0, max_daily_score);
  int s = slot_of(day);
  if (!practice && daily_counts(g, day)) {
    // Must run before daily_last_day changes. After day 100 with streak 4, day 101 gives 5 and day
    // 103 gives 1.
    g.daily_streak = g.daily_last_day == day - 1 && g.daily_streak > 0 ? g.daily_streak + 1 : 1;
    g.daily_streak = std::min(g.daily_streak, max_daily_streak);
    g.daily_last_day = day;
    g.daily_longest = std::max(g.daily_longest, g.daily_streak);
    fill_slot(g, day, score, counted);
    return true;
  }
  // Practice never replaces a counted day, nor a later day's slot (a clock
  // set back must not wipe what was played after it).
  bool free_slot = g.daily_play[s] == not_played || g.daily_day[s] < day;
  if (free_slot || holds(g, s, day, practised)) {
    // Repeated practice of one day keeps the best score.
    int best = holds(g, s, day, practised) ? std::max(score, g.daily_score[s]) : score;
    fill_slot(g, day, best, practised);
  }
  return false;
}

void hold_daily_history(Globals& g, int today) {
  for (int s = 0; s < max_daily_slots; ++s)
    if (g.daily_play[s] == not_played || slot_of(g.daily_day[s]) != s) {
      g.daily_day[s] = 0;
      g.daily_score[s] = 0;
      g.daily_play[s] = not_played;
    }
  if (g.daily_last_day > today + max_clock_lead) {
    int latest = 0;
    for (int s = 0; s < max_daily_slots; ++s)
      if (g.daily_play[s] == counted && g.daily_day[s] <= today + max_clock_lead)
        latest = std::max(latest, g.daily_day[s]);
    g.daily_last_day = latest;
  }
  int run = run_in_slots(g, g.daily_last_day);
  // A run shorter than the ring is exact. A full ring only proves a minimum, so the saved streak
  // stands between that and the number of days since day 0.
  g.daily_streak =
      run < max_daily_slots
          ? run
          : std::clamp(g.daily_streak, run, std::min(max_daily_streak, g.daily_last_day + 1));
  g.daily_longest =
      std::clamp(g.daily_longest, g.daily_streak,
                 std::max(g.daily_streak, std::min(max_daily_streak, g.daily_last_day + 1)));
}
