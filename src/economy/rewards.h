#pragma once
class Game;

// Numbers the reward records by their place in the list, then saves.
void update_rewards_list(Game& game);
