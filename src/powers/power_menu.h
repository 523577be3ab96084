#pragma once
// The level screen's powers button, the power menu and the colour menu that
// lead from a power in stock to its use.

#include <array>

#include "core/tappable.h"
#include "ui/panel_close_button.h"

// The menu's six slots, left to right; -1 leaves a slot empty.
struct power_slot {
  int power = -1;
  bool always = false;  // placed even while the power is locked
};
using power_slots = std::array<power_slot, 6>;

// Which power each slot offers in a level type.
power_slots power_slots_for(int level_type, bool snake_mission);

class obj_button_powers : public GameObject {
  GF_KIND(obj_button_powers, GameObject)
  int active = 0;
  double blend_value = 255;
  double blend_dir = -8;
  void on_create() override;
  void on_step() override;
  void on_tap(double px, double py) override;
  bool focusable() const override { return active == 1; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// The panel covers the screen, so presses never reach the board beneath.
class obj_power_menu : public parent_tappable {
  GF_KIND(obj_power_menu, parent_tappable)
  bool focusable() const override { return false; }  // the panel, not a button
  bool is_panel() const override { return true; }
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

// Closes the menu, choosing nothing; the back key presses it too.
class obj_power_menu_close : public parent_panel_close {
  GF_KIND(obj_power_menu_close, parent_panel_close)

 protected:
  void close() override;
};

class obj_button_power : public parent_tappable {
  GF_KIND(obj_button_power, parent_tappable)
  int type = 0;
  void on_create() override;
  void on_tap(double px, double py) override;
  // A power out of stock (drawn faint) is passed by.
  bool focusable() const override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

class obj_button_power_color : public parent_tappable {
  GF_KIND(obj_button_power_color, parent_tappable)
  int color = 0;
  void on_create() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Opens the power menu (1) or the colour menu (2).
void power_menu_open(Game& g, int menu);
// Closes either menu with all its buttons.
void power_menu_close(Game& g);
