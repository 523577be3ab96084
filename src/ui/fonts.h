#pragma once
// The interface fonts: the six kept in globals, loaded at start-up, and the
// display face at sizes beyond them (the score popup's 120 and 84), loaded
// once per game on first use.

#include "platform/gfx/fonts.h"

class Game;

FontId display_font(Game& g, int size);

// Loads the display face and "arial.ttf" at the sizes the globals keep.
void load_interface_fonts(Game& g);
