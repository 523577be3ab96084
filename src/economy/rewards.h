#pragma once
class Game;

// Creates a reward record of that type and tier at the end of rewards_list,
// then renumbers and saves.
void add_reward(Game& game, int type, int tier);
// Numbers the reward records by their place in the list, then saves.
void update_rewards_list(Game& game);
