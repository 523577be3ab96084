#pragma once
// The seven buttons of the main-menu carousel. Row `pos` stands at
// y = 780 + 240 x pos - the carousel's scroll.

#include <string>

#include "core/tappable.h"

class parent_button_main_menu : public parent_tappable {
  GF_KIND(parent_button_main_menu, parent_tappable)
  int pos = 0;
  std::string button_title;
  int button_icon = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 protected:
  virtual const std::string& caption() const = 0;
};

// The shared look of the 720 x 120 menu button: face, icon and caption.
void draw_menu_button(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                      int icon, int icon_frame, double icon_dx);

#define GF_MENU_BUTTON(Name, Icon, Text)                                \
  class Name : public parent_button_main_menu {                         \
    GF_KIND(Name, parent_button_main_menu)                              \
    Name() { button_icon = Icon; }                                      \
                                                                        \
   protected:                                                           \
    const std::string& caption() const override { return game().Text; } \
  };

GF_MENU_BUTTON(obj_button_play, 0, TXT_PLAY_UPPER)
GF_MENU_BUTTON(obj_button_shop, 1, TXT_SHOP)
GF_MENU_BUTTON(obj_button_rewards, 2, TXT_REWARDS)
GF_MENU_BUTTON(obj_button_collection, 3, TXT_COLLECTION)
GF_MENU_BUTTON(obj_button_achievements, 4, TXT_ACHIEVEMENTS)
GF_MENU_BUTTON(obj_button_statistics, 5, TXT_STATISTICS)
GF_MENU_BUTTON(obj_button_settings, 6, TXT_SETTINGS)
#undef GF_MENU_BUTTON
