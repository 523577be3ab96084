#pragma once
// The main-menu carousel as a scrolling list: its arrows and swipe area move
// ctrl_menu's offsets, one 240 px button per row, three rows to a window.

#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

extern const ScrollList main_menu_list;

GF_SCROLL_ARROW(obj_main_menu_scroll_up, main_menu_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_main_menu_scroll_down, main_menu_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(obj_main_menu_scroll_up_10, main_menu_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(obj_main_menu_scroll_down_10, main_menu_list, ScrollArrow::page_down)
GF_SWIPE_AREA(obj_swipe_main_menu, main_menu_list)

// Places the arrows beside the carousel and the swipe area over its band.
void create_main_menu_scroll(Runtime& rt);
