#pragma once
// The main menu's logo on its glowing backdrop, above the carousel.

#include "core/game_object.h"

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
