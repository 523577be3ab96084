#pragma once
// The theme's 120-px round button face with an icon over it: the level's
// buttons, the powers button and the tutorial pages that show them.

#include "core/game.h"
#include "platform/gfx/canvas.h"

void draw_theme_button(Game& g, Canvas& canvas, double x, double y, const char* icon_sprite,
                       int icon, Color tint, double alpha);
