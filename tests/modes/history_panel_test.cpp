// The daily puzzle's history panel: the calendar of medals, the streaks and
// the chart of the last scores, opened over mode select.

#include "modes/history_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/focus_ring.h"
#include "core/textbox.h"
#include "kit/kit.h"
#include "localisation/update_language.h"
#include "core/texts.h"
#include "modes/daily_day.h"
#include "modes/daily_history.h"
#include "modes/history_button.h"
#include "persistence/save.h"
#include "persistence/save_map.h"

namespace {

// Checks the panel that shows the last 30 days as a calendar, two streaks and a bar chart of the
// last 14 scores. Some tests build a view by hand and pass it to the panel or straight to the
// layout function. Others record days in a game, at times save and restart, and open the panel on
// what the game holds. Either way the results are read from the panel's computed values or from
// what was drawn, so a frame must run after opening. Later tests tap or focus the day cells, which
// start that day's board.
constexpr DateTime christmas{2026, 12, 25};  // a Friday

HistoryDay played(int64_t score, int medal) { return {score, medal, true, false}; }

// 30 days ending on `today`, none played.
HistoryView blank_month(DateTime today) {
  HistoryView v;
  v.today = today;
  // Fills the whole window, so tests can set single days by index. The streaks keep their
  // defaults, as they are given in the view and not worked out from its days.
  v.days.assign(history_calendar_days, HistoryDay{});
  return v;
}

// Day k of the 30 (0 the oldest, 29 today).
HistoryDay& day(HistoryView& v, int k) { return v.days[k]; }

TEST(HistoryCalendar, WeeksRunMondayToSundayAndEndOnToday) {
  struct Case {
    DateTime today;
    int first_day, first_column, last_column, rows;
  };
  // Columns run from 0 for Monday to 6 for Sunday. The rows follow from the first column: starting
  // on Thursday, 3 + 30 = 33 cells need five weeks, while starting on Sunday, 6 + 30 = 36 cells
  // need six.
  const Case cases[] = {
      // 26 November 2026, a Thursday, to Friday 25 December.
      {christmas, 26, 3, 4, 5},
      // Sunday 29 November to Monday 28 December: six week rows.
      {{2026, 12, 28}, 29, 6, 0, 6},
      // Across the year's end: Monday 7 December to Tuesday 5 January.
      {{2027, 1, 5}, 7, 0, 1, 5},
      // Across a leap day: Wednesday 31 January to Thursday 29 February.
      {{2024, 2, 29}, 31, 2, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format_datetime(c.today));
    HistoryShown s = show_history(blank_month(c.today));
    EXPECT_EQ(s.calendar.front().day_of_month, c.first_day);
    EXPECT_EQ(s.calendar.front().column, c.first_column);
    EXPECT_EQ(s.calendar.back().day_of_month, c.today.day);
    EXPECT_EQ(s.calendar.back().column, c.last_column);
    EXPECT_TRUE(s.calendar.back().today);
    EXPECT_EQ(s.calendar_rows, c.rows);
    // Each day must sit one column after the day before and move down a row only when it wraps
    // round to Monday. Together with the fixed first and last cells this pins the whole grid.
    for (int i = 1; i < history_calendar_days; ++i) {
      const CalendarCell &a = s.calendar[i - 1], &b = s.calendar[i];
      EXPECT_EQ(b.column, (a.column + 1) % 7) << "day " << i;
      EXPECT_EQ(b.row, a.row + (b.column == 0 ? 1 : 0)) << "day " << i;
      EXPECT_FALSE(a.today);
    }
  }
}

// The panel opened on mode select with a history: what it shows is what the
// days hold.
struct Panel {
  explicit Panel(const HistoryView& v, const char* language = "en-GB")
      : kit(KitOptions{.first_scene = "room_mode", .tutorials_seen = true}) {
    // The language is set before the panel opens, so the panel is built and drawn with the texts
    // of that language.
    update_language(kit.game(), language);
    kit.step(2);
    open_daily_history(kit.game(), v);
    kit.step();
  }
  // Looked up anew on each call, so after the panel closes it gives null and not a stale pointer.
  obj_daily_history* panel() { return kit.find<obj_daily_history>(); }
  // Matches a drawn text as a whole, so a label that is part of a longer text does not count.
  bool drew(const std::string& text) {
    auto t = kit.canvas().texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  int medals_drawn() {
    int n = 0;
    for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::sprite))
      n += c.name == "spr_medal_90x90";
    return n;
  }
  Kit kit;
};

