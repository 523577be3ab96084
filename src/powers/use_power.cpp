#include "powers/use_power.h"

#include "core/game.h"

void use_power(Game& g, parent_letter& target, int power) { trace_call(g, "use_power"); }
