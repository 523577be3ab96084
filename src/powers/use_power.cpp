/*
 * Carries out a power's effect and then books its cost. use_power plays the sound, hands over to
 * one effect function by number, and afterwards resets the selection, takes one from the stock and
 * raises the level's use count. Apart from flash, which destroys letters at once, the effects on
 * tiles set alarms, so those results come some steps later. can_use_radar and can_use_apple are
 * read by power_usable beforehand and are not asked again here.
 */
#include "powers/use_power.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game.h"
#include "core/sound.h"
#include "wordplay/level_play.h"
#include "obstacles/boosters.h"
#include "obstacles/snake_segment.h"
#include "powers/power_effects.h"
#include "powers/powers.h"
#include "wordplay/board.h"
#include "wordplay/tile.h"
#include "wordplay/word.h"

namespace {

// Tiles still coming in from the spawn row are not yet on the board.
bool on_board(const Instance& t) { return t.y > board_entry_y; }

// A square around the centre, tested on each axis by itself: an offset of (120, 120) is inside,
// while one of exactly 125 on either axis is outside. The centre tile itself counts as inside.
bool in_area(const Instance& a, const Instance& centre) {
  return std::abs(a.x - centre.x) < 125 && std::abs(a.y - centre.y) < 125;
}

bool is_skull(const parent_letter& t) { return t.type == 1 && t.booster == booster_skull; }
bool is_key(const parent_letter& t) { return t.type == 1 && t.booster == booster_key; }
bool is_letter(const parent_letter& t) { return dynamic_cast<const obj_letter*>(&t) != nullptr; }

// The colour is stored in future_color and alarm 0 gets the delay, so the present colour is left
// alone here. Brush passes 6 and spray 10, while raincloud draws a separate delay for each tile,
// which staggers the change over the board.
void recolour(parent_letter& t, int colour, int delay) {
  t.future_color = colour;
  t.alarm[0] = delay;
}

// Two separate tests run on each tile in the area: skulls get no alarm, and only letter tiles
// score. Nine letters in the area give 900 points. The manager is made only when there are points,
// and its alarm of 16 is set later than the tiles' 8.
void bomb(Game& g, parent_letter& target) {
  int64_t points = 0;
  for (parent_letter* t : g.rt.all<parent_letter>()) {
    if (!on_board(*t) || !in_area(*t, target)) continue;
    if (!is_skull(*t)) t->alarm[3] = 8;
    if (is_letter(*t)) points += 100;
  }
  if (points > 0) {
    auto* m = g.rt.create<obj_explosion_manager>(target.x, target.y);
    m->points = points;
    m->alarm[0] = 16;
  }
  auto* s = make_splatter(g, target.x, target.y, 0, 1, 8, 22);
  s->sprite = "spr_explosion";
  s->image_speed = 0.5;
}

// Reaches over the whole board and not just the area round the target, but leaves letters still in
// the spawn row alone.
void flash(Game& g, parent_letter& target) {
  for (obj_letter* t : g.rt.all<obj_letter>())
    if (on_board(*t) && t->letter == target.letter) g.rt.destroy(t);
}

// A key keeps its colour, yet the splatter is still drawn and the power is still spent.
void brush(Game& g, parent_letter& target) {
  if (!is_key(target)) recolour(target, g.color_select, 6);
  make_splatter(g, target.x, target.y, g.color_select, 3, 6, 6);
}

void spray(Game& g, parent_letter& target) {
  for (parent_letter* t : g.rt.all<parent_letter>())
    if (on_board(*t) && in_area(*t, target) && !is_key(*t)) recolour(*t, g.color_select, 10);
  make_splatter(g, target.x, target.y, g.color_select, 1, 10, 10);
}

void raincloud(Game& g) {
  for (parent_letter* t : g.rt.all<parent_letter>())
    if (on_board(*t) && !is_key(*t))
      recolour(*t, g.color_select, static_cast<int>(g.plat.random.irandom_range(10, 30)));
  make_splatter(g, 540, 780, g.color_select, 0.5, 15, 15);
}

void explosion(Game& g) {
  for (parent_letter* t : g.rt.all<parent_letter>())
    if (on_board(*t) && !is_skull(*t)) {
      t->x_offset = 0;
      t->alarm[1] = 15;
    }
  g.rt.create<obj_tornado_manager>(0, 0);
}

// Keeps the present value of the level's alarm 1 in old_alarm. A second timestop during the first
// would overwrite that value; power_usable prevents this by refusing while time_stop is above 0.
void timestop(Game& g, parent_level_play* ctrl) {
  g.time_stop = 3;
  if (ctrl) ctrl->old_alarm = ctrl->alarm[1];
}

// Sets the clock back to the full start_time and does not add to what is left. Alarm 1 starts
// again at 30 whatever it held before. Without a level controller nothing changes.
void restore(Game& g, parent_level_play* ctrl) {
  if (!ctrl) return;
  ctrl->playtime = static_cast<int>(g.start_time);
  ctrl->alarm[1] = 30;
}

// Reveals segments near the target only, though can_use_radar looks at the whole board: a radar
// placed away from the hidden segments shows none and is still spent.
void radar(Game& g, parent_letter& target) {
  g.rt.effects().spawn(EffectKind::ring, target.x, target.y, EffectSize::large, colors::white);
  for (obj_snake* s : g.rt.all<obj_snake>())
    if (s->hit == 0 && s->revealed == 0 && in_area(*s, target)) s->alarm[snake_reveal_timer] = 15;
}

// Nine sounds for ten powers: the apple, number 9, gets null here because use_apple plays its own
// sound.
const char* power_sound(int power) {
  static const char* const sounds[9] = {
      "sound_powerup_bomb",     "sound_powerup_flash",     "sound_powerup_brush",
      "sound_powerup_spray",    "sound_powerup_raincloud", "sound_powerup_tornado",
      "sound_powerup_timestop", "sound_powerup_restore",   "sound_powerup_radar"};
  return power >= 0 && power < 9 ? sounds[power] : nullptr;
}

}  // namespace

