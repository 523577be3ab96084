#include "persistence/online.h"

#include "core/game.h"

bool signed_in(Game& game) { return false; }
void start_sign_in(Game& game) { trace_call(game, "start_sign_in"); }
