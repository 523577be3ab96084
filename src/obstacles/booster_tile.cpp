// The booster tile's own rules: selection by press, and a key's way off the
// board.

#include "wordplay/tile.h"

#include "core/game.h"
#include "core/sound.h"
#include "wordplay/level_play.h"
#include "obstacles/boosters.h"
#include "obstacles/glass.h"
#include "wordplay/word.h"

namespace {
constexpr double bottom_row_y = 1100;
}  // namespace

void obj_booster::on_step() {
  // A key cannot open the lock it lands on, so it leaves and comes back later.
  if (booster == booster_key && y > bottom_row_y && lock_at(game(), x, y)) {
    runtime().destroy(this);
    return;
  }
  parent_letter::on_step();
}

void obj_booster::on_destroy() {
  if (booster != booster_key || used != 0) return;
  if (auto* ctrl = runtime().first<parent_level_play>();
      ctrl && letter_color >= 0 && letter_color < static_cast<int>(ctrl->keys.size()))
    ctrl->keys[letter_color] = 1;
}

void obj_booster::on_user_event(int event) {
  if (event != press_event) return;
  Game& g = game();
  if (g.textbox != 0 || g.power_menu != 0 || booster == booster_skull || animating()) return;
  if (g.equip == 0) {
    if (tap == 0) {
      play_sound(g, "sound_booster_activate");
      tap = 1;
      pick_state = 1;
      blend_dir = -5;
    } else {
      play_sound(g, "sound_letter_tap_a");
      tap = 0;
      pick_state = 0;
      blend_dir = 5;
    }
    update_word(g, g.word_stack);
    return;
  }
  g.flow.events.announce(g, TilePressedWithPower{id});
}
