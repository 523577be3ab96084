#pragma once
// The shop screen: a scrolling list of articles (the unlocked powers and the
// two reward boxes), a purchase dialog that picks a quantity and buys it for
// cash, and each article's help text, which returns to the purchase dialog.

#include <span>

#include "core/tappable.h"
#include "core/textbox.h"
#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

constexpr int shop_mystery_box = 20;
constexpr int shop_bingo_box = 21;

// One article of the shop, in the order the rows are listed.
struct ShopArticle {
  int type;  // a power number, or shop_mystery_box / shop_bingo_box
  int price;
};
std::span<const ShopArticle> shop_articles();
// The unit price of an article type; 0 for a type the shop does not sell.
int shop_price(int type);
// The colour 0-4 of the tile drawn behind a power's icon.
int power_display_color(int power);

// Opens the purchase dialog for an article (a box passes colour 0).
void shop_splash_open(Game& g, int type, int color);
void shop_splash_close(Game& g);
// Reopens the shop's purchase panel with the last chosen item and colour.
void reopen_shop_panel(Game& game);
// After every OK: the help dialog's OK goes back to the purchase panel.
void return_from_shop_help(Game& game, int code);

// The balance: TXT_MONEY, the coin and the cash. It stands only on screens
// away from play, so it draws whatever mode was played last.
void draw_cash(Game& g, Canvas& canvas, double x, double y);

// The screen's controller: it owns the list offsets and builds the rows.
class obj_shop : public GameObject {
  GF_KIND(obj_shop, GameObject)
  double current_scroll = 0, target_scroll = 0;
  void on_create() override { depth = 150; }
  void on_scene_start() override;
  void on_scene_end() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// A row of the list; a tap opens the purchase dialog for its article.
class obj_shop_parent : public parent_tappable {
  GF_KIND(obj_shop_parent, parent_tappable)
  int type = 0;
  int color = 0;
  int pos = 0;
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

class obj_shop_power : public obj_shop_parent {
  GF_KIND(obj_shop_power, obj_shop_parent)
};

class obj_shop_box : public obj_shop_parent {
  GF_KIND(obj_shop_box, obj_shop_parent)
};

class obj_shop_splash : public GameObject {
  GF_KIND(obj_shop_splash, GameObject)
  int type = 0;
  int color = 0;
  int buying = 0;
  int64_t total = 0;
  void on_create() override { depth = -300; }
  // Tab keeps to the purchase dialog's buttons while it is open.
  bool is_panel() const override { return true; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// The purchase dialog's buttons; each finds the one open dialog.
class parent_shop_button : public parent_tappable {
  GF_KIND(parent_shop_button, parent_tappable)
  void on_create() override;
  void on_draw(Canvas& canvas) override;

 protected:
  obj_shop_splash* splash() const;
  virtual const char* icon() const { return ""; }
};

class obj_shop_decr : public parent_shop_button {
  GF_KIND(obj_shop_decr, parent_shop_button)
  void on_tap(double px, double py) override;

 protected:
  const char* icon() const override { return "spr_shop_minus_90x90"; }
};

class obj_shop_incr : public parent_shop_button {
  GF_KIND(obj_shop_incr, parent_shop_button)
  void on_tap(double px, double py) override;

 protected:
  const char* icon() const override { return "spr_shop_plus_90x90"; }
};

class obj_shop_buy : public parent_shop_button {
  GF_KIND(obj_shop_buy, parent_shop_button)
  void on_create() override;
  void on_tap(double px, double py) override;
  void on_draw(Canvas& canvas) override;
};

class obj_shop_close : public parent_shop_button {
  GF_KIND(obj_shop_close, parent_shop_button)
  void on_create() override;
  void on_user_event(int event) override;
  bool takes_back_key() const override { return true; }
  void on_back() override;
  void on_draw(Canvas& canvas) override;
};

class obj_shop_help : public parent_shop_button {
  GF_KIND(obj_shop_help, parent_shop_button)
  void on_user_event(int event) override;

 protected:
  const char* icon() const override { return "spr_icon_button_help_90x90"; }
};

// An article's description; its OK button returns to the purchase dialog.
class obj_shop_help_splash : public parent_modal {
  GF_KIND(obj_shop_help_splash, parent_modal)
  int type = 0;
  void on_create() override { depth = depth_dialog; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

extern const ScrollList shop_list;
GF_SCROLL_ARROW(obj_shop_scroll_up, shop_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_shop_scroll_down, shop_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(obj_shop_scroll_up_10, shop_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(obj_shop_scroll_down_10, shop_list, ScrollArrow::page_down)
GF_SWIPE_AREA(obj_swipe_shop, shop_list)

void build_room_shop(Runtime& rt);
