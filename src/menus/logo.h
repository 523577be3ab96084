#pragma once
// The main menu's frame: the logo backdrop covers the screen above and below
// the carousel's three visible rows, and the logo stands on it.

#include "core/game_object.h"

// The band of the main menu where carousel rows show.
constexpr double menu_window_top = 660, menu_window_bottom = 1380;

class obj_logo_background : public GameObject {
  GF_KIND(obj_logo_background, GameObject)
  void on_create() override { depth = 150; }
  void on_draw(Canvas& canvas) override;
};

class obj_logo : public GameObject {
  GF_KIND(obj_logo, GameObject)
  void on_create() override { depth = 100; }
  void on_draw(Canvas& canvas) override;
};
