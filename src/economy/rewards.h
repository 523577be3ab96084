#pragma once
#include "core/play_events.h"
#include "core/reward_types.h"

class Game;

// Unopened boxes a player can hold: years of daily bonuses and big purchases
// fit, while every record costs time in every frame. The shop sells no box
// beyond it, and a save never loads more.
constexpr int max_rewards = 1000;

// Creates a reward record of that type and tier at the end of rewards_list,
// then renumbers and saves.
void add_reward(Game& game, int type, int tier);
// A mystery box found in play, as a listener: added (and saved) as a reward.
void add_mystery_box(Game& game, const MysteryBoxFound& found);
// A box earned in play, as a listener: added (and saved) as a reward.
void keep_earned_reward(Game& game, const RewardEarned& earned);
// The same for `count` records at once, with one save for all of them; boxes
// beyond max_rewards are not added.
void add_rewards(Game& game, int type, int tier, int count);
// Boxes bought in the shop, as a listener: they join the rewards (the save
// comes after).
void keep_bought_boxes(Game& game, const PurchaseMade& bought);
// Numbers the reward records by their place in the list, then saves.
void update_rewards_list(Game& game);
// Takes the reward at that place out of the list, shows its dialog, rolls its
// contents and credits them, then saves the shorter list and the credit as
// one; nothing for a place not in the list.
void open_reward(Game& game, int pos);
// The daily bonus box for a streak day 1-7, and the day's toast.
void give_daily_bonus(Game& game, int day);
// The box tier a streak day 1-7 earns.
int daily_bonus_tier(int day);
