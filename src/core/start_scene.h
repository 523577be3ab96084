#pragma once
// The start scene: the game's name in letter tiles, answering a tap by
// turning the tiles' colours on by one.

#include "core/game_object.h"

class obj_start_title : public GameObject {
  GF_KIND(obj_start_title, GameObject)
  int first_color = 0;
  int taps = 0;
  FontId font = no_font;

  void on_create() override;
  void on_destroy() override;
  void on_global_tap(double px, double py) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};
