#include "levels/mission.h"

#include "levels/ctrl_level.h"
#include "levels/mission_panel.h"

std::vector<obj_mission*> missions_of(Game& g, const ctrl_level& ctrl) {
  std::vector<obj_mission*> out;
  for (InstanceId id : ctrl.mission)
    if (auto* m = g.rt.find_as<obj_mission>(id)) out.push_back(m);
  return out;
}

void count_mission_step(Game& g, obj_mission& m) {
  ++m.current_number;
  shake_mission_button(g);
  if (m.current_number >= m.target_number) m.complete = 1;
}

void obj_mission::describe(FieldSink& s) const {
  s.field("mission_type", mission_type);
  s.field("target_length", target_length);
  s.field("target_letter", target_letter);
  s.field("target_number", target_number);
  s.field("current_number", current_number);
  s.field("complete", complete);
}
