/*
 * Switches the canvas between normal and colour-blind sprites by giving it a table of replacement
 * names, or null for no replacement.
 */
#include "core/palette.h"

#include <map>
#include <string>

#include "core/game.h"

namespace {
// The canvas receives a pointer to this map and no copy; as a namespace constant it stays valid
// between frames.
const std::map<std::string, std::string> colour_blind_looks = {
    {"spr_letter", "spr_letter_cb"},
    {"spr_letter_168x168", "spr_letter_cb_168x168"},
    {"spr_power_color_120x120", "spr_power_color_cb_120x120"},
    {"spr_power_120x120", "spr_power_cb_120x120"},
    {"spr_button_120x120", "spr_button_cb_120x120"},
};
}  // namespace

void apply_palette(const Game& g, Canvas& canvas) {
  canvas.sprite_looks = g.colour_blind == 1 ? &colour_blind_looks : nullptr;
}
