#pragma once
// The two panels the information panel's links open over it, in the game
// and in the player's language: the credits (the game's licence and every
// third-party file it ships, from the one table of menus/credits.h) and
// what the game keeps and sends.

#include "core/game_object.h"
#include "ui/panel_close_button.h"

class parent_info_page : public GameObject {
  GF_KIND(parent_info_page, GameObject)
  void on_create() override;
  bool is_panel() const override { return true; }
  void on_draw(Canvas& canvas) override;

 protected:
  virtual const std::string& title() const = 0;
  // Draws the page's body from the panel's top (y) down.
  virtual void draw_body(Canvas& canvas, double top) = 0;
};

class obj_credits_panel : public parent_info_page {
  GF_KIND(obj_credits_panel, parent_info_page)

 protected:
  const std::string& title() const override;
  void draw_body(Canvas& canvas, double top) override;
};

class obj_privacy_panel : public parent_info_page {
  GF_KIND(obj_privacy_panel, parent_info_page)

 protected:
  const std::string& title() const override;
  void draw_body(Canvas& canvas, double top) override;
};

// Closes the page, leaving the information panel under it.
class obj_info_page_close : public parent_panel_close {
  GF_KIND(obj_info_page_close, parent_panel_close)
  void on_create() override;

 protected:
  void close() override;
};

// Opens a page over the information panel (an open one gives way), and
// closes whichever is open.
void open_credits_page(Game& game);
void open_privacy_page(Game& game);
void close_info_page(Game& game);
