#include "economy/rewards.h"

#include "core/game.h"
#include "persistence/save.h"

void update_rewards_list(Game& game) {
  trace_call(game, "update_rewards_list");
  secure_save(game);
}
