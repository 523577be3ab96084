#pragma once
// A rising rocket that trails smoke and bursts 100 to 200 px above where it
// started, into the fireworks particle system.

#include "core/game_object.h"

class obj_firework : public GameObject {
  GF_KIND(obj_firework, GameObject)
  double explode_alt = 0;
  int64_t my_emitter = -1;
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_scene_end() override;
  void describe(FieldSink& sink) const override;

 private:
  void burst();
  void remove_emitter();
};
