#pragma once
// The offer of the ad-free edition that follows each advert: it slides down
// from the top, holds for three seconds and slides back up; a tap on it opens
// the store page. It outlives the change to the scene after the advert.

#include "core/game_object.h"

class object_buy_noads : public GameObject {
  GF_KIND(object_buy_noads, GameObject)
  double animation = 0;  // slide offset in px
  int stage = 0;         // 0 sliding in, 1 holding, 2 sliding out

  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_tap(double px, double py) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};
