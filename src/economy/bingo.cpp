#include "economy/bingo.h"

#include "core/game.h"

void initialize_bingo(Game& game) { trace_call(game, "initialize_bingo"); }

void add_bingo_word(Game& game, int) { trace_call(game, "add_bingo_word"); }

void confirm_bingo_word(Game& game) { trace_call(game, "confirm_bingo_word"); }
void refresh_bingo_word(Game& game) { trace_call(game, "refresh_bingo_word"); }
