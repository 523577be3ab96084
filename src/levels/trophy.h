#pragma once
// The trophy that celebrates a new best medal: it stores the medal, plays the
// win sound, sends up four fireworks and opens the trophy dialog.

#include "core/textbox.h"

class obj_trophy : public parent_dialog_picture {
  GF_KIND(obj_trophy, parent_dialog_picture)
  int award = 0;
  int firework = 0;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void on_scene_end() override;
  void describe(FieldSink& sink) const override;
  // The big trophy of the award, 60 px above the trophy.
  void draw_big_trophy(Canvas& canvas) const;
  void draw_in_dialog(Canvas& canvas) const override { draw_big_trophy(canvas); }
};
