#pragma once
// The seven buttons of the main-menu carousel. Row `pos` stands at
// y = 780 + 240 x pos - the carousel's scroll.

#include <string>

#include "core/tappable.h"
#include "core/scene_names.h"
#include "ui/menu_icons.h"

class parent_button_main_menu : public parent_tappable {
  GF_KIND(parent_button_main_menu, parent_tappable)
  int pos = 0;
  std::string button_title;
  int button_icon = 0;

  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // Scrolls the carousel until this row is one of the three on show.
  void on_focus() override;

 protected:
  virtual const std::string& caption() const = 0;
  virtual const char* destination() const = 0;
  // The shop and the collection stay shut until the first power is unlocked.
  virtual const std::string* locked_text() const { return nullptr; }
};

// The shared look of the 720 x 120 menu button: face, icon and caption.
void draw_menu_button(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                      const char* icon_sprite, int icon_image, double icon_dx, double alpha = 1);
// How much of a carousel row shows (the three visible rows are y 780-1260).
double carousel_row_alpha(double y);

#define GF_MENU_BUTTON(Name, Icon, Text, Scene, Locked)                 \
  class Name : public parent_button_main_menu {                         \
    GF_KIND(Name, parent_button_main_menu)                              \
    Name() { button_icon = Icon; }                                      \
                                                                        \
   protected:                                                           \
    const std::string& caption() const override { return game().Text; } \
    const char* destination() const override { return Scene; }          \
    const std::string* locked_text() const override { return Locked; }  \
  };

GF_MENU_BUTTON(obj_button_play, play_button_icon, TXT_PLAY_UPPER, room::mode, nullptr)
GF_MENU_BUTTON(obj_button_shop, shop_button_icon, TXT_SHOP, room::shop,
               &game().TXT_SHOP_CLOSED_DESC)
GF_MENU_BUTTON(obj_button_collection, collection_button_icon, TXT_COLLECTION, room::collection,
               &game().TXT_BINGO_CLOSED_DESC)
GF_MENU_BUTTON(obj_button_achievements, achievements_button_icon, TXT_ACHIEVEMENTS,
               room::achievements, nullptr)
GF_MENU_BUTTON(obj_button_statistics, statistics_button_icon, TXT_STATISTICS, room::statistics,
               nullptr)
GF_MENU_BUTTON(obj_button_settings, settings_button_icon, TXT_SETTINGS, room::settings, nullptr)
#undef GF_MENU_BUTTON

// The rewards row carries a badge with the number of unopened boxes, so a
// daily bonus that arrived is seen from the menu.
class obj_button_rewards : public parent_button_main_menu {
  GF_KIND(obj_button_rewards, parent_button_main_menu)
  obj_button_rewards() { button_icon = rewards_button_icon; }
  void on_draw(Canvas& canvas) override;

 protected:
  const std::string& caption() const override { return game().TXT_REWARDS; }
  const char* destination() const override { return room::rewards; }
};
