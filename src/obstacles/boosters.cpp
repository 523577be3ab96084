/*
 * Applies the boosters selected in an accepted word. take_word_boosters walks the booster tiles,
 * hands each match to activate_booster, and counts the time and moves ones for the score popup.
 * activate_booster changes the level's time or moves, opens locks, announces a mystery box or
 * turns the tile into a letter, and then announces the spent cell.
 */
#include "obstacles/boosters.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "obstacles/glass.h"
#include "wordplay/level_play.h"
#include "wordplay/tile.h"
#include "wordplay/word.h"
#include "wordplay/word_display.h"

namespace {

// The target letters of the letter missions still open.
std::vector<std::string> missing_letters(Game& g, const parent_level_play& ctrl) {
  // A letter wanted by two open missions is listed twice, which doubles its chance of being
  // picked.
  std::vector<std::string> letters;
  for (obj_mission* m : missions_of(g, ctrl))
    if (m->mission_type == mission_letter && m->complete == 0 && !m->target_letter.empty())
      letters.push_back(m->target_letter);
  return letters;
}

void use_key(Game& g, obj_booster& key) {
  // Marked before the destroy, because obj_booster::on_destroy puts an unused key's colour back
  // into the level's pool. A key that met no lock of its colour therefore returns later.
  if (open_locks(g, key.letter_color) > 0) key.used = 1;
  g.rt.destroy(&key);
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
  // The range includes both ends, hence the - 1. With no letter mission open, the tile keeps the
  // letter it has after the change.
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
  // Read now because the switch may destroy the tile, and the caller needs the type for its
  // counts.
  int type = booster.booster;
  switch (type) {
    case booster_time:
      // Each time booster adds the word's length: two of them in a five-letter word add 10.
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
  g.flow.events.announce(g, TileSpent{x, y});
  return type;
}

void take_word_boosters(Game& g, const WordAccepted& word) {
  auto* play = g.rt.first<parent_level_play>();
  // A word that is not doubled leaves its boosters without effect.
  if (!play || !word.doubled) return;
  int time_boosters = 0, move_boosters = 0;
  for (obj_booster* b : g.rt.all<obj_booster>()) {
    // Boosters on the board that are unselected or of another colour stay as they are.
    if (b->tap != 1 || b->letter_color != word.colour) continue;
    int kind = activate_booster(g, *b, *play);
    if (kind == booster_time) ++time_boosters;
    if (kind == booster_moves) ++move_boosters;
  }
  auto* popup = g.rt.first<draw_word_score>();
  if (popup && time_boosters > 0) {
    popup->time_bonus = 1;
    popup->time = time_boosters * word.letters;
  }
  if (popup && move_boosters > 0) {
    popup->move_bonus = 1;
    popup->moves = move_boosters;
  }
}
