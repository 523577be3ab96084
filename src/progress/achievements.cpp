#include "progress/achievements.h"

#include "core/game.h"

void init_achievements(Game& game) { trace_call(game, "init_achievements"); }
void update_achievements_stats(Game& game) { trace_call(game, "update_achievements_stats"); }
void update_achievements_word(Game& game) { trace_call(game, "update_achievements_word"); }
void update_achievements_other(Game& game) { trace_call(game, "update_achievements_other"); }
void update_achievements_level(Game& game) { trace_call(game, "update_achievements_level"); }
