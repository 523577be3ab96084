#pragma once
// Helpers for level scenarios: dialogs found and answered by their buttons.

#include <string>

#include "core/textbox.h"
#include "kit/board_fixture.h"
#include "levels/ctrl_level.h"

// The top-most open dialog box, or nullptr.
obj_textbox* open_dialog(Kit& kit);
// Taps the dialog's OK, yes or no button (or a panel's close button).
void tap_ok(Kit& kit);
void tap_yes(Kit& kit);
void tap_no(Kit& kit);
void tap_close(Kit& kit);
// Steps until a dialog is open (at most `frames` frames); false if none came.
bool wait_for_dialog(Kit& kit, int frames = 120);