// A run of five days ending today, a gap, and an older run of seven.
HistoryView month_with_streaks() {
  HistoryView v = blank_month(christmas);
  // Index 0 is 26 November, so 10 to 16 are 6 to 12 December.
  for (int k = 10; k < 17; ++k) day(v, k) = played(2000, 1);
  // Index 25 to 29 gives scores 1000 to 5000 and medals -1, 0, 1, 2, 3, so one run covers an
  // out-of-range medal, no medal and all three real ones.
  for (int k = 25; k < 30; ++k) day(v, k) = played(1000 * (k - 24), k - 26);
  day(v, 20) = {3000, 3, true, true};  // practice only: not counted
  v.current_streak = 5;
  v.longest_streak = 7;
  return v;
}

TEST(HistoryPanel, ShowsMedalsOnTheirDaysStreaksAndBarsInProportion) {
  Panel p(month_with_streaks());
  ASSERT_NE(p.panel(), nullptr);
  const HistoryShown& s = p.panel()->shown;
  EXPECT_EQ(s.current_streak, 5);
  EXPECT_EQ(s.longest_streak, 7);
  EXPECT_TRUE(p.drew("5"));
  EXPECT_TRUE(p.drew("7"));
  EXPECT_TRUE(p.drew(p.kit.game().TXT_HISTORY_STREAK));
  EXPECT_TRUE(p.drew(p.kit.game().TXT_HISTORY_LONGEST_STREAK));

  // 6-12 December bronze; 16 December practice only; 21-25 December no medal
  // (twice: -1 is none), bronze, silver, gold.
  const DayLook expected[30] = {
      DayLook::empty,  DayLook::empty,  DayLook::empty,  DayLook::empty,  DayLook::empty,
      DayLook::empty,  DayLook::empty,  DayLook::empty,  DayLook::empty,  DayLook::empty,
      DayLook::bronze, DayLook::bronze, DayLook::bronze, DayLook::bronze, DayLook::bronze,
      DayLook::bronze, DayLook::bronze, DayLook::empty,  DayLook::empty,  DayLook::empty,
      DayLook::empty,  DayLook::empty,  DayLook::empty,  DayLook::empty,  DayLook::empty,
      DayLook::played, DayLook::played, DayLook::bronze, DayLook::silver, DayLook::gold};
  for (int k = 0; k < 30; ++k) EXPECT_EQ(s.calendar[k].look, expected[k]) << "day " << k;
  EXPECT_EQ(s.calendar[29].day_of_month, 25);
  EXPECT_EQ(s.calendar[25].day_of_month, 21);
  // Seven bronzes from the older run and three medals from the current one. The practice day
  // carries a gold in its data but must not draw it.
  EXPECT_EQ(p.medals_drawn(), 7 + 3) << "each medal day shows its medal";

  // The chart holds 12-25 December; the best score (5000, today) fills it.
  EXPECT_EQ(s.top_score, 5000);
  EXPECT_TRUE(p.drew("5000"));
  // The chart holds the last 14 of the 30 days, so bar i is calendar day 16 + i and bar 13 is
  // today.
  const ChartBar& today = s.chart[13];
  EXPECT_EQ(today.day_of_month, 25);
  EXPECT_DOUBLE_EQ(today.height, 1.0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.chart[9 + i].score, 1000 * (i + 1));
    // A bar's height is its score divided by the best score shown: bar 10 holds 2000 of 5000,
    // which gives 0.4.
    EXPECT_DOUBLE_EQ(s.chart[9 + i].height, (i + 1) / 5.0) << "bar " << 9 + i;
  }
  EXPECT_EQ(s.chart[0].look, DayLook::bronze) << "12 December, the older run's last day";
  EXPECT_EQ(s.chart[0].score, 2000);
  EXPECT_DOUBLE_EQ(s.chart[0].height, 0.4);
  // These are 13 to 20 December. Bar 4 is the practice day, whose 3000 points must not show as a
  // bar either.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(s.chart[i].look, DayLook::empty);
    EXPECT_EQ(s.chart[i].height, 0) << "a day with no play has no bar";
  }
}

