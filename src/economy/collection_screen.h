#pragma once
// The collection screen: the open bingo words of the current language as a
// scrolling list, five colour buttons per word that complete it, a refresh
// button once per daily bonus, and the bag that opens the inventory dialog.

#include <string>

#include "core/tappable.h"
#include "core/textbox.h"
#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

constexpr double collection_first_row_y = 760;
constexpr double collection_row_step = 200;
constexpr double collection_buttons_dy = 40;

extern const ScrollList collection_list;

// The screen's controller: the list offsets and the pending choice of the
// confirmation dialogs.
class obj_collectibles : public GameObject {
  GF_KIND(obj_collectibles, GameObject)
  double current_scroll = 0, target_scroll = 0;
  std::string word;
  int color = 0;
  InstanceId origin = 0;  // the record the dialog asks about
  void on_create() override { depth = 150; }
  void on_scene_start() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// The list's scroll offset, 0 outside the screen.
double collection_scroll(Game& g);

// A button that belongs to one record's row.
class parent_collectibles_button : public parent_tappable {
  GF_KIND(parent_collectibles_button, parent_tappable)
  InstanceId origin = 0;
  void on_create() override { mask = {-30, -30, 30, 30}; }
  void describe(FieldSink& sink) const override;

 protected:
  // Taps count only with no dialog, no swipe and the row in the window.
  bool tappable_now();
};

class obj_collectibles_confirm : public parent_collectibles_button {
  GF_KIND(obj_collectibles_confirm, parent_collectibles_button)
  int color = 0;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

class obj_collectibles_refresh : public parent_collectibles_button {
  GF_KIND(obj_collectibles_refresh, parent_collectibles_button)
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
};

// The mark that rises from a completed word for 30 frames.
class obj_bingo_complete_mark : public GameObject {
  GF_KIND(obj_bingo_complete_mark, GameObject)
  int counter = 30;
  double base_y = 0;
  void on_create() override { depth = 100; }
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// The bag: opens the inventory dialog, and closes it again.
class obj_button_inventory : public parent_tappable {
  GF_KIND(obj_button_inventory, parent_tappable)
  void on_create() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
};

// The inventory dialog: the stock of every letter of one colour (its page).
class obj_inventory_splash : public parent_modal {
  GF_KIND(obj_inventory_splash, parent_modal)
  int page = 0;
  void on_create() override { depth = depth_dialog; }
  bool takes_back_key() const override { return true; }
  void on_back() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

class parent_inventory_page : public parent_modal {
  GF_KIND(parent_inventory_page, parent_modal)
  void on_create() override;
  void on_tap(double px, double py) override;
  bool focusable() const override { return true; }
  void on_draw(Canvas& canvas) override;

 protected:
  virtual int step() const = 0;
};
class obj_inventory_page_left : public parent_inventory_page {
  GF_KIND(obj_inventory_page_left, parent_inventory_page)

 protected:
  int step() const override { return -1; }
};
class obj_inventory_page_right : public parent_inventory_page {
  GF_KIND(obj_inventory_page_right, parent_inventory_page)

 protected:
  int step() const override { return 1; }
};

// Removes the colour and refresh buttons of one record.
void remove_record_buttons(Game& g, InstanceId record);
// Removes every refresh button (one refresh per daily bonus).
void remove_refresh_buttons(Game& g);

GF_SCROLL_ARROW(obj_collectibles_scroll_up, collection_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_collectibles_scroll_down, collection_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(obj_collectibles_scroll_up_10, collection_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(obj_collectibles_scroll_down_10, collection_list, ScrollArrow::page_down)
GF_SWIPE_AREA(obj_swipe_collectibles, collection_list)

void build_room_collection(Runtime& rt);
