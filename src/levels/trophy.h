#pragma once
// The trophy that celebrates a new best medal: it stores the medal, plays the
// win sound, sends up four fireworks and opens the trophy dialog.

#include "core/game_object.h"

class obj_trophy : public GameObject {
  GF_KIND(obj_trophy, GameObject)
  int award = 0;
  int firework = 0;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void on_scene_end() override;
  void describe(FieldSink& sink) const override;
  // The big trophy of the award, 60 px above the trophy.
  void draw_big_trophy(Canvas& canvas) const;
};