TEST(HistoryPanel, AMonthWithoutPlaysIsDrawnEmptyAndSaysSo) {
  Panel p(blank_month(christmas));
  const HistoryShown& s = p.panel()->shown;
  for (const CalendarCell& c : s.calendar) EXPECT_EQ(c.look, DayLook::empty);
  // With no counted score there is no best to measure bars against, so the panel shows a text
  // instead.
  EXPECT_EQ(s.top_score, 0);
  EXPECT_EQ(p.medals_drawn(), 0);
  EXPECT_TRUE(p.drew(p.kit.game().TXT_HISTORY_NO_SCORES));
  EXPECT_TRUE(p.drew("0"));
}

// Whatever the values, the panel opens and shows values it can draw.
TEST(HistoryPanel, HostileOrMissingValuesAreShownClamped) {
  const int64_t huge = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* what;
    HistoryView view;
    int64_t current, longest, top;
  };
  HistoryView hostile = blank_month(christmas);
  day(hostile, 27) = {-500, -7, true, false};
  day(hostile, 28) = {huge, 99, true, false};
  day(hostile, 29) = {4000, 3, false, false};  // a score on a day not played
  // The current streak is cut to the cap, and the longest, given as -3, is then raised to match
  // it, since it can't be shorter than the current one. That is why the case expects the cap for
  // both.
  hostile.current_streak = 1000000000;
  hostile.longest_streak = -3;
  HistoryView too_long = blank_month(christmas);
  // Puts 500 older days in front of the 30. Only the newest 30 may be shown, so the best score
  // must be 100 and not the 7000 of the days in front.
  too_long.days.insert(too_long.days.begin(), 500, played(7000, 3));
  too_long.days.back() = played(100, 1);
  HistoryView too_short;
  too_short.today = christmas;
  // A list that is too short is lined up at its newest end: its single day counts as today and
  // sets the best score of 900.
  too_short.days = {played(900, 2)};
  too_short.current_streak = 1;
  too_short.longest_streak = 1;
  const Case cases[] = {
      {"hostile", hostile, history_streak_cap, history_streak_cap, history_score_cap},
      {"500 days", too_long, 0, 0, 100},
      {"one day", too_short, 1, 1, 900},
      {"nothing", HistoryView{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Panel p(c.view);
    ASSERT_NE(p.panel(), nullptr);
    const HistoryShown& s = p.panel()->shown;
    EXPECT_EQ(s.current_streak, c.current);
    EXPECT_EQ(s.longest_streak, c.longest);
    EXPECT_EQ(s.top_score, c.top);
    for (const ChartBar& b : s.chart) {
      EXPECT_GE(b.height, 0);
      EXPECT_LE(b.height, 1);
    }
  }
  // The same hostile view once more, now looking at single days where the loop checked only totals
  // and ranges.
  Panel p(hostile);
  const HistoryShown& s = p.panel()->shown;
  EXPECT_EQ(s.calendar[27].look, DayLook::played) << "a negative medal is none";
  EXPECT_EQ(s.calendar[28].look, DayLook::gold) << "a medal above gold is gold";
  EXPECT_EQ(s.calendar[29].look, DayLook::empty) << "not played, whatever its score";
  // Bar 11 is calendar day 27, whose score of -500 is raised to 0.
  EXPECT_EQ(s.chart[11].score, 0);
}

// Mode select on Christmas Day 2026, for a player past the tutorials.
KitOptions christmas_mode_select() {
  return KitOptions{.clock = DateTime{2026, 12, 25, 12, 0, 0},
                    .first_scene = "room_mode",
                    .tutorials_seen = true};
}

// Opens the panel on the days the game holds, not on a view made by hand. It returns a value, so
// it can't use an assertion that leaves the function. A missing panel is reported and an empty
// result returned, so callers do not follow a null pointer. The reference points into the panel
// and is good only while that panel is open.
const HistoryShown& open_saved(Kit& kit) {
  open_daily_history(kit.game());
  kit.step();
  auto* p = kit.find<obj_daily_history>();
  EXPECT_NE(p, nullptr);
  static HistoryShown none;
  return p ? p->shown : none;
}

// Days played the game's way, kept in save.dat and read back by a new start.
TEST(HistoryPanel, ShowsTheSavedHistoryAfterARestart) {
  Kit kit(christmas_mode_select());
  Game& g = kit.game();
  const int today = today_day(g);
  // Both runs go in before the late play on 17 December, oldest day first, because a day no later
  // than the last counted one would be taken as practice.
  for (int d = today - 19; d <= today - 13; ++d) record_daily_result(g, d, 2500);  // 6-12 Dec
  const int last_five[] = {1000, 2400, 3600, 4800, 6000};                          // 21-25 Dec
  for (int i = 0; i < 5; ++i) record_daily_result(g, today - 4 + i, last_five[i]);
  record_daily_result(g, today - 8, 5000);  // 17 December, after the run: practice only
  // The restart reads the file back, so everything checked below has passed through saving and
  // loading.
  secure_save(g);
  kit.restart();
  kit.step(2);

  const HistoryShown& s = open_saved(kit);
  EXPECT_EQ(s.current_streak, 5);
  EXPECT_EQ(s.longest_streak, 7);
  EXPECT_EQ(s.calendar[29].day_of_month, 25);
  // The scores sit on the medal limits: 1000 earns none, 2400 bronze, 3600 silver, and both 4800
  // and 6000 gold.
  const DayLook last_five_looks[] = {DayLook::played, DayLook::bronze, DayLook::silver,
                                     DayLook::gold, DayLook::gold};
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE(s.calendar[k].day_of_month);
    const DayLook look = s.calendar[k].look;
    if (k >= 10 && k <= 16)
      EXPECT_EQ(look, DayLook::bronze);
    else if (k >= 25)
      EXPECT_EQ(look, last_five_looks[k - 25]);
    else
      EXPECT_EQ(look, DayLook::empty) << "not played, or practice only";
  }
  // Bars of 12-25 December against the best, 6000 today.
  EXPECT_EQ(s.top_score, 6000);
  // 12 December is the last day of the older run and the first bar of the chart. Its 2500 points
  // are measured against today's 6000, not against the best of its own run.
  EXPECT_DOUBLE_EQ(s.chart[0].height, 2500 / 6000.0);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(s.chart[9 + i].height, last_five[i] / 6000.0);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.chart[i].height, 0) << "no bar on 13-20 December";
}

