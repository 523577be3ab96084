#pragma once
// The level list as a scrolling list: 200 px per level, three levels to a
// window, on the game-wide offsets that survive leaving the screen.

#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

extern const ScrollList level_select_list;

GF_SCROLL_ARROW(obj_scroll_up, level_select_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_scroll_down, level_select_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(obj_scroll_up_10, level_select_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(obj_scroll_down_10, level_select_list, ScrollArrow::page_down)
GF_SWIPE_AREA(obj_swipe_level_select, level_select_list)

// Places the arrows beside the list and the swipe area over it.
void create_level_select_scroll(Runtime& rt);
