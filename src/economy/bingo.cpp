#include "economy/bingo.h"

#include "core/game.h"

void initialize_bingo(Game& game) { trace_call(game, "initialize_bingo"); }
