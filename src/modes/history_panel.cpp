/*
 * Shows the daily history as streaks, a calendar and a bar chart, with days that can be tapped to
 * play. saved_daily_history collects the saved values into a HistoryView, show_history turns that
 * into the cells and bars to draw, and open_daily_history creates the panel, one tappable object
 * per offered day and the close button. The panel draws everything; the day objects only take
 * taps, and both place cells with column_x and cell_centre_y so they line up. Game's textbox is 1
 * while the panel is open, and close_daily_history resets it and destroys all three kinds of
 * object.
 */
#include "modes/history_panel.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/sound.h"
#include "core/textbox.h"
#include "levels/level_targets.h"
#include "modes/daily_day.h"
#include "modes/daily_history.h"
#include "modes/daily_start.h"

namespace {
constexpr double panel_depth = -400;
// The information panel's face, stretched to hold a calendar and a chart.
constexpr double panel_yscale = 1.5;
constexpr double title_y = 230;
constexpr double streak_y = 335, streak_label_y = 405, streak_dx = 240;
constexpr double calendar_caption_y = 480, weekdays_y = 540;
// Week rows: six at most (30 days that start late in a week).
constexpr double cell_top = 580, cell_pitch_y = 104, cell_pitch_x = 112;
// Cells are 96 wide and high, which leaves gaps of 16 across and 8 down. A sixth row ends at 580 +
// 5 * 104 + 96 = 1196, above the chart's caption at 1250.
constexpr double cell_half = 48;
constexpr double chart_caption_y = 1250;
constexpr double chart_left = 230, chart_right = 930, chart_top = 1310, chart_base = 1545;
constexpr double bar_half_width = 18, day_label_y = 1580;
constexpr double close_y = 1690;

constexpr Color soft_white{220, 220, 220};
constexpr Color caption_blue{68, 175, 255};
constexpr Color dark_text{40, 40, 48};
constexpr Color played_grey{130, 134, 170};

Color look_colour(DayLook look) {
  switch (look) {
    case DayLook::bronze:
      return medal_color(0);
    case DayLook::silver:
      return medal_color(1);
    case DayLook::gold:
      return medal_color(2);
    default:
      // Reached for a day played without a medal; empty days are drawn without calling this.
      return played_grey;
  }
}

// The medal's image in spr_medal_90x90, or -1 for a day without one.
int medal_image(DayLook look) {
  switch (look) {
    case DayLook::bronze:
      return 0;
    case DayLook::silver:
      return 1;
    case DayLook::gold:
      return 2;
    default:
      return -1;
  }
}

const char* look_name(DayLook look) {
  switch (look) {
    case DayLook::played:
      return "played";
    case DayLook::bronze:
      return "bronze";
    case DayLook::silver:
      return "silver";
    case DayLook::gold:
      return "gold";
    default:
      return "empty";
  }
}

// The week's day names, one word each, Monday first.
std::vector<std::string> weekday_names(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  for (std::string w; in >> w;) names.push_back(w);
  // Pads or cuts to seven, so draw_calendar can index every column whatever the translated text
  // holds.
  names.resize(7);
  return names;
}

// Column 3 sits on the screen's middle, 540, so the columns run from 204 to 876.
double column_x(int column) { return 540 + cell_pitch_x * (column - 3); }
double cell_centre_y(int row) { return cell_top + cell_pitch_y * row + cell_half; }

// A frame of `width` inside the box, drawn as four bars.
void frame(Canvas& canvas, double l, double t, double r, double b, double width, Color c,
           double a) {
  canvas.rect(l, t, r, t + width, c, a, false);
  canvas.rect(l, b - width, r, b, c, a, false);
  canvas.rect(l, t, l + width, b, c, a, false);
  canvas.rect(r - width, t, r, b, c, a, false);
}

void draw_streak(Game& g, Canvas& canvas, double x, int64_t days, const std::string& label) {
  canvas.set_text(g.font_orator_60, colors::white);
  canvas.draw_text(x, streak_y, std::to_string(days));
  canvas.set_text(g.font_arial_30, soft_white);
  // Each label wraps within 440, which keeps the two, centred 480 apart, from touching.
  canvas.draw_text_ext(x, streak_label_y, label, -1, 2 * streak_dx - 40);
}

void draw_calendar(Game& g, Canvas& canvas, const HistoryShown& s) {
  canvas.set_text(g.font_arial_30, caption_blue);
  canvas.draw_text(540, calendar_caption_y, g.TXT_HISTORY_CALENDAR);
  const std::vector<std::string> names = weekday_names(g.TXT_HISTORY_WEEKDAYS);
  canvas.set_text(g.font_arial_30, soft_white);
  for (int c = 0; c < 7; ++c) canvas.draw_text(column_x(c), weekdays_y, names[c]);

  for (const CalendarCell& cell : s.calendar) {
    const double cx = column_x(cell.column), cy = cell_centre_y(cell.row);
    const double l = cx - cell_half, t = cy - cell_half, r = cx + cell_half, b = cy + cell_half;
    const bool empty = cell.look == DayLook::empty;
    if (empty) {
      canvas.rect(l, t, r, b, colors::black, 0.25, false);
      frame(canvas, l, t, r, b, 2, soft_white, 0.35);
    } else {
      canvas.rect(l, t, r, b, look_colour(cell.look), 1, false);
    }
    // Lies from 6 to 1 outside the cell, so it fits in the 8 between rows and covers no neighbour.
    if (cell.today) frame(canvas, l - 6, t - 6, r + 6, b + 6, 5, colors::white, 1);
    const int medal = medal_image(cell.look);
    canvas.set_text(g.font_arial_30, empty ? soft_white : dark_text, empty ? 0.7 : 1);
    // The number moves up 22 when a medal has to fit below it, and is centred otherwise.
    canvas.draw_text(cx, medal < 0 ? cy : cy - 22, std::to_string(cell.day_of_month));
    // The medal itself too, so the days read without telling the colours apart.
    if (medal >= 0)
      canvas.draw_sprite_ext("spr_medal_90x90", medal, cx, cy + 20, 0.5, 0.5, 0, colors::white, 1);
  }
  // Undoes the faded text of empty days, so what is drawn next is not faded too.
  canvas.alpha = 1;
}

void draw_chart(Game& g, Canvas& canvas, const HistoryShown& s) {
  canvas.set_text(g.font_arial_30, caption_blue);
  canvas.draw_text(540, chart_caption_y, g.TXT_HISTORY_CHART);
  canvas.line(chart_left - 20, chart_base, chart_right + 10, chart_base, 3, soft_white, 0.8);
  // With no score above zero there is no scale to show, so a message takes the place of the top
  // line.
  if (s.top_score <= 0) {
    canvas.set_text(g.font_arial_30, soft_white);
    canvas.draw_text_ext(540, (chart_top + chart_base) / 2, g.TXT_HISTORY_NO_SCORES, -1,
                         chart_right - chart_left);
  } else {
    // The best score's line, with the score it stands for.
    canvas.line(chart_left - 20, chart_top, chart_right + 10, chart_top, 1, soft_white, 0.4);
    canvas.set_text(g.font_arial_30, soft_white, 1, HAlign::right);
    canvas.draw_text(chart_left - 30, chart_top, std::to_string(s.top_score));
  }
  // The first bar stands on chart_left and the last on chart_right, so 14 bars have 13 steps of
  // about 53.8, wider than the 36 of a bar.
  const double pitch = (chart_right - chart_left) / (history_chart_days - 1);
  for (int i = 0; i < history_chart_days; ++i) {
    const ChartBar& bar = s.chart[i];
    const double x = chart_left + pitch * i;
    if (bar.look == DayLook::empty) {
      // A day without a play: a dot on the base line, no bar.
      canvas.circle(x, chart_base - 8, 5, soft_white, soft_white, 0.5, false);
    } else {
      // A played day's bar never vanishes, even at no points.
      const double h = std::max(6.0, bar.height * (chart_base - chart_top));
      // A height of 1 reaches the top line, 235 above the base; 0.5 gives 117.5, and 0 is raised
      // to 6.
      canvas.rect(x - bar_half_width, chart_base - h, x + bar_half_width, chart_base,
                  look_colour(bar.look), 1, false);
    }
    // The last label, the newest day, is drawn at full strength and the others dimmer.
    canvas.set_text(g.font_arial_30, soft_white, i == history_chart_days - 1 ? 1 : 0.7);
    canvas.draw_text(x, day_label_y, std::to_string(bar.day_of_month));
  }
  canvas.alpha = 1;
}

template <class T>
void destroy_all(Runtime& rt) {
  for (auto* i : rt.all<T>()) rt.destroy(i);
}
}  // namespace

