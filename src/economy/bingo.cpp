#include "economy/bingo.h"

#include "core/game.h"

void initialize_bingo(Game& game) { trace_call(game, "initialize_bingo"); }

void confirm_bingo_word(Game& game) { trace_call(game, "confirm_bingo_word"); }
void refresh_bingo_word(Game& game) { trace_call(game, "refresh_bingo_word"); }
