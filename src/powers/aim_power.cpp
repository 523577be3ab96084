#include "powers/aim_power.h"

#include <cstdlib>

#include "core/game.h"
#include "core/sound.h"
#include "obstacles/boosters.h"
#include "powers/powers.h"
#include "powers/use_power.h"
#include "wordplay/tile.h"
#include "wordplay/word.h"

namespace {

bool near(const parent_letter& a, const parent_letter& b) {
  return std::abs(a.x - b.x) < 125 && std::abs(a.y - b.y) < 125;
}

// A letter: the bomb, the spray and the radar reach its neighbours, the
// flash every letter like it.
void aim_at_letter(Game& g, obj_letter& tile) {
  clear_word(g);
  bool neighbourhood = g.power_select == power_bomb || g.power_select == power_spray ||
                       g.power_select == power_radar;
  for (parent_letter* t : g.rt.all<parent_letter>()) {
    bool reached = false;
    if (neighbourhood)
      reached = near(*t, tile);
    else if (g.power_select == power_flash)
      reached = dynamic_cast<obj_letter*>(t) && t->letter == tile.letter;
    if (reached) {
      t->pick_state = 1;
      t->blend_dir = -5;
    }
  }
  play_sound(g, "sound_letter_tap_b");
  tile.mark_as_power_target();
}

// A booster: the flash takes letters only and the brush leaves keys alone;
// the bomb and the spray reach its neighbours.
void aim_at_booster(Game& g, obj_booster& tile) {
  if (g.power_select == power_flash ||
      (g.power_select == power_brush && tile.booster == booster_key))
    return;
  clear_word(g);
  if (g.power_select == power_bomb || g.power_select == power_spray)
    for (parent_letter* t : g.rt.all<parent_letter>())
      if (near(*t, tile)) t->pick_state = 1;
  tile.mark_as_power_target();
}

}  // namespace

void aim_power(Game& g, const TilePressedWithPower& press) {
  auto* tile = g.rt.find_as<parent_letter>(press.tile);
  if (!tile) return;
  if (tile->tap == 0) {
    if (auto* booster = dynamic_cast<obj_booster*>(tile))
      aim_at_booster(g, *booster);
    else if (auto* letter = dynamic_cast<obj_letter*>(tile))
      aim_at_letter(g, *letter);
    return;
  }
  tile->tap = 0;
  tile->pick_state = 0;
  tile->blend_dir = 5;
  use_power(g, *tile, g.power_select);
}
