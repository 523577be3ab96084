#pragma once
// Level select: the scrolling list of the 50 level buttons, the unlock
// rules, the level dialog, and the bonus ticket given for trophy points.

#include <string>

#include "core/tappable.h"

// 0 when level n is open by the previous-level rule, else the level whose
// medal is missing.
int get_lock_level(Game& g, int n);
// 0 when level n is open by the trophy-point rule, else the points needed.
int get_lock_points(Game& g, int n);

class ctrl_level_select : public GameObject {
  GF_KIND(ctrl_level_select, GameObject)
  void on_scene_start() override;
  void on_scene_end() override;
  void on_step() override;
};

// Buttons that open a level's dialog (level buttons, mode buttons).
class parent_button_level : public parent_tappable {
  GF_KIND(parent_button_level, parent_tappable)
  void on_user_event(int event) override;
};

class obj_button_level : public parent_button_level {
  GF_KIND(obj_button_level, parent_button_level)
  int level = 1;
  int lock_level = 0;
  int lock_points = 0;
  std::string button_title;
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  void refresh_locks();
};

// Opens the yes/no dialog of the chosen level (level_select, level_type).
void open_level_dialog(Game& g);
// One ticket when the trophy points reached the threshold; the threshold
// moves past the points. Shared with the unlock tutorial.
void ticket_step(Game& g);

// Builds the level-select scene: controller, back button, trophy points (the
// level buttons are made at scene start).
void build_room_select(Runtime& rt);
