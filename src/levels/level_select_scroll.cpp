#include "levels/level_select_scroll.h"

#include "levels/level_select.h"

const ScrollList level_select_list{
    .offsets = global_offsets,
    .step = 200,
    .window = 600,
    .rows = count_rows<obj_button_level>,
};

void create_level_select_scroll(Runtime& rt) {
  // Right of the 640 px wide level buttons, which end at x = 860.
  constexpr double arrow_x = 975;
  rt.create<obj_scroll_up_10>(arrow_x, 680);
  rt.create<obj_scroll_up>(arrow_x, 820);
  rt.create<obj_scroll_down>(arrow_x, 1100);
  rt.create<obj_scroll_down_10>(arrow_x, 1240);
  // The three levels in view: y 660 ... 1260.
  auto* swipe = rt.create<obj_swipe_level_select>(540, 960);
  swipe->mask = {-320, -300, 320, 300};
}
