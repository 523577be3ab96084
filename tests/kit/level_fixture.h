#pragma once
// Helpers for level scenarios: dialogs found and answered by their buttons.

#include <string>

#include "core/textbox.h"
#include "kit/board_fixture.h"
#include "levels/ctrl_level.h"
#include "levels/level_select.h"

// Level select's button of `level`, or nullptr.
obj_button_level* level_button(Kit& kit, int level);
// The top-most open dialog box, or nullptr.
obj_textbox* open_dialog(Kit& kit);
// Taps the dialog's OK, yes or no button (or a panel's close button).
void tap_ok(Kit& kit);
void tap_yes(Kit& kit);
void tap_no(Kit& kit);
void tap_close(Kit& kit);
// A play of a level with its board settled and any opening panel closed.
struct LevelPlay {
  explicit LevelPlay(int level, uint64_t seed = 1);
  Game& g() { return kit.game(); }
  ctrl_level& ctrl() { return *kit.find<ctrl_level>(); }
  // Replaces the tile at `cell` by a booster of that type and colour.
  obj_booster* place_booster(Cell cell, int type, int colour);
  // How often a sound has played, and how often a sprite was drawn this frame.
  size_t plays(const std::string& sound);
  size_t drawn(const std::string& sprite);
  Kit kit;
};

// Steps until a dialog is open (at most `frames` frames); false if none came.
bool wait_for_dialog(Kit& kit, int frames = 120);
// Steps until the banner that ends a level shows (at most `frames` frames);
// its title, or "(no banner)".
std::string wait_for_end_banner(Kit& kit, int frames = 120);
