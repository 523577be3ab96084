/*
 * Turns play events into mission progress: each handler picks the level's missions that match the
 * event, and count_mission_step raises the count, shakes the button and marks completion.
 */
#include "levels/mission.h"

#include "levels/ctrl_level.h"
#include "levels/mission_panel.h"
#include "platform/gfx/utf8.h"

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
      // Boosters change which length is met: 5 letters with 1 bonus letter count for a length of
      // 6, not 5.
      if (word.letters + word.bonus_letters == m->target_length &&
          m->current_number < m->target_number)
        count_mission_step(g, *m);
    } else if (m->mission_type == mission_letter) {
      std::u32string target = utf8_decode(m->target_letter);
      // Each occurrence counts, so the limit is tested for every letter: at 4 of 5, a word with
      // the letter twice stops at 5.
      for (char32_t c : letters)
        if (target.size() == 1 && c == target[0] && m->current_number < m->target_number)
          count_mission_step(g, *m);
    }
  }
}

void count_glass_missions(Game& g, const GlassBroken&) {
  if (auto* play = g.rt.first<parent_level_play>())
    for (obj_mission* m : missions_of(g, *play))
      if (m->mission_type == mission_glass) count_mission_step(g, *m);
}

void count_snake_missions(Game& g, const SnakeFound& found) {
  if (auto* play = g.rt.first<parent_level_play>())
    for (obj_mission* m : missions_of(g, *play))
      if (m->mission_type == mission_snake && m->target_length == found.length)
        count_mission_step(g, *m);
}
