#pragma once
// The mission panel that lists a level's missions, and the button that
// opens it.

#include <string>
#include <vector>

#include "core/textbox.h"

class obj_mission;

class obj_mission_status : public parent_covering_panel {
  GF_KIND(obj_mission_status, parent_covering_panel)
  std::vector<InstanceId> mission;
  void on_create() override { depth = -400; }
  void on_draw(Canvas& canvas) override;
};

class obj_button_mission : public parent_tappable {
  GF_KIND(obj_button_mission, parent_tappable)
  int active = 0;
  int animation = 0;
  double blend_value = 255;
  void on_create() override;
  void on_scene_start() override;
  void on_tap(double px, double py) override;
  // Greyed out, or in a bonus level, a tap only sounds: the ring passes by.
  bool focusable() const override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Opens the mission panel over the level with its close button.
void mission_status_open(Game& g, const std::vector<InstanceId>& missions);
// A mission's line in the panel and the objective texts.
std::string mission_objective_text(Game& g, const obj_mission& m);
// Makes the mission button shake, as a counted mission does.
void shake_mission_button(Game& g);
