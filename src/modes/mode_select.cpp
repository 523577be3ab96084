/*
 * Runs the mode screen: five entries in a scrolling list with three in view. ctrl_mode creates the
 * entries and eases current_scroll towards target_scroll; every step each entry reads that scroll,
 * works out its y from its row, and sets its tap mask to match. Drawing and tapping both judge a
 * row by the same fade, list_row_alpha over y 780 to 1260. A tap leads to level select, to the
 * level button's handler, or to the daily offer.
 */
#include "modes/mode_select.h"

#include "core/answers.h"
#include "core/scene_names.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/level_backdrop.h"
#include "levels/level_table.h"
#include "ui/back_button.h"
#include "ui/menu_icons.h"
#include "modes/history_button.h"
#include "modes/daily_day.h"
#include "modes/daily_history.h"
#include "modes/daily_result.h"
#include "modes/daily_start.h"
#include "modes/tickets.h"
#include "ui/scroll.h"

// The window is 3 * 240 = 720 and the bound (5 - 3) * 240 = 480, so another entry in
// ctrl_mode::on_create needs a larger bound to be reachable.
const ScrollList mode_list{
    .offsets = owner_offsets<ctrl_mode>,
    .step = 240,
    .window = 720,
    // Five entries, three in view.
    .fixed_bound = 480,
    .swipes = false,
};

namespace {
// A row scrolled out of the list's window takes no taps, so the buttons
// below the list (history, back) get theirs.
void set_entry_mask(GameObject& e) {
  // The same 0.5 limit guards the tap handlers; change them together.
  if (list_row_alpha(e.y, 780, 1260) >= 0.5)
    e.mask = {-360, -60, 360, 60};
  else
    e.mask = {0, 0, 0, 0};
}

// At the full scroll of 480 the last row, pos 4, stands at 780 + 960 - 480 = 1260, the window's
// lower end. Without a ctrl_mode the list counts as unscrolled.
double entry_y(Game& g, int pos) {
  double scroll = 0;
  if (auto* c = g.rt.first<ctrl_mode>()) scroll = c->current_scroll;
  return 780 + 240.0 * pos - scroll;
}

void draw_entry(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                const char* icon_sprite, int icon) {
  double a = list_row_alpha(y, 780, 1260);
  if (a <= 0) return;
  canvas.draw_sprite_ext("spr_button_720x120", 0, x, y, 1, 1, 0, colors::white, a);
  canvas.draw_sprite_ext(icon_sprite, icon, x - 300, y, 1, 1, 0, colors::white, a);
  canvas.set_text(g.font_orator_40, colors::white, a);
  canvas.draw_text(x, y + 4, title);
  // Alpha goes back to 1 so that whatever is drawn next is not faded too.
  canvas.alpha = 1;
}

void describe_entry(const mode_entry_fields& e, FieldSink& s) {
  s.field("pos", e.pos);
  s.field("button_title", e.button_title);
}

// T must carry mode_entry_fields, for pos. The starting y equals what entry_y gives at scroll 0.
template <class T>
void make_entry(Runtime& rt, int pos) {
  auto* e = rt.create<T>(540, 780 + 240.0 * pos, 200);
  e->pos = pos;
}
}  // namespace

void ctrl_mode::on_create() {
  Runtime& rt = runtime();
  make_entry<obj_button_mode_main_game>(rt, 0);
  make_entry<obj_button_mode_free>(rt, 1);
  make_entry<obj_button_mode_junior>(rt, 2);
  make_entry<obj_button_mode_bonus>(rt, 3);
  make_entry<obj_button_mode_daily>(rt, 4);
}

