#include "menus/main_menu_buttons.h"

#include "core/ctrl_menu.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "menus/menu_buttons.h"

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

void parent_button_main_menu::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  play_sound(g, "sound_button_menu");
  if (const std::string* locked = locked_text(); locked && g.power_unlocked[0] != 1) {
    g.text_button = 0;
    g.text_answer = 0;
    textbox_open(g, g.TXT_LOCKED, textbox_ok, *locked);
    return;
  }
  runtime().goto_scene(destination());
}

void parent_button_main_menu::on_draw(Canvas& canvas) {
  draw_menu_button(game(), canvas, x, y, button_title, button_icon, game().sound == 1 ? 0 : 1,
                   -300);
}

void parent_button_main_menu::describe(FieldSink& s) const {
  s.field("pos", pos);
  s.field("button_title", button_title);
  s.field("button_icon", button_icon);
}

void draw_menu_button(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                      int icon, int icon_frame, double icon_dx) {
  canvas.draw_sprite("spr_button_720x120", 0, x, y);
  canvas.draw_sprite("spr_menu_icons", icon * 2 + icon_frame, x + icon_dx, y);
  canvas.font = g.font_orator_45;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.color = colors::white;
  canvas.alpha = 1;
  canvas.draw_text(x, y + 4, title);
}
