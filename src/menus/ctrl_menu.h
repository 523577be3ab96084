#pragma once
// The main menu's controller: its first creation in a run performs the
// game's start-up; every frame it eases the menu carousel.

#include "core/game_object.h"

class ctrl_menu : public GameObject {
  GF_KIND(ctrl_menu, GameObject)
  // The carousel's own scroll, not the level list's globals of that name.
  double current_scroll = 0;
  double target_scroll = 0;

  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void describe(FieldSink& sink) const override;
};
