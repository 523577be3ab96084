/*
 * Maps power numbers to icons, keeps the stock in g.power_count within its limits and decides
 * whether a power may be chosen. Stock comes in through add_power and is taken off one at a time
 * by use_power, which does not check it, so power_usable is the test to run beforehand.
 */
#include "powers/powers.h"

#include <algorithm>

#include "core/game.h"
#include "wordplay/level_play.h"
#include "powers/use_power.h"

const char* power_icon(int power) {
  static const char* const icons[10] = {"spr_power_bomb_90x90",      "spr_power_flash_90x90",
                                        "spr_power_brush_90x90",     "spr_power_spray_90x90",
                                        "spr_power_raincloud_90x90", "spr_power_nuke_90x90",
                                        "spr_power_timestop_90x90",  "spr_power_restore_90x90",
                                        "spr_power_radar_90x90",     "spr_power_apple_90x90"};
  return power >= 0 && power < 10 ? icons[power] : "spr_powers_90x90";
}

bool is_power(const Game& g, int number) { return number >= 0 && number < g.number_of_powers; }

void stock_bought_powers(Game& g, const PurchaseMade& bought) {
  if (is_power(g, bought.article)) add_power(g, bought.article, bought.count);
}

void add_power(Game& g, int power, int amount) {
  if (power < 0 || power >= g.number_of_powers) return;
  auto& stock = g.power_count[power];
  // Holds the result between 0 and max_powers: with a maximum of 6, a stock of 4 plus 5 gives 6,
  // and the other 3 are lost.
  stock = std::clamp(stock + amount, 0, g.max_powers);
}

bool power_usable(Game& g, int power) {
  if (power < 0 || power >= g.number_of_powers || g.power_count[power] <= 0) return false;
  if (power == power_timestop && g.time_stop > 0) return false;
  auto* ctrl = g.rt.first<parent_level_play>();
  // Outside a level there is no controller, and so no limit on uses.
  if (ctrl && ctrl->power_used >= g.max_used_powers) return false;
  if (power == power_radar && !can_use_radar(g)) return false;
  if (power == power_apple && !can_use_apple(g)) return false;
  return true;
}
