/*
 * Resolves the mission ids a play holds into obj_mission records and lists a mission's fields for
 * a FieldSink.
 */
#include "wordplay/level_play.h"

std::vector<obj_mission*> missions_of(Game& g, const parent_level_play& play) {
  std::vector<obj_mission*> out;
  // Ids that do not resolve are skipped, so positions may differ from play.mission.
  for (InstanceId id : play.mission)
    if (auto* m = g.rt.find_as<obj_mission>(id)) out.push_back(m);
  return out;
}

void obj_mission::describe(FieldSink& s) const {
  s.field("mission_type", mission_type);
  s.field("target_length", target_length);
  s.field("target_letter", target_letter);
  s.field("target_number", target_number);
  s.field("current_number", current_number);
  s.field("complete", complete);
}
