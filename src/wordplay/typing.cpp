/*
 * Turns typed text into presses on the board's tiles. type_letters maps each character to a tile
 * letter, has a tile chosen for it and sends that tile press_event before it takes the next. Each
 * choice therefore reads the tiles and colour counts afresh.
 */
#include "wordplay/typing.h"

#include "core/game.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "platform/gfx/utf8.h"
#include "wordplay/tile.h"

std::string tile_letter_for(const Game& g, char32_t c) {
  if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
  if (c >= U'A' && c <= U'Z') return std::string(1, static_cast<char>(c));
  if (g.language != 1) return "";
  switch (c) {
    case U'æ':
    case U'Æ':
      return "Æ";
    case U'ø':
    case U'Ø':
      return "Ø";
    case U'å':
    case U'Å':
      return "Å";
    default:
      return "";
  }
}

parent_letter* tile_for_letter(Game& g, const std::string& letter) {
  // The colour every selected letter has, so a one-colour word stays possible.
  int shared = -1;
  // A colour whose count equals tapped_letters holds the whole selection: with 3 tapped, counts
  // 0,3,0,0,0 give 1, while 1,2,0,0,0 leave -1. With nothing tapped the loop must not run, or the
  // zero counts would match and give 4.
  for (int c = 0; c < 5 && g.tapped_letters > 0; ++c)
    if (g.letters_color[c] == g.tapped_letters) shared = c;
  parent_letter* best = nullptr;
  auto better = [&](const parent_letter& a, const parent_letter& b) {
    bool a_shares = a.letter_color == shared, b_shares = b.letter_color == shared;
    if (a_shares != b_shares) return a_shares;
    if (a.y != b.y) return a.y > b.y;
    return a.x < b.x;
  };
  for (obj_letter* t : g.rt.all<obj_letter>()) {
    if (t->letter != letter || t->tap != 0 || t->y <= 300 || t->animating()) continue;
    // A lock over the tile (or any tappable above it) would take the press.
    if (top_instance_position(g.rt, t->x, t->y, parent_tappable::kind_info) != t) continue;
    if (!best || better(*t, *best)) best = t;
  }
  return best;
}

bool type_letters(Game& g, const std::string& utf8) {
  if (g.textbox != 0 || g.power_menu != 0 || g.rt.first<parent_modal>()) return true;
  for (char32_t c : utf8_decode(utf8)) {
    std::string letter = tile_letter_for(g, c);
    if (letter.empty()) continue;
    parent_letter* tile = tile_for_letter(g, letter);
    if (!tile) {
      // The letters before this one have already been pressed; the rest of the text is dropped.
      play_sound(g, "sound_warning");
      return false;
    }
    g.rt.user_event(tile, press_event);
  }
  return true;
}
