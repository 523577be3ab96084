#include "modes/mode_select.h"

#include "core/sound.h"
#include "levels/level_backdrop.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_buttons.h"

void obj_button_mode_main_game::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

void obj_button_mode_main_game::on_step() { button_title = game().TXT_MAIN_GAME; }

void obj_button_mode_main_game::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  play_sound(g, "sound_button_menu");
  runtime().goto_scene("room_select");
}

void obj_button_mode_main_game::on_draw(Canvas& canvas) {
  draw_menu_button(game(), canvas, x, y, button_title, "spr_menu_icons", 0, -300);
}

void obj_button_mode_main_game::describe(FieldSink& s) const {
  s.field("pos", pos);
  s.field("button_title", button_title);
}

void build_room_mode(Runtime& rt) {
  rt.create<obj_background>(0, 0);
  rt.create<obj_button_mode_main_game>(540, 780);
  rt.create<obj_button_back>(540, 1700);
}
