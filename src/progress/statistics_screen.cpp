/*
 * Shows a table of 50 level rows that scrolls behind a fixed window. obj_statistics holds the
 * scroll position and creates the rows at scene start; on each step a row reads that position and
 * places itself from it. Rows fade at the window's edges and take taps only while they are mostly
 * inside. A tap on a heading, or on the row of a cleared level, opens a textbox with an
 * explanation.
 */
#include "progress/statistics_screen.h"

#include <cstdio>

#include "core/answers.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/level_table.h"
#include "ui/back_button.h"
#include "ui/scroll.h"

// The window is table_bottom - table_top, 1260 - 720 = 540, or six rows of 90. Step and window
// repeat the constants below, so change them together.
const ScrollList statistics_list{
    .offsets = owner_offsets<obj_statistics>,
    .step = 90,
    .window = 540,
    .rows = count_rows<obj_statistic_level>,
    // The table drags even while a dialog is open.
    .swipe_guarded = false,
};

namespace {
constexpr double table_top = 720, table_bottom = 1260, line_height = 90;
constexpr double table_left = 180;
// Cell widths from the left: level, medal, best score, moves, time, no power.
constexpr double cells[6] = {90, 90, 180, 90, 180, 90};

// Adds the widths of the cells before this one and half its own: cell 2 gives 180 + 90 + 90 + 180
// / 2 = 450. Rows and headings both use it, which keeps the icons over their columns.
double cell_centre(int cell) {
  double x = table_left;
  for (int i = 0; i < cell; ++i) x += cells[i];
  return x + cells[cell] / 2;
}

// Without an obj_statistics the rows rest at the top of the list.
double scroll_of(Game& g) {
  auto* s = g.rt.first<obj_statistics>();
  return s ? s->current_scroll : 0;
}

// The scroll at which the last row touches the window's bottom: 90 * 50 - 540 = 3960. Row 50 then
// starts at 720 + 4410 - 3960 = 1170 and ends at 1260.
double bound() { return line_height * 50 - 540; }

// No word made and no level finished: the table holds only zeros.
bool nothing_played(const Game& g) {
  if (g.words_created != 0) return false;
  for (int level = 1; level <= 50; ++level)
    if (g.level_cleared[level] != 0 || g.level_highscore[level] != 0) return false;
  return true;
}
}  // namespace

std::string format_play_time(int64_t t) {
  // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
  int64_t h = t / 3600, m = (t / 60) % 60, s = t % 60;
  char buf[32];
  // From 36000 seconds on the text is fixed, so it never grows past seven characters.
  if (h > 9) return "9:59:59";
  if (h == 0)
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(t / 60),
                  static_cast<long long>(s));
  else
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
  return buf;
}

void obj_statistics::on_scene_start() {
  current_scroll = target_scroll = 0;
  // Counts the rows that already exist and adds only the missing ones, so another scene start
  // doesn't double them. pos is set after create returns, so on_create can't rely on it.
  for (int k = runtime().count<obj_statistic_level>(); k < 50; ++k)
    runtime().create<obj_statistic_level>(540, table_top + line_height * k, 200)->pos = k;
}

void obj_statistics::on_step() {
  // Easing stops while swiping is set, so that it doesn't pull current_scroll back towards the
  // target during a drag.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void obj_statistics::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.set_text(g.font_orator_40, colors::black);
  canvas.draw_text(540, 560, g.TXT_WORDS_MADE + " " + std::to_string(g.words_created));
  // Each edge line is hidden only while the list is pulled past that end: at scroll -20 the first
  // row starts at 740 and the line at 720 is not drawn.
  if (current_scroll >= 0) canvas.line(179, table_top, 900, table_top, 3, colors::black, 1);
  if (current_scroll <= bound())
    canvas.line(179, table_bottom, 900, table_bottom, 3, colors::black, 1);
  if (nothing_played(g)) {
    canvas.set_text(g.font_arial_30, Color{64, 64, 64});
    canvas.draw_text_ext(540, 1370, g.TXT_STATISTICS_EMPTY, -1, 720);
  }
}

void obj_statistics::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}

// y is the row's top edge and x its middle, so the mask covers 180 to 900 across and one line
// down.
void obj_statistic_level::on_create() { mask = {-360, 0, 360, line_height}; }

// At scroll 180 the row with pos 2 stands at 720 + 180 - 180 = 720, the top of the window.
void obj_statistic_level::on_step() { y = table_top + line_height * pos - scroll_of(game()); }

