/*
 * Runs the two buttons that act on the word in progress. A step works out whether each button is
 * usable, and drawing, pointer and key handling read that result. The confirm button passes the
 * word to confirm_word on release or Return. The clear button counts held calls between press and
 * release, to tell a short press, which takes back one letter, from a long one, which drops the
 * whole selection.
 */
#include "wordplay/word_buttons.h"

#include <algorithm>

#include "core/sound.h"
#include "wordplay/tile.h"
#include "wordplay/word.h"

namespace {
constexpr Color dark_grey{64, 64, 64};
}

void draw_word_button(Canvas& canvas, const char* sprite, double x, double y, bool white) {
  if (white)
    canvas.draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, colors::white, 1);
  else
    canvas.draw_sprite_ext(sprite, 0, x, y, 1, 1, 0, dark_grey, 0.5);
}

void obj_button_confirm::on_create() {
  depth = 200;
  mask = {-120, -60, 120, 60};
}

// Three letters make the shortest word that can be sent.
void obj_button_confirm::on_step() { active = word_length(game().word) > 2 ? 1 : 0; }

bool obj_button_confirm::send() {
  Game& g = game();
  if (g.textbox != 0 || g.power_menu != 0 || active == 0) return false;
  // confirm_word may refuse the word; the result is true all the same.
  confirm_word(g);
  return true;
}

void obj_button_confirm::on_released(double, double) { send(); }

bool obj_button_confirm::focusable() const {
  const Game& g = game();
  return active == 1 && g.textbox == 0 && g.power_menu == 0;
}

bool obj_button_confirm::on_key(const KeyPress& press) {
  if (!press.is_return()) return false;
  // Letters typed in this frame already count.
  on_step();
  return send();
}

void obj_button_confirm::on_alarm(int timer) {
  // accept_word sets confirm and starts this timer, which ends it.
  if (timer == 0) game().confirm = 0;
}

void obj_button_confirm::on_draw(Canvas& canvas) {
  draw_word_button(canvas, "spr_button_confirm", x, y, active == 1);
}

void obj_button_confirm::describe(FieldSink& s) const { s.field("active", active); }

void obj_button_clear::on_create() {
  depth = 200;
  mask = {-120, -60, 120, 60};
}

void obj_button_clear::on_scene_start() { press = counter = 0; }

bool obj_button_clear::usable() const {
  Game& g = game();
  return g.textbox == 0 && g.power_menu == 0 && white == 1;
}

void obj_button_clear::on_step() {
  Game& g = game();
  if (alarm[0] > 0) return;  // greyed for a frame after clearing
  bool any_selected = false;
  for (parent_letter* t : runtime().all<parent_letter>())
    if (t->tap == 1) any_selected = true;
  white = g.equip == 0 && any_selected ? 1 : 0;
}

void obj_button_clear::on_pressed(double, double) { press = 1; }
void obj_button_clear::on_pointer_left(double, double) { press = 0; }

void obj_button_clear::on_held(double, double) {
  Game& g = game();
  if (!usable() || press != 1) return;
  // Fifteen held calls fill the counter and the sixteenth clears. With white at 0 the release that
  // follows fails usable(), so it does not take back a letter as well.
  if (counter >= 15) {
    counter = 0;
    play_sound(g, "sound_confirmation_negative");
    clear_word(g);
    white = 0;
    alarm[0] = 1;
  } else {
    ++counter;
  }
}

void obj_button_clear::on_released(double, double) {
  if (usable() && press == 1) take_back();
  press = 0;
  counter = 0;
}

bool obj_button_clear::on_key(const KeyPress& key) {
  if (key.key != InputKey::backspace) return false;
  // Letters typed in this frame already count.
  if (alarm[0] <= 0) on_step();
  if (!usable()) return false;
  take_back();
  return true;
}

void obj_button_clear::take_back() {
  Game& g = game();
  // A selected tile need not be on the stack to make the button usable; with nothing to pop, the
  // whole selection is dropped.
  if (g.word_stack.empty()) {
    play_sound(g, "sound_confirmation_negative");
    clear_word(g);
    return;
  }
  int length = static_cast<int>(word_length(g.word));
  // The length still includes the letter being taken back: 4 letters give 1.3, 3 give 1.2.
  play_sound(g, "sound_letter_tap_b", 1 + (length - 1) / 10.0);
  --g.tapped_letters;
  auto* top = runtime().find_as<parent_letter>(g.word_stack.back());
  g.word_stack.pop_back();
  if (top) {
    top->tap = 0;
    top->pick_state = 0;
    top->blend_dir = 5;
    --g.letters_color[std::clamp(top->letter_color, 0, 4)];
  }
  // Must follow the pop, so that the word loses the letter and the new top tile pulses.
  update_word(g, g.word_stack);
}

void obj_button_clear::on_alarm(int timer) {}

void obj_button_clear::on_draw(Canvas& canvas) {
  draw_word_button(canvas, "spr_button_clear", x, y, white == 1);
}

void obj_button_clear::describe(FieldSink& s) const {
  s.field("press", press);
  s.field("counter", counter);
  s.field("white", white);
}
