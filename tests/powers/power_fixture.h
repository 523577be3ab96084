#pragma once
// A level ready for powers: the powers button usable, every power unlocked
// and in stock, and helpers that choose and aim powers as a player does.

#include <algorithm>
#include <string>

#include "kit/level_fixture.h"
#include "obstacles/boosters.h"
#include "powers/power_menu.h"
#include "powers/powers.h"
#include "wordplay/board.h"

class PowerLevel {
 public:
  explicit PowerLevel(int level = 1, uint64_t seed = 1, int stock = 3)
      : kit(play_options(seed, level)) {
    settle_board(kit);
    if (g().textbox != 0) tap_close(kit);  // mission levels open their panel
    g().level_cleared[5] = 1;
    g().power_unlocked.fill(1);
    g().power_count.fill(stock);
    kit.step();
  }
  Game& g() { return kit.game(); }
  ctrl_level& ctrl() { return *kit.find<ctrl_level>(); }

  void tap_powers_button() {
    auto* b = kit.find<obj_button_powers>();
    kit.tap(b->x, b->y);
  }
  obj_button_power* power_button(int power) {
    for (auto* b : kit.all<obj_button_power>())
      if (b->type == power) return b;
    return nullptr;
  }
  // Taps a power in the open menu; false when the menu does not offer it.
  bool tap_power(int power) {
    auto* b = power_button(power);
    if (!b) return false;
    kit.tap(b->x, b->y);
    return true;
  }
  bool press_colour(int colour) {
    for (auto* b : kit.all<obj_button_power_color>())
      if (b->color == colour) {
        kit.tap(b->x, b->y);
        return true;
      }
    return false;
  }
  // Opens the menu, chooses the power (and colour), and for a power that
  // aims presses the target twice.
  void use(int power, int colour = -1, Cell target = {-1, -1}) {
    tap_powers_button();
    tap_power(power);
    if (colour >= 0) press_colour(colour);
    if (target.column >= 0) {
      press_cell(kit, target);
      press_cell(kit, target);
    }
  }
  // Makes the tile at a cell a booster of this type and colour.
  obj_booster* set_booster(Cell cell, int booster, int colour) {
    parent_letter* t = tile_at(kit, cell);
    double x = t->x, y = t->y;
    kit.rt().destroy(t, false);
    auto* b = kit.rt().create<obj_booster>(x, y);
    b->booster = booster;
    b->letter_color = colour;
    return b;
  }
  // Sounds played since the last call.
  int heard(const std::string& name) {
    const auto& plays = kit.audio().plays();
    auto n = std::count_if(plays.begin() + static_cast<long>(heard_from), plays.end(),
                           [&](const PlayRecord& p) { return p.name == name; });
    return static_cast<int>(n);
  }
  void listen() { heard_from = kit.audio().plays().size(); }

  Kit kit;
  size_t heard_from = 0;
};
