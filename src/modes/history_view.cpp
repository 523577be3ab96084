/*
 * Works out the panel's values over a fixed array of 30 slots in which the last slot is today. The
 * calendar is filled first, because the chart bars copy their day numbers from its last 14 cells.
 * The top score is found before the bars, since each height is a share of it. Nothing is kept
 * between calls.
 */
#include "modes/history_view.h"

#include <algorithm>

namespace {
// 3 January 2000 was a Monday.
constexpr DateTime a_monday{2000, 1, 3};

// The second modulo step keeps days before the anchor in range: a difference of -1 gives -1 % 7 =
// -1, then (-1 + 7) % 7 = 6, a Sunday.
int weekday(const DateTime& d) {
  return static_cast<int>(((days_between(a_monday, d) % 7) + 7) % 7);
}

// Steps back from noon, so an hour gained or lost on the way cannot tip the result into a
// neighbouring date.
DateTime days_before(const DateTime& today, int n) {
  DateTime noon = today;
  noon.hour = 12;
  noon.minute = noon.second = 0;
  return add_seconds(noon, -int64_t{86400} * n);
}

// A medal above 3 counts as gold and one below 0 as none.
DayLook look_of(const HistoryDay& d) {
  if (!d.played || d.practice_only) return DayLook::empty;
  switch (std::clamp(d.medal, 0, 3)) {
    case 1:
      return DayLook::bronze;
    case 2:
      return DayLook::silver;
    case 3:
      return DayLook::gold;
    default:
      return DayLook::played;
  }
}

int64_t counted_score(const HistoryDay& d) {
  return look_of(d) == DayLook::empty ? 0 : std::clamp<int64_t>(d.score, 0, history_score_cap);
}
}  // namespace

HistoryShown show_history(const HistoryView& view) {
  // The last 30 days, today last; days the history lacks stay unplayed.
  std::array<HistoryDay, history_calendar_days> days{};
  // Ten entries fill slots 20 to 29; of more than 30, the newest 30 are kept.
  const int have = static_cast<int>(std::min<size_t>(view.days.size(), history_calendar_days));
  std::copy(view.days.end() - have, view.days.end(), days.end() - have);

  HistoryShown s;
  const int first_column = weekday(days_before(view.today, history_calendar_days - 1));
  for (int i = 0; i < history_calendar_days; ++i) {
    CalendarCell& c = s.calendar[i];
    c.day_of_month = days_before(view.today, history_calendar_days - 1 - i).day;
    c.column = (first_column + i) % 7;
    c.row = (first_column + i) / 7;
    c.look = look_of(days[i]);
    c.today = i == history_calendar_days - 1;
  }
  // Five rows, or six when the first day is a Sunday: (6 + 29) / 7 = 5 for the last cell.
  s.calendar_rows = s.calendar.back().row + 1;

  const int chart_start = history_calendar_days - history_chart_days;
  for (int i = 0; i < history_chart_days; ++i)
    s.top_score = std::max(s.top_score, counted_score(days[chart_start + i]));
  for (int i = 0; i < history_chart_days; ++i) {
    const HistoryDay& d = days[chart_start + i];
    ChartBar& b = s.chart[i];
    b.day_of_month = s.calendar[chart_start + i].day_of_month;
    b.look = look_of(d);
    b.score = counted_score(d);
    b.height =
        s.top_score > 0 ? static_cast<double>(b.score) / static_cast<double>(s.top_score) : 0;
  }
  s.current_streak = std::clamp<int64_t>(view.current_streak, 0, history_streak_cap);
  s.longest_streak = std::clamp<int64_t>(view.longest_streak, 0, history_streak_cap);
  // A longest streak shorter than the current one is a damaged record: the
  // current one is the least it can be.
  s.longest_streak = std::max(s.longest_streak, s.current_streak);
  return s;
}
