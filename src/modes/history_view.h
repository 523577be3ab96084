#pragma once
// What the daily history panel shows, worked out from plain values: the last
// 30 days as a calendar of medals in week rows, the last 14 scores as bars,
// and the two streaks. Kept apart from the panel's drawing so the pictures
// can be checked without reading pixels, and apart from the save so any
// values, however odd, come out as something drawable.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/device/clock.h"

constexpr int history_calendar_days = 30;
constexpr int history_chart_days = 14;

// One day of the daily puzzle, as the history keeps it.
struct HistoryDay {
  int64_t score = 0;
  int medal = 0;  // 0 none, 1 bronze, 2 silver, 3 gold
  bool played = false;
  bool practice_only = false;  // played again later for practice: never counted
};

struct HistoryView {
  DateTime today;
  // Oldest first, the last one being today; missing days count as not played.
  std::vector<HistoryDay> days;
  int64_t current_streak = 0, longest_streak = 0;
};

// How a day is drawn.
enum class DayLook { empty, played, bronze, silver, gold };

struct CalendarCell {
  int day_of_month = 1;
  int column = 0;  // 0 Monday ... 6 Sunday
  int row = 0;     // week rows from the top
  DayLook look = DayLook::empty;
  bool today = false;
};

struct ChartBar {
  int day_of_month = 1;
  DayLook look = DayLook::empty;
  int64_t score = 0;
  double height = 0;  // 0-1 of the chart's height: the best score of the 14 fills it
};

struct HistoryShown {
  std::array<CalendarCell, history_calendar_days> calendar;
  int calendar_rows = 0;
  std::array<ChartBar, history_chart_days> chart;
  int64_t top_score = 0;  // the score a full bar stands for; 0 when none was played
  int64_t current_streak = 0, longest_streak = 0;
};

// The largest streak the panel writes: beyond any real one, and short
// enough to stay inside its box.
constexpr int64_t history_streak_cap = 99999;

// Likewise for a score: far beyond what eight words can make.
constexpr int64_t history_score_cap = 9999999;

HistoryShown show_history(const HistoryView& view);
