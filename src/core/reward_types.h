#pragma once
// The kinds of reward box a player can hold unopened (obj_reward::type, and
// the save's Type_ keys).

constexpr int reward_type_prize_box = 0;
constexpr int reward_type_mystery_box = 1;
constexpr int reward_type_daily_bonus = 2;
constexpr int reward_type_bingo_box = 3;
