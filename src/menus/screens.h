#pragma once
// The frame of a menu screen (the theme background and its title), and the
// settings screen.

#include <string>

#include "core/game.h"

// The theme background and a screen's title from the text table.
void add_screen_title(Runtime& rt, std::string Texts::*text);
void build_room_settings(Runtime& rt);
