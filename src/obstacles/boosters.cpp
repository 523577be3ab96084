#include "obstacles/boosters.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "wordplay/level_play.h"
#include "obstacles/glass.h"
#include "obstacles/snakes.h"
#include "wordplay/tile.h"
#include "wordplay/word.h"

namespace {

// The target letters of the letter missions still open.
std::vector<std::string> missing_letters(Game& g, const parent_level_play& ctrl) {
  std::vector<std::string> letters;
  for (obj_mission* m : missions_of(g, ctrl))
    if (m->mission_type == mission_letter && m->complete == 0 && !m->target_letter.empty())
      letters.push_back(m->target_letter);
  return letters;
}

void use_key(Game& g, obj_booster& key) {
  if (open_locks(g, key.letter_color) > 0) key.used = 1;
  g.rt.destroy(&key);
  ++g.locks_unlocked;
  g.flow.events.announce(g, KeyUsed{key.letter_color});
}

// The tile becomes a letter in place; it loses its selection with the other
// boosters of the word, so the new letter waits on the board for the next one.
void become_letter(Game& g, obj_booster& booster, const parent_level_play& ctrl) {
  std::vector<std::string> letters = missing_letters(g, ctrl);
  auto* tile = g.rt.change_kind<obj_letter>(&booster);
  if (!tile) return;
  tile->type = 0;
  tile->booster = 0;
  tile->value = 0;
  if (!letters.empty())
    tile->letter =
        letters[g.plat.random.irandom_range(0, static_cast<int64_t>(letters.size()) - 1)];
  tile->tap = 0;
  tile->pick_state = 0;
  tile->blend_dir = 5;
}

}  // namespace

int activate_booster(Game& g, obj_booster& booster, parent_level_play& ctrl) {
  trace_call(g, "activate_booster");
  // The position outlives the tile, which may leave the board below.
  double x = booster.x, y = booster.y;
  int type = booster.booster;
  switch (type) {
    case booster_time:
      ctrl.playtime += static_cast<int>(word_length(g.word));
      g.rt.destroy(&booster);
      break;
    case booster_moves:
      ++ctrl.moves;
      g.rt.destroy(&booster);
      break;
    case booster_length:
      g.rt.destroy(&booster);
      break;
    case booster_key:
      use_key(g, booster);
      break;
    case booster_mystery_box:
      g.rt.destroy(&booster);
      g.flow.events.announce(g, MysteryBoxFound{g.current_level});
      break;
    case booster_letter:
      become_letter(g, booster, ctrl);
      break;
    default:
      break;
  }
  break_glass_at(g, x, y);
  hit_snake_at(g, x, y);
  return type;
}
