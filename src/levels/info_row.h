#pragma once
// Free and junior mode's information row: cash, cash earned this game,
// score and the mode's high score.

#include "core/game_object.h"

class draw_info_free_mode : public GameObject {
  GF_KIND(draw_info_free_mode, GameObject)
  void on_create() override { depth = 150; }
  void on_draw(Canvas& canvas) override;
};
