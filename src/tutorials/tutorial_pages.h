/*
 * Declares the drawing call for tutorial pages, apart from the scenes' behaviour.
 */
#pragma once
#include "platform/gfx/canvas.h"
#include "tutorials/parent_tutorial.h"

void draw_tutorial_page(Game& g, Canvas& canvas, const parent_tutorial& scene);