// A forged save, and values no load would leave: the panel still opens on
// something it can draw.
TEST(HistoryPanel, AHostileSaveOpensAPanelOfPossibleValues) {
  Kit kit(christmas_mode_select());
  Game& g = kit.game();
  const int today = today_day(g);
  SaveMap m = save_build_map(g);
  // Forges every slot. Even slots get a day that fits them: the latest one up to today with the
  // right remainder. With 32 slots and today 20812, slot 10 gets 20810. Odd slots get a day far
  // outside the calendar, and every third slot gets an impossible play state.
  for (int s = 0; s < max_daily_slots; ++s) {
    m.set("DailyDay_" + std::to_string(s), s % 2 ? 1e12 : today - ((today - s) % max_daily_slots));
    m.set("DailyPlay_" + std::to_string(s), s % 3 ? 1 : 99);
    m.set("DailyScore_" + std::to_string(s), s % 2 ? -1e9 : 1e15);
  }
  m.set("DailyLastDay", 1e12);
  m.set("DailyStreak", 1e9);
  m.set("DailyLongest", -4);
  load_from_map(g, m);
  // Writes out the state the load has already cleaned, so the restart checks that this state also
  // survives being saved and loaded again.
  secure_save(g);
  kit.restart();
  kit.step(2);
  {
    const HistoryShown& s = open_saved(kit);
    // Whatever the save claimed, the current streak may not be longer than the longest one.
    EXPECT_LE(s.current_streak, s.longest_streak);
    EXPECT_LE(s.longest_streak, history_calendar_days + 2) << "no more than the slots show";
    for (const ChartBar& b : s.chart) {
      EXPECT_GE(b.score, 0);
      EXPECT_LE(b.score, max_daily_score);
    }
    // Closed before the values change, so the next opening builds a new panel from them. The
    // reference above ends with its block.
    close_daily_history(kit.game());
  }
  // Straight into the values, past every clamp of the load.
  Game& h = kit.game();
  // Here the forged values go straight into the game's fields, so the panel's own limits are the
  // only ones left between them and the screen.
  for (int s = 0; s < max_daily_slots; ++s) {
    h.daily_day[s] = s % 2 ? -today : today - s;
    h.daily_play[s] = s % 2 ? -1 : 7;
    h.daily_score[s] = s % 2 ? -50 : 1 << 30;
  }
  h.daily_streak = -1;
  h.daily_longest = 1 << 30;
  const HistoryShown& s = open_saved(kit);
  for (const ChartBar& b : s.chart) {
    EXPECT_GE(b.height, 0);
    EXPECT_LE(b.height, 1);
  }
  EXPECT_GE(s.current_streak, 0);
  EXPECT_LE(s.longest_streak, history_streak_cap);
}

