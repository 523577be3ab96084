#include "menus/main_menu_scroll.h"

#include "menus/ctrl_menu.h"
#include "menus/main_menu_buttons.h"

const ScrollList main_menu_list{
    .offsets = owner_offsets<ctrl_menu>,
    .step = 240,
    .window = 720,
    .rows = count_rows<parent_button_main_menu>,
};

namespace {
// Right of the 720 px wide buttons, which end at x = 900.
constexpr double arrow_x = 990;
}  // namespace

void create_main_menu_scroll(Runtime& rt) {
  rt.create<obj_main_menu_scroll_up_10>(arrow_x, 700);
  rt.create<obj_main_menu_scroll_up>(arrow_x, 840);
  rt.create<obj_main_menu_scroll_down>(arrow_x, 1200);
  rt.create<obj_main_menu_scroll_down_10>(arrow_x, 1340);
  // The band of the three rows in view: y 660 ... 1380 over the buttons' width.
  auto* swipe = rt.create<obj_swipe_main_menu>(540, 1020);
  swipe->mask = {-360, -360, 360, 360};
}
