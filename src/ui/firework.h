#pragma once
// A rising rocket that bursts 100 to 200 px above where it started.

#include "core/game_object.h"

class obj_firework : public GameObject {
  GF_KIND(obj_firework, GameObject)
  double explode_alt = 0;
  int64_t my_emitter = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};