void ctrl_mode::on_step() {
  // Easing waits while a swipe is under way.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void ctrl_mode::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}

void obj_button_mode_main_game::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

// The title is fetched anew each step, so it follows a change of the game's texts. The mask comes
// last because it depends on the y just set.
void obj_button_mode_main_game::on_step() {
  button_title = game().TXT_MAIN_GAME;
  y = entry_y(game(), pos);
  set_entry_mask(*this);
}

void obj_button_mode_main_game::on_user_event(int event) {
  Game& g = game();
  // The fade is checked again here, so a tap event that reaches a row less than half visible does
  // nothing.
  if (event != tap_event || menu_input_blocked(g) || list_row_alpha(y, 780, 1260) < 0.5) return;
  play_sound(g, "sound_button_menu");
  runtime().goto_scene(room::select);
}

void obj_button_mode_main_game::on_draw(Canvas& canvas) {
  draw_entry(game(), canvas, x, y, button_title, "spr_menu_icons", play_button_icon);
}

void obj_button_mode_main_game::describe(FieldSink& s) const { describe_entry(*this, s); }

// Stands in for parent_button_level's setup and does not call it; on_step does the same.
void parent_button_mode::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

void parent_button_mode::on_step() {
  button_title = title();
  y = entry_y(game(), pos);
  set_entry_mask(*this);
}

void parent_button_mode::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g) || list_row_alpha(y, 780, 1260) < 0.5) return;
  // The level and its type are set before parent_button_level's handler runs, so that it finds the
  // chosen mode in place.
  g.level_select = level();
  g.level_type = get_level_type(level());
  play_sound(g, "sound_button_menu");
  parent_button_level::on_user_event(event);
}

void parent_button_mode::on_draw(Canvas& canvas) {
  draw_entry(game(), canvas, x, y, button_title, "spr_level_type_90x90", icon());
}

void parent_button_mode::describe(FieldSink& s) const { describe_entry(*this, s); }

void obj_button_mode_bonus::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g) || list_row_alpha(y, 780, 1260) < 0.5) return;
  // Holding a ticket is just checked here; spend_bonus_ticket takes it when the level starts.
  if (has_ticket(g)) {
    parent_button_mode::on_user_event(event);
    return;
  }
  play_sound(g, "sound_button_menu");
  // The button and answer state are reset before the box opens, so no earlier answer is left for
  // it.
  g.text_button = 0;
  g.text_answer = AnswerCode::plain;
  textbox_open(g, g.TXT_NO_TICKETS, textbox_ok, g.TXT_NO_TICKETS_DESC);
}

void obj_button_mode_bonus::on_draw(Canvas& canvas) {
  parent_button_mode::on_draw(canvas);
  // The base drawing has put alpha back to 1, so the fade is worked out again for the ticket and
  // its count.
  double a = list_row_alpha(y, 780, 1260);
  if (a <= 0) return;
  Game& g = game();
  canvas.draw_sprite_ext("spr_ticket", 0, x + 260, y, 1, 1, 0, colors::white, a);
  canvas.set_text(g.font_arial_30, colors::white, a);
  canvas.draw_text(x + 320, y, std::to_string(g.tickets));
  canvas.alpha = 1;
}

void obj_button_mode_daily::on_user_event(int event) {
  Game& g = game();
  // This handler does not go on to parent_button_mode's, so the guard has to stand here.
  if (event != tap_event || menu_input_blocked(g) || list_row_alpha(y, 780, 1260) < 0.5) return;
  offer_todays_daily(g);
}

void obj_button_mode_daily::on_draw(Canvas& canvas) {
  parent_button_mode::on_draw(canvas);
  double a = list_row_alpha(y, 780, 1260);
  if (a <= 0) return;
  Game& g = game();
  DailyDay today = daily_day_result(g, today_day(g));
  // The played mark and score appear only once today's result exists.
  if (!today.played) return;
  canvas.set_text(g.font_arial_30, colors::white, a);
  canvas.draw_text(x + 270, y - 18, g.TXT_DAILY_PLAYED);
  canvas.draw_text(x + 270, y + 22, daily_score_text(today.score, g.language));
  canvas.alpha = 1;
}

void build_room_mode(Runtime& rt) {
  rt.create<obj_background>(0, 0);
  rt.create<ctrl_mode>(0, 0);
  rt.create<obj_mode_scroll_up>(990, 840);
  rt.create<obj_mode_scroll_down>(990, 1200);
  rt.create<obj_button_daily_history>(540, 1480);
  rt.create<obj_button_back>(540, 1700);
}
