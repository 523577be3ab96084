#pragma once
// The score bar: the score shown catching up with the real one, ticks every
// 500 points, and the medal marks that light up as targets are reached (in
// the bonus level, ten prize milestones instead).

#include <array>

#include "core/game_object.h"

class draw_score : public GameObject {
  GF_KIND(draw_score, GameObject)
  double display_score = 0;
  double next_progress = 500;
  int medal_bronze = 0, medal_silver = 0, medal_gold = 0;
  double alpha_bronze = 0, alpha_silver = 0, alpha_gold = 0;
  std::array<int, 10> prize{};
  std::array<double, 10> alpha{};
  int counter = 0;
  int animation = 0;
  double animation_x = 0;
  int animation_subimg = 0;

  void on_create() override { depth = 150; }
  void on_scene_start() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 private:
  void catch_up(double target_gold);
  void draw_level_bar(Canvas& canvas);
  void draw_bonus_bar(Canvas& canvas);
};