// Mode select's history button opens the panel on the saved days, by a tap
// or by Tab's ring and Return; not over an open dialog.
TEST(HistoryPanel, OpensFromModeSelect) {
  Kit kit(christmas_mode_select());
  Game& g = kit.game();
  record_daily_result(g, today_day(g), 4000);
  kit.step(2);
  auto* button = kit.find<obj_button_daily_history>();
  ASSERT_NE(button, nullptr);
  // An open dialog must keep the tap from reaching the button beneath it.
  textbox_open(g, "title", textbox_ok, "text");
  kit.tap(button->x, button->y);
  EXPECT_EQ(kit.find<obj_daily_history>(), nullptr) << "the dialog comes first";
  textbox_close(g);
  // Lets a frame pass with the dialog closed before the same spot is tapped again.
  kit.step();

  kit.tap(button->x, button->y);
  ASSERT_NE(kit.find<obj_daily_history>(), nullptr);
  // The 4000 points recorded above lie between the silver limit of 3600 and the gold limit of
  // 4800.
  EXPECT_EQ(kit.find<obj_daily_history>()->shown.calendar[29].look, DayLook::silver);
  kit.key_back();
  kit.step();
  ASSERT_EQ(kit.find<obj_daily_history>(), nullptr);

  auto* ring = kit.find<obj_focus_ring>();
  // Tab is pressed until the ring stands on the button, at most 20 times, so a button the ring
  // can't reach fails the test and does not hang it.
  for (int i = 0; i < 20 && ring->focused != button->id; ++i) {
    kit.key(InputKey::tab);
    kit.step();
  }
  // Must stop the test here, because Return acts on whatever has the focus.
  ASSERT_EQ(ring->focused, button->id) << "the ring reaches the button";
  kit.key(InputKey::enter);
  kit.step();
  EXPECT_NE(kit.find<obj_daily_history>(), nullptr);
}

// Gives the cells oldest first, an order the tests below rely on when they take the last one as
// today. The pointers belong to the open panel and must not be used after it closes.
std::vector<obj_daily_history_day*> day_cells(Kit& kit) {
  std::vector<obj_daily_history_day*> out;
  for (auto* c : kit.rt().all<obj_daily_history_day>()) out.push_back(c);
  return out;
}

