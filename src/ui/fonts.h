#pragma once
// The display face at sizes beyond the four kept in globals (the score
// popup's 120 and 84), loaded once per game on first use.

#include "platform/gfx/fonts.h"

class Game;

FontId display_font(Game& g, int size);
