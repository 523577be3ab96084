#pragma once
// The confirm button sends the word; the clear button takes back the last
// letter, or the whole selection when held for half a second.

#include "core/game_object.h"
#include "platform/gfx/color.h"

class obj_button_confirm : public GameObject {
  GF_KIND(obj_button_confirm, GameObject)
  int active = 0;
  void on_create() override;
  void on_step() override;
  void on_released(double px, double py) override;
  // Return (or the keypad's Enter) sends the word as a release would.
  bool on_key(const KeyPress& press) override;
  bool focusable() const override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 private:
  bool send();
};

class obj_button_clear : public GameObject {
  GF_KIND(obj_button_clear, GameObject)
  int press = 0;
  int counter = 0;
  int white = 0;  // the button is usable (drawn white)
  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_pressed(double px, double py) override;
  void on_held(double px, double py) override;
  void on_pointer_left(double px, double py) override;
  void on_released(double px, double py) override;
  // Backspace takes back the last letter, as a short press does.
  bool on_key(const KeyPress& press) override;
  bool focusable() const override { return usable(); }
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 private:
  bool usable() const;
  void take_back();
};

// Draws a word button: white when usable, else dark grey at half opacity.
void draw_word_button(Canvas& canvas, const char* sprite, double x, double y, bool white);
