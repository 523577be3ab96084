#pragma once
// The ten powers by number, their icons, and the stock that the shop,
// rewards and tutorials add to.

#include "core/play_events.h"

class Game;

constexpr int power_bomb = 0;
constexpr int power_flash = 1;
constexpr int power_brush = 2;
constexpr int power_spray = 3;
constexpr int power_raincloud = 4;
constexpr int power_explosion = 5;
constexpr int power_timestop = 6;
constexpr int power_restore = 7;
constexpr int power_radar = 8;
constexpr int power_apple = 9;

// The icon of a power; the general powers icon outside 0-9.
const char* power_icon(int power);

// Whether a number is one of the game's powers (the shop's other articles
// are not).
bool is_power(const Game& g, int number);
// Adds to a power's stock, never beyond max_powers.
void add_power(Game& g, int power, int amount);
// Powers bought in the shop, as a listener: they join the stock (the save
// comes after).
void stock_bought_powers(Game& g, const PurchaseMade& bought);
// Whether a power may be chosen now: stock left, no second timestop while
// one runs, the level's limit not reached, and something for the radar or
// the apple to find.
bool power_usable(Game& g, int power);
