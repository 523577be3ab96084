#include "levels/mission.h"

#include "levels/ctrl_level.h"
#include "levels/mission_panel.h"
#include "platform/gfx/utf8.h"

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

void count_word_missions(Game& g, const WordAccepted& word) {
  auto* ctrl = g.rt.first<ctrl_level>();
  if (!ctrl || (g.level_type != LevelType::mission && g.level_type != LevelType::hybrid_moves &&
                g.level_type != LevelType::hybrid_timed))
    return;
  std::u32string letters = utf8_decode(word.word);
  for (obj_mission* m : missions_of(g, *ctrl)) {
    if (m->mission_type == mission_word_length) {
      if (word.letters + word.bonus_letters == m->target_length &&
          m->current_number < m->target_number)
        count_mission_step(g, *m);
    } else if (m->mission_type == mission_letter) {
      std::u32string target = utf8_decode(m->target_letter);
      for (char32_t c : letters)
        if (target.size() == 1 && c == target[0] && m->current_number < m->target_number)
          count_mission_step(g, *m);
    }
  }
}

void obj_mission::describe(FieldSink& s) const {
  s.field("mission_type", mission_type);
  s.field("target_length", target_length);
  s.field("target_letter", target_letter);
  s.field("target_number", target_number);
  s.field("current_number", current_number);
  s.field("complete", complete);
}
