#include "obstacles/glass.h"

#include "core/game.h"

void break_glass_at(Game& g, double x, double y) {}

void create_glass(Game& g, int pattern) { trace_call(g, "create_glass"); }
