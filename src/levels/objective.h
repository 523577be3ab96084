#pragma once
// The objective panel: moves or seconds left, and the bonus count-down that
// turns what is left into points once every mission is complete.

#include "core/game_object.h"

class obj_mission;

class draw_objective : public GameObject {
  GF_KIND(draw_objective, GameObject)
  int animation = -1;
  int64_t bonus_value = 0;
  int bonus_increment = 0;
  int complete = 0;
  void on_create() override { depth = -300; }
  void on_scene_start() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // Begins the count-down: input stops and the clock stands still.
  void start_countdown(int increment);

 private:
  void countdown_step();
};