HistoryView saved_daily_history(const Game& g) {
  const int today = today_day(g);
  HistoryView v;
  v.today = date_of_day(today);
  // Keeps daily_history's order, oldest first and today last, which the day numbers in
  // open_daily_history depend on.
  for (const DailyDay& d : daily_history(g, today, history_calendar_days))
    v.days.push_back({d.score, d.medal, d.played, d.practice_only});
  v.current_streak = daily_current_streak(g, today);
  v.longest_streak = daily_longest_streak(g, today);
  return v;
}

void open_daily_history(Game& g) { open_daily_history(g, saved_daily_history(g)); }

void open_daily_history(Game& g, const HistoryView& view) {
  // Also stops a second panel from opening over the first.
  if (g.textbox != 0 || g.rt.first<obj_daily_history>()) return;
  play_sound(g, "sound_button_menu");
  g.textbox = 1;
  auto* panel = g.rt.create<obj_daily_history>(540, 960);
  panel->shown = show_history(view);
  // Each day still offered takes taps; the calendar ends on the view's today.
  const int last = day_number(view.today);
  for (int k = 0; k < history_calendar_days; ++k) {
    const CalendarCell& cell = panel->shown.calendar[k];
    // The cells carry no day number, so it is counted back from the last one: with 30 cells, k =
    // 29 is the view's today and k = 0 is 29 days before.
    const int day = last - (history_calendar_days - 1 - k);
    // Checked against the game's clock and not the view, so a view of other dates can have cells
    // that take no taps.
    if (!daily_day_offered(g, day)) continue;
    g.rt.create<obj_daily_history_day>(column_x(cell.column), cell_centre_y(cell.row))->day = day;
  }
  g.rt.create<obj_daily_history_close>(540, close_y);
}

