#include "progress/achievements.h"

#include "core/game.h"
#include "progress/achievement.h"

void init_achievements(Game& game) {
  trace_call(game, "init_achievements");
  // The records live for the whole run, so a second call makes no copies.
  if (game.rt.count<obj_achievement>() > 0) return;
  for (int p = 0; p < max_achievement_kinds; ++p) {
    auto* a = game.rt.create<obj_achievement>(0, -500);
    a->pos = p;
  }
}
void update_achievements_stats(Game& game) { trace_call(game, "update_achievements_stats"); }
void update_achievements_word(Game& game) { trace_call(game, "update_achievements_word"); }
void update_achievements_other(Game& game) { trace_call(game, "update_achievements_other"); }
void update_achievements_level(Game& game) { trace_call(game, "update_achievements_level"); }
