#pragma once
// The information panel of the settings screen: the disclaimer (and, in the
// ad-supported edition, a note on advertising) with links to the credits,
// the privacy policy (both pages in the game) and, where the build names a
// store, the ad-free edition's store page; the game's version and a close
// button.

#include <string>

#include "core/game_object.h"
#include "ui/panel_close_button.h"

class obj_button_info : public GameObject {
  GF_KIND(obj_button_info, GameObject)
  void on_create() override;
  void on_tap(double px, double py) override;
  bool focusable() const override { return true; }
  void on_draw(Canvas& canvas) override;
};

// Closes the panel as the info button's second tap does.
class obj_info_close : public parent_panel_close {
  GF_KIND(obj_info_close, parent_panel_close)

 protected:
  void close() override;
};

class obj_info_splash : public GameObject {
  GF_KIND(obj_info_splash, GameObject)
  void on_create() override { depth = -400; }
  bool is_panel() const override { return true; }
  void on_draw(Canvas& canvas) override;
};

// A link: its caption underlined in light blue; a tap follows it.
class parent_info_link : public GameObject {
  GF_KIND(parent_info_link, GameObject)
  std::string button_title;
  void on_create() override;
  void on_tap(double px, double py) override;
  bool focusable() const override { return true; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  virtual void follow() = 0;
};

// Opens the credits page in the game.
class obj_credits : public parent_info_link {
  GF_KIND(obj_credits, parent_info_link)
  void on_create() override;
  void follow() override;
};

// Opens the page on what the game keeps and sends, in the game.
class obj_privacy_policy : public parent_info_link {
  GF_KIND(obj_privacy_policy, parent_info_link)
  void on_create() override;
  void follow() override;
};

// Opens the ad-free edition's store page in the browser; only a build that
// names a store host has it.
class obj_buy_standard_version : public parent_info_link {
  GF_KIND(obj_buy_standard_version, parent_info_link)
  void on_create() override;
  void follow() override;
};