// The calendar's days take taps: the 30 days up to today, each at its cell;
// a day that has fallen out of the 30, or lies ahead, starts nothing.
TEST(HistoryPanel, OffersTheLastThirtyDaysAndNoOther) {
  Kit kit(christmas_mode_select());
  const int today = today_day(kit.game());
  kit.step(2);
  const HistoryShown& s = open_saved(kit);
  std::vector<obj_daily_history_day*> cells = day_cells(kit);
  ASSERT_EQ(cells.size(), size_t(history_calendar_days));
  for (int k = 0; k < history_calendar_days; ++k) {
    // Each cell must carry the day drawn at its place, or a tap on one date would start the board
    // of another.
    EXPECT_EQ(cells[k]->day, today - 29 + k);
    EXPECT_EQ(date_of_day(cells[k]->day).day, s.calendar[k].day_of_month);
  }

  struct Case {
    const char* what;
    DateTime clock;
    int tapped;  // of the 30 cells
  };
  // The panel opens on 25 December with 26 November as its oldest day. With the clock moved to the
  // 26th, the window starts on 27 November and that cell is too old. With the clock on the 24th,
  // the cell for the 25th lies in the future.
  const Case cases[] = {
      {"the oldest, a day later", {2026, 12, 26, 12, 0, 0}, 0},
      {"today, with the clock a day back", {2026, 12, 24, 12, 0, 0}, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kit k(christmas_mode_select());
    k.step(2);
    open_saved(k);
    // The clock moves only after the cells exist, so the day has to be checked again at the tap
    // and not just when the panel is built.
    k.clock().set_start(c.clock);
    ASSERT_EQ(day_cells(k).size(), size_t(history_calendar_days));
    obj_daily_history_day* cell = day_cells(k)[c.tapped];
    k.tap(cell->x, cell->y);
    k.step(3);
    // A refused tap changes nothing: the panel stays open, no dialog appears and the scene is the
    // same.
    EXPECT_NE(k.find<obj_daily_history>(), nullptr) << "the panel stays";
    EXPECT_EQ(k.find<obj_textbox>(), nullptr);
    EXPECT_EQ(k.rt().scene(), "room_mode");
  }
  // A calendar ending tomorrow offers no cell for tomorrow.
  Kit ahead(christmas_mode_select());
  ahead.step(2);
  open_daily_history(ahead.game(), blank_month({2026, 12, 26}));
  ahead.step();
  std::vector<obj_daily_history_day*> offered = day_cells(ahead);
  // The view ends on 26 December while the clock says the 25th, so 29 of its 30 days are offered
  // and the last of those is today.
  ASSERT_EQ(offered.size(), size_t(history_calendar_days - 1));
  EXPECT_EQ(offered.back()->day, today);
}

// Today's cell keeps today's rule: the counted start while the day is open,
// the practice offer once played. A past day starts by Tab and Return too.
TEST(HistoryPanel, TodaysCellKeepsTodaysRuleAndThePastIsReachedByKeys) {
  for (bool played_today : {false, true}) {
    SCOPED_TRACE(played_today ? "played today" : "open today");
    Kit kit(christmas_mode_select());
    Game& g = kit.game();
    if (played_today) record_daily_result(g, today_day(g), 4000);
    kit.step(2);
    open_saved(kit);
    // Checked first, because back() on an empty list would be undefined.
    ASSERT_FALSE(day_cells(kit).empty());
    obj_daily_history_day* cell = day_cells(kit).back();
    kit.tap(cell->x, cell->y);
    kit.step();
    EXPECT_EQ(kit.find<obj_daily_history>(), nullptr);
    ASSERT_NE(kit.find<obj_textbox>(), nullptr) << "the start's dialog";
    // The day and the practice flag are already set while the dialog waits for its answer.
    EXPECT_EQ(g.daily_play_day, today_day(g));
    EXPECT_EQ(g.daily_practice, played_today ? 1 : 0);
  }

  Kit kit(christmas_mode_select());
  Game& g = kit.game();
  kit.step(2);
  open_saved(kit);
  auto* ring = kit.find<obj_focus_ring>();
  ASSERT_NE(ring, nullptr);
  const obj_daily_history_day* focused = nullptr;
  // Goes round the ring until it stands on the cell of a day before today. Today's cell is passed
  // over, since it would open a dialog and not the level.
  for (int i = 0; i < 40 && !focused; ++i) {
    kit.key(InputKey::tab);
    kit.step();
    for (auto* c : day_cells(kit))
      if (ring->focused == c->id && c->day < today_day(g)) focused = c;
  }
  ASSERT_NE(focused, nullptr) << "the ring reaches a past day";
  // Kept as a number, because Return leaves for the level and the cell goes with the screen it
  // belonged to.
  const int day = focused->day;
  kit.key(InputKey::enter);
  kit.step(3);
  // A past day needs no dialog: Return leads straight to its board, played as practice.
  EXPECT_EQ(kit.rt().scene(), "room_level");
  EXPECT_EQ(g.daily_play_day, day);
  EXPECT_EQ(g.daily_practice, 1);
}

TEST(HistoryPanel, KeyboardReachesItsCloseAndEscapeGoesBack) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Tab and Return");
    // This Kit keeps its default clock of 1 January 2026, so every day of the view lies ahead and
    // no day cell is offered. That leaves the close button as the only stop for Tab, and the
    // second press finds it again.
    Panel p(month_with_streaks());
    Game& g = p.kit.game();
    // The panel uses the same flag as a dialog to hold back the screen beneath, so closing it
    // either way has to return the flag to 0, or mode select would stay blocked.
    EXPECT_EQ(g.textbox, 1) << "the screen beneath waits";
    if (escape) {
      p.kit.key_back();
    } else {
      p.kit.key(InputKey::tab);
      p.kit.step();
      auto* ring = p.kit.find<obj_focus_ring>();
      ASSERT_NE(ring, nullptr);
      auto* close = p.kit.find<obj_daily_history_close>();
      ASSERT_NE(close, nullptr);
      EXPECT_EQ(ring->focused, close->id) << "the ring keeps to the panel";
      p.kit.key(InputKey::tab);
      p.kit.step();
      EXPECT_EQ(ring->focused, close->id) << "its one button";
      p.kit.key(InputKey::enter);
    }
    p.kit.step();
    EXPECT_EQ(p.panel(), nullptr);
    EXPECT_EQ(p.kit.find<obj_daily_history_close>(), nullptr);
    EXPECT_EQ(g.textbox, 0);
    EXPECT_EQ(p.kit.rt().scene(), "room_mode") << "back to the screen it opened over";
  }
}

TEST(HistoryPanel, ShowsItsTextsInBothLanguages) {
  for (const char* language : {"en-GB", "no-NB"}) {
    SCOPED_TRACE(language);
    Panel p(month_with_streaks(), language);
    Game& g = p.kit.game();
    // The expected texts are read after the language is set, so they are in that language. The day
    // names below are written out, which shows that the language really changed.
    for (const std::string* t :
         {&g.TXT_HISTORY_TITLE, &g.TXT_HISTORY_STREAK, &g.TXT_HISTORY_LONGEST_STREAK,
          &g.TXT_HISTORY_CALENDAR, &g.TXT_HISTORY_CHART, &g.TXT_CLOSE})
      EXPECT_TRUE(p.drew(*t)) << *t;
    // Seven day names, Monday first, each drawn.
    EXPECT_TRUE(p.drew(language == std::string("en-GB") ? "Mo" : "Ma"));
    // The bytes C3 B8 are the letter ø in UTF-8. The language is compared as a std::string, since
    // comparing two char pointers would compare addresses and not the text.
    EXPECT_TRUE(p.drew(language == std::string("en-GB") ? "Su" : "S\xC3\xB8"));
  }
}

}  // namespace
