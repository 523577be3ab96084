/*
 * Drives the back button: a tap and the back key both end in on_back, which asks the game flow for
 * the previous screen, while holding counts up in on_held until it jumps to the main menu. Both
 * routes are gated by usable(), so nothing navigates during loading, a dialog, a swipe or an open
 * shop.
 */
#include "ui/back_button.h"

#include "core/scene_names.h"
#include "core/game.h"
#include "core/sound.h"
#include "ui/swipe_area.h"

bool menu_input_blocked(Game& g) { return g.textbox != 0 || list_input_blocked(g); }

void draw_small_button(Game& g, Canvas& canvas, double x, double y, const char* icon,
                       const std::string& title) {
  canvas.draw_sprite("spr_button_360x120", 0, x, y);
  canvas.draw_sprite(icon, 0, x - 130, y);
  canvas.set_text(g.font_orator_40, colors::white);
  canvas.draw_text(x, y + 4, title);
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
  if (event == tap_event) on_back();
}

void obj_button_back::on_back() {
  if (!usable()) return;
  Game& g = game();
  play_sound(g, "sound_button_menu", 0.9);
  // An unset hook or an empty name means staying on this screen, though the sound has already
  // played.
  std::string to = g.flow.back_from ? g.flow.back_from(runtime().scene()) : "";
  if (!to.empty()) runtime().goto_scene(to);
}

void obj_button_back::on_held(double, double) {
  if (!usable()) return;
  // Fifteen held calls bring the counter to 15, and the sixteenth leaves for the menu.
  if (counter >= 15) {
    counter = 0;
    play_sound(game(), "sound_confirmation_negative");
    runtime().goto_scene(room::menu);
  } else {
    ++counter;
  }
}

// Clears a partial count, so that several short presses do not add up to a long one.
void obj_button_back::on_released(double, double) { counter = 0; }

void obj_button_back::on_draw(Canvas& canvas) {
  draw_small_button(game(), canvas, x, y, "spr_icon_back_60x60", button_title);
}

void obj_button_back::describe(FieldSink& s) const {
  s.field("counter", counter);
  s.field("button_title", button_title);
}
