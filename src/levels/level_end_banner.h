#pragma once
// The short notice that ends a level ("Out of moves!", "Time's up!") with the
// points scored: a banner across the board that asks for no answer and gives
// way to the level's result by itself.

#include <string>

#include "core/game_object.h"

constexpr int level_end_banner_frames = 45;

class obj_level_end_banner : public GameObject {
  GF_KIND(obj_level_end_banner, GameObject)
  std::string title, text;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Shows the banner; the result of the level follows when it goes.
void show_level_end_banner(Game& g, const std::string& title, const std::string& text);
