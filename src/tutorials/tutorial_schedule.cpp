#include "tutorials/tutorial_schedule.h"

#include "core/game.h"

bool check_tutorial(Game& game, int trigger_kind, int level) {
  trace_call(game, "check_tutorial");
  return false;
}
void reset_tutorial_level(Game& game, int level) { trace_call(game, "reset_tutorial_level"); }