void use_power(Game& g, parent_letter& target, int power) { use_power(g, &target, power); }

void use_power(Game& g, parent_letter* target, int power) {
  trace_call(g, "use_power");
  // Must come before everything else, since the number later indexes power_count.
  if (power < 0 || power >= g.number_of_powers) return;
  auto* ctrl = g.rt.first<parent_level_play>();
  if (const char* sound = power_sound(power)) play_sound(g, sound);
  switch (power) {
    case power_bomb:
      if (target) bomb(g, *target);
      break;
    case power_flash:
      if (target) flash(g, *target);
      break;
    case power_brush:
      if (target) brush(g, *target);
      break;
    case power_spray:
      if (target) spray(g, *target);
      break;
    case power_raincloud:
      raincloud(g);
      break;
    case power_explosion:
      explosion(g);
      break;
    case power_timestop:
      timestop(g, ctrl);
      break;
    case power_restore:
      restore(g, ctrl);
      break;
    case power_radar:
      if (target) radar(g, *target);
      break;
    case power_apple:
      use_apple(g);
      break;
    default:
      break;
  }
  // From here on the steps run for each number that passed the range check, even when a power that
  // needs a target was given none and had no effect.
  clear_word(g);
  g.equip = 0;
  // No selection is -1, because 0 is the bomb.
  g.power_select = -1;
  g.power_count[power] = std::max(0, g.power_count[power] - 1);
  // power_usable compares this count with max_used_powers, so uses outside a level count towards
  // no limit.
  if (ctrl) ++ctrl->power_used;
}

void use_apple(Game& g) {
  std::vector<obj_snake*> heads;
  for (obj_snake* s : g.rt.all<obj_snake>())
    if (s->head == 1 && s->hit == 0) heads.push_back(s);
  // With no head left the upper bound below would be -1, so the draw is skipped. With three heads
  // it runs from 0 to 2, both valid indices.
  if (!heads.empty()) {
    auto pick = g.plat.random.irandom_range(0, static_cast<int64_t>(heads.size()) - 1);
    heads[static_cast<size_t>(pick)]->head_revealed = 80;
  }
  play_sound(g, "sound_snake_complete");
}

bool can_use_radar(Game& g) {
  for (obj_snake* s : g.rt.all<obj_snake>())
    if (s->hit == 0 && s->revealed == 0) return true;
  return false;
}

bool can_use_apple(Game& g) {
  for (obj_snake* s : g.rt.all<obj_snake>())
    if (s->head == 1 && s->hit == 0 && s->head_revealed == 0) return true;
  return false;
}
