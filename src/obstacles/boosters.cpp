#include "obstacles/boosters.h"

#include "core/game.h"
#include "wordplay/tile.h"

int activate_booster(Game& g, obj_booster& booster, ctrl_level& ctrl) {
  trace_call(g, "activate_booster");
  return booster.booster;
}
