#pragma once
// Spelling by dragging: a press that starts on a tile and moves on picks
// each further tile the pointer enters, in order; moving back onto the tile
// picked before the last takes the last one back. Releasing ends it. Each
// step is the tile's own press, so every rule of a press still holds.

#include "core/game_object.h"

class obj_drag_spell : public GameObject {
  GF_KIND(obj_drag_spell, GameObject)
  // The tile the pointer is in now while a drag runs, else none.
  InstanceId over = no_instance;
  bool dragging = false;
  void on_global_pressed(double px, double py) override;
  void on_global_dragged(double fx, double fy, double px, double py) override;
  void on_global_released(double px, double py) override;
  void on_scene_start() override;
  void describe(FieldSink& sink) const override;

 private:
  void enter_at(double px, double py);
};
