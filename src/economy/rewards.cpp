#include "economy/rewards.h"

#include "core/game.h"
#include "economy/reward.h"
#include "persistence/save.h"

void add_reward(Game& game, int type, int tier) {
  auto* r = game.rt.create<obj_reward>(0, -500);
  r->type = type;
  r->tier = tier;
  game.rewards_list.push_back(r->id);
  update_rewards_list(game);
}

void update_rewards_list(Game& game) {
  trace_call(game, "update_rewards_list");
  for (size_t i = 0; i < game.rewards_list.size(); ++i)
    if (auto* r = game.rt.find_as<obj_reward>(game.rewards_list[i])) r->pos = static_cast<int>(i);
  secure_save(game);
}
