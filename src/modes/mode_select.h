#pragma once
// Mode select: the main game leads to level select. (Free mode, junior mode
// and the bonus level join this screen later.)

#include "levels/level_select.h"

class obj_button_mode_main_game : public parent_tappable {
  GF_KIND(obj_button_mode_main_game, parent_tappable)
  int pos = 0;
  std::string button_title;
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

void build_room_mode(Runtime& rt);
