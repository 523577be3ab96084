#pragma once
// The back button of every screen: a tap returns one screen (where to is the
// game flow's `back_from`), a long press straight to the main menu. Also the
// small button face it shares with the main menu's exit button, and the
// guard of menu buttons.

#include <string>

#include "core/tappable.h"

// Menu buttons ignore taps while a dialog is open or a list is dragged.
bool menu_input_blocked(Game& g);

// The small 360 x 120 button of the exit and back buttons.
void draw_small_button(Game& g, Canvas& canvas, double x, double y, const char* icon,
                       const std::string& title);

class obj_button_back : public parent_tappable {
  GF_KIND(obj_button_back, parent_tappable)
  int counter = 0;
  std::string button_title;
  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_held(double px, double py) override;
  void on_released(double px, double py) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // The back key does what a tap does.
  bool takes_back_key() const override { return true; }
  void on_back() override;

 private:
  bool usable() const;
};