void obj_statistic_level::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || g.textbox != 0 || list_input_blocked(g)) return;
  // A row more than half outside the window ignores taps: its top edge must lie between 675 and
  // 1215.
  if (y < table_top - line_height / 2 || y > table_bottom - line_height / 2) return;
  g.level_select = level();
  play_sound(g, "sound_button_menu");
  // An uncleared level is still selected and heard, but opens no textbox.
  if (g.level_cleared[level()] == 0) return;
  // Indexed by the level's type, so the order must follow LevelType and a type must stay within 0
  // to 9.
  const std::string* texts[10] = {
      &g.TXT_DESC_MOVES,        &g.TXT_DESC_TIME,       &g.TXT_DESC_MISSION, &g.TXT_DESC_GLASS,
      &g.TXT_DESC_SNAKE,        &g.TXT_DESC_MOVES,      &g.TXT_DESC_MOVES,   &g.TXT_DESC_MOVES,
      &g.TXT_DESC_HYBRID_MOVES, &g.TXT_DESC_HYBRID_TIME};
  g.text_button = 2;
  g.text_answer = AnswerCode::plain;
  textbox_open(g, g.TXT_LEVEL_LOWER + " " + std::to_string(level()), textbox_ok,
               *texts[get_level_type(level())]);
}

void obj_statistic_level::on_draw(Canvas& canvas) {
  Game& g = game();
  // Lines outside the table's window fade out as they leave it.
  double a = list_row_alpha(y, table_top, table_bottom - line_height, line_height);
  if (a <= 0) return;
  int i = level();
  double mid = y + line_height / 2;
  canvas.line(table_left, y + line_height, table_left + 720, y + line_height, 1,
              Color{160, 160, 160}, a);
  canvas.set_text(g.font_arial_30, colors::black, a);
  canvas.draw_text(cell_centre(0), mid, std::to_string(i));
  static const char* const trophies[4] = {"", "spr_small_trophy_bronze", "spr_small_trophy_silver",
                                          "spr_small_trophy_gold"};
  int medal = static_cast<int>(g.level_cleared[i]);
  // The range test also keeps any other value from reading past the four names.
  if (medal >= 1 && medal <= 3)
    canvas.draw_sprite_ext(trophies[medal], 0, cell_centre(1), mid, 1, 1, 0, colors::white, a);
  canvas.draw_text(cell_centre(2), mid, std::to_string(g.level_highscore[i]));
  canvas.draw_text(cell_centre(3), mid, std::to_string(g.level_moves[i]));
  canvas.draw_text(cell_centre(4), mid, format_play_time(g.level_time[i]));
  if (g.level_no_power[i] == 1)
    canvas.draw_sprite_ext("spr_mission_complete_45x45", 0, cell_centre(5), mid, 1, 1, 0,
                           colors::white, a);
  // The row's fading alpha was set on the shared canvas; without this reset it could carry over
  // into later drawing.
  canvas.alpha = 1;
}

void obj_statistic_level::describe(FieldSink& s) const { s.field("pos", pos); }

void parent_info_heading::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || g.loading != 0 || g.textbox != 0 || list_input_blocked(g)) return;
  // Levels count from 1, so 0 stands for no level while a heading's text is open.
  g.level_select = 0;
  play_sound(g, "sound_button_menu");
  g.text_button = 2;
  g.text_answer = AnswerCode::information;
  textbox_open(g, title(), textbox_ok, text());
}

void parent_info_heading::on_draw(Canvas& canvas) {
  canvas.draw_sprite(icon(), icon_image(), x, y);
}

void build_room_statistics(Runtime& rt) {
  rt.create<obj_statistics>(0, 0);
  rt.create<obj_info_trophy>(cell_centre(1), 660);
  rt.create<obj_info_score>(cell_centre(2), 660);
  rt.create<obj_info_moves>(cell_centre(3), 660);
  rt.create<obj_info_time>(cell_centre(4), 660);
  rt.create<obj_info_power>(cell_centre(5), 660);
  rt.create<obj_statistic_scroll_up_10>(990, 760);
  rt.create<obj_statistic_scroll_up>(990, 890);
  rt.create<obj_statistic_scroll_down>(990, 1090);
  rt.create<obj_statistic_scroll_down_10>(990, 1220);
  auto* swipe = rt.create<obj_swipe_statistics>(540, 990);
  // Around (540, 990) this mask spans 180 to 900 and 720 to 1260, exactly the table's window.
  swipe->mask = {-360, -270, 360, 270};
  rt.create<obj_button_back>(540, 1700);
}
