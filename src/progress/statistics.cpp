#include "progress/statistics.h"

#include "core/game.h"

void update_statistics(Game& game) { trace_call(game, "update_statistics"); }