void close_daily_history(Game& g) {
  // Without a panel, textbox may belong to another dialog and must stay as it is.
  if (!g.rt.first<obj_daily_history>()) return;
  g.textbox = 0;
  destroy_all<obj_daily_history>(g.rt);
  destroy_all<obj_daily_history_day>(g.rt);
  destroy_all<obj_daily_history_close>(g.rt);
}

void obj_daily_history_day::on_create() {
  // Above the panel, below its close button.
  depth = panel_depth - 100;
  // The same half size as the drawn cell, so the whole face takes taps and the gaps do not.
  mask = {-cell_half, -cell_half, cell_half, cell_half};
}

void obj_daily_history_day::on_user_event(int event) {
  Game& g = game();
  // The clock may have moved on since the panel opened.
  if (event != tap_event || !daily_day_offered(g, day)) return;
  const int chosen = day;  // closing the panel ends this instance too
  // Closing comes first because it sets textbox to 0, which would otherwise hit a dialog that
  // start_daily_day had just opened.
  close_daily_history(g);
  start_daily_day(g, chosen);
}

void obj_daily_history_day::describe(FieldSink& s) const { s.field("day", day); }

void obj_daily_history_close::close() {
  play_sound(game(), "sound_button_menu");
  close_daily_history(game());
}

void obj_daily_history::on_create() { depth = panel_depth; }

void obj_daily_history::on_draw(Canvas& canvas) {
  Game& g = game();
  // Dims the whole screen first; the panel and its contents are painted over this in order.
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  // Opaque, so the screen beneath does not show through the calendar.
  canvas.draw_sprite_ext("spr_info_panel", 0, x, y, 1, panel_yscale, 0, colors::white, 1);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, title_y, g.TXT_HISTORY_TITLE);
  draw_streak(g, canvas, 540 - streak_dx, shown.current_streak, g.TXT_HISTORY_STREAK);
  draw_streak(g, canvas, 540 + streak_dx, shown.longest_streak, g.TXT_HISTORY_LONGEST_STREAK);
  draw_calendar(g, canvas, shown);
  draw_chart(g, canvas, shown);
}

void obj_daily_history::describe(FieldSink& s) const {
  std::string days, bars;
  // One word per calendar cell and one score per bar, each followed by a space, in the order they
  // are drawn.
  for (const CalendarCell& c : shown.calendar) days += std::string(look_name(c.look)) + " ";
  for (const ChartBar& b : shown.chart) bars += std::to_string(b.score) + " ";
  s.field("current_streak", shown.current_streak);
  s.field("longest_streak", shown.longest_streak);
  s.field("days", days);
  s.field("scores", bars);
}
