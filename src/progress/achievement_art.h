#pragma once
// The achievement images the grid, the panel and the toasts share, and their
// row of three stars.

class Canvas;

constexpr const char* spr_textbox_achievement = "spr_textbox_achievement";
constexpr const char* spr_ach_locked = "spr_ach_locked";
// Image 0 an empty star, image 1 a filled one.
constexpr const char* spr_ach_star = "spr_ach_star";

// Three stars 40 px apart centred on (x, y); star k is filled when ach > k.
void draw_ach_stars(Canvas& canvas, int ach, double x, double y, double alpha);
