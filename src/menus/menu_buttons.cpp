#include "menus/menu_buttons.h"

#include "core/sound.h"
#include "core/textbox.h"
#include "menus/main_menu_buttons.h"
#include "persistence/delete_data.h"
#include "persistence/save.h"
#include "ui/swipe_area.h"

bool menu_input_blocked(Game& g) { return g.textbox != 0 || list_input_blocked(g); }

void obj_button_exit::on_create() {
  depth = 100;  // on the menu's frame
  mask = {-180, -50, 180, 50};
}

void obj_button_exit::on_scene_start() { button_title = game().TXT_EXIT; }

void obj_button_exit::ask() {
  Game& g = game();
  play_sound(g, "sound_button_menu");
  g.text_button = 1;
  g.text_answer = 0;
  textbox_open(g, g.TXT_EXIT_PROMPT, textbox_yes_no, "");
}

void obj_button_exit::on_user_event(int event) {
  if (event == tap_event && !menu_input_blocked(game())) ask();
}

void obj_button_exit::on_back_key() {
  if (game().textbox == 0) ask();
}

namespace {
// The small 360 x 120 button of the exit and back buttons.
void draw_small_button(Game& g, Canvas& canvas, double x, double y, const char* icon,
                       const std::string& title) {
  canvas.draw_sprite("spr_button_360x120", 0, x, y);
  canvas.draw_sprite(icon, 0, x - 130, y);
  canvas.set_text(g.font_orator_40, colors::white);
  canvas.draw_text(x, y + 4, title);
}
}  // namespace

void obj_button_exit::on_draw(Canvas& canvas) {
  draw_small_button(game(), canvas, x, y, "spr_icon_exit_60x60", button_title);
}

void obj_button_exit::describe(FieldSink& s) const { s.field("button_title", button_title); }

void parent_button_settings::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

void parent_button_settings::on_step() {
  button_title = caption();
  double scroll = 0;
  if (auto* c = runtime().first<ctrl_settings>()) scroll = c->current_scroll;
  y = 780 + 240.0 * pos - scroll;
}

void parent_button_settings::on_draw(Canvas& canvas) {
  draw_menu_button(game(), canvas, x, y, button_title, "spr_settings_icons", icon() * 2, -300);
}

void parent_button_settings::describe(FieldSink& s) const {
  s.field("pos", pos);
  s.field("button_title", button_title);
}

std::string obj_button_sound::caption() const {
  return game().sound == 1 ? game().TXT_SOUND_ON : game().TXT_SOUND_OFF;
}

void obj_button_sound::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  g.sound = g.sound == 1 ? 0 : 1;
  play_sound(g, "sound_confirmation_positive");
  secure_save(g);
}

void obj_button_sound::on_draw(Canvas& canvas) {
  draw_menu_button(game(), canvas, x, y, button_title, "spr_settings_icons",
                   game().sound == 1 ? 0 : 1, -240);
}

void obj_button_language::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  play_sound(g, "sound_button_menu");
  runtime().goto_scene("room_language");
}

void obj_button_data::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  play_sound(g, "sound_button_menu");
  g.text_button = 1;
  g.text_answer = 0;
  textbox_open(g, g.TXT_QUESTION_DELETE, textbox_yes_no, g.TXT_DESC_DELETE);
}

std::string back_destination(const std::string& scene) {
  for (const char* s : {"room_mode", "room_shop", "room_rewards", "room_collection",
                        "room_achievements", "room_statistics", "room_settings"})
    if (scene == s) return "room_menu";
  if (scene == "room_select") return "room_mode";
  if (scene == "room_language") return "room_settings";
  return "";
}

void obj_button_back::on_create() {
  depth = 200;
  mask = {-150, -50, 150, 50};
}

void obj_button_back::on_scene_start() { counter = 0; }

void obj_button_back::on_step() {
  button_title = game().loading == 1 ? game().TXT_WAIT : game().TXT_BACK;
}

bool obj_button_back::usable() const {
  Game& g = game();
  return g.loading == 0 && g.textbox == 0 && g.swiping == 0 && g.shop == 0;
}

void obj_button_back::on_user_event(int event) {
  if (event != tap_event || !usable()) return;
  Game& g = game();
  play_sound(g, "sound_button_menu", 0.9);
  std::string to = back_destination(runtime().scene());
  if (!to.empty()) runtime().goto_scene(to);
}

void obj_button_back::on_held(double, double) {
  if (!usable()) return;
  if (counter >= 15) {
    counter = 0;
    play_sound(game(), "sound_confirmation_negative");
    runtime().goto_scene("room_menu");
  } else {
    ++counter;
  }
}

void obj_button_back::on_released(double, double) { counter = 0; }

void obj_button_back::on_draw(Canvas& canvas) {
  draw_small_button(game(), canvas, x, y, "spr_icon_back_60x60", button_title);
}

void obj_button_back::describe(FieldSink& s) const {
  s.field("counter", counter);
  s.field("button_title", button_title);
}

void answer_exit_game(Game& g) { g.rt.end_game(); }

void answer_delete_warning(Game& g) {
  if (g.text_button != 1) return;
  play_sound(g, "sound_warning");
  g.text_button = 2;
  g.text_answer = 1;
  textbox_open(g, g.TXT_WARNING, textbox_yes_no, g.TXT_WARNING_DELETE);
}

void answer_delete_data(Game& g) {
  play_sound(g, "sound_confirmation_positive");
  g.text_answer = 0;
  delete_data(g);
  g.text_button = 0;
  textbox_open(g, g.TXT_DONE, textbox_ok, g.TXT_DONE_DELETE);
}
