/*
 * Places, draws and answers the rows of the main menu's carousel. Each step a row works out its y
 * from ctrl_menu's current_scroll, and that y decides both how faded the row is and whether it
 * takes a tap. A tap shows the locked message or goes to the row's scene; focus moves only
 * target_scroll, leaving the easing to ctrl_menu.
 */
#include "menus/main_menu_buttons.h"

#include <algorithm>

#include "core/answers.h"
#include "menus/ctrl_menu.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "menus/main_menu_scroll.h"
#include "menus/menu_buttons.h"
#include "ui/scroll.h"

void parent_button_main_menu::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

void parent_button_main_menu::on_step() {
  button_title = caption();
  double scroll = 0;
  if (auto* menu = runtime().first<ctrl_menu>()) scroll = menu->current_scroll;
  y = 780 + 240 * pos - scroll;
}

void parent_button_main_menu::on_focus() {
  auto* menu = runtime().first<ctrl_menu>();
  if (!menu) return;
  // The scrolls that put this row between y 1260 and y 780. Row 4 allows 480 to 960: from a target
  // of 0 it moves to 480 and the row comes to rest at 1260, while a row already in view leaves the
  // target alone.
  const double lowest = 240.0 * pos - 480, highest = 240.0 * pos;
  double target = std::clamp(menu->target_scroll, lowest, highest);
  menu->target_scroll = std::clamp(target, 0.0, scroll_bound(game(), main_menu_list));
}

void parent_button_main_menu::on_user_event(int event) {
  Game& g = game();
  // Rows faded out beyond the visible three take no taps.
  if (event != tap_event || menu_input_blocked(g) || carousel_row_alpha(y) < 0.5) return;
  play_sound(g, "sound_button_menu");
  // A null text means the row has no lock; the others open once the first power is unlocked.
  if (const std::string* locked = locked_text(); locked && g.power_unlocked[0] != 1) {
    g.text_button = 0;
    g.text_answer = AnswerCode::plain;
    textbox_open(g, g.TXT_LOCKED, textbox_ok, *locked);
    return;
  }
  runtime().goto_scene(destination());
}

void parent_button_main_menu::on_draw(Canvas& canvas) {
  double a = carousel_row_alpha(y);
  if (a <= 0) return;
  draw_menu_button(game(), canvas, x, y, button_title, "spr_menu_icons", button_icon, -300, a);
}

void obj_button_rewards::on_draw(Canvas& canvas) {
  parent_button_main_menu::on_draw(canvas);
  // The badge takes the row's own alpha, so it fades together with its button.
  const double a = carousel_row_alpha(y);
  const size_t boxes = game().rewards_list.size();
  if (a <= 0 || boxes == 0) return;
  constexpr Color badge{214, 40, 52};
  const double bx = x - 255, by = y - 38;
  canvas.circle(bx, by, 28, badge, badge, a, false);
  canvas.set_text(game().font_arial_30, colors::white, a);
  canvas.draw_text(bx, by, boxes > 99 ? "99+" : std::to_string(boxes));
  canvas.alpha = 1;
}

void parent_button_main_menu::describe(FieldSink& s) const {
  s.field("pos", pos);
  s.field("button_title", button_title);
  s.field("button_icon", button_icon);
}

void draw_menu_button(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                      const char* icon_sprite, int icon_image, double icon_dx, double alpha) {
  canvas.draw_sprite_ext("spr_button_720x120", 0, x, y, 1, 1, 0, colors::white, alpha);
  canvas.draw_sprite_ext(icon_sprite, icon_image, x + icon_dx, y, 1, 1, 0, colors::white, alpha);
  canvas.set_text(g.font_orator_45, colors::white, alpha);
  canvas.draw_text(x, y + 4, title);
  // Puts back full alpha, so that a faded row does not dim what is drawn after it.
  canvas.alpha = 1;
}

double carousel_row_alpha(double y) { return list_row_alpha(y, 780, 1260); }
