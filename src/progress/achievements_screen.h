#pragma once
// The achievements screen: the sixteen records in a scrolling grid of rows of
// three, and the panel a tapped achievement opens with its progress.

#include <string>

#include "core/textbox.h"
#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

// Where the grid stands: its first row, the row pitch and the column pitch.
constexpr double ach_first_row_y = 780;
constexpr double ach_first_column_x = 300;
constexpr double ach_step = 240;
constexpr double ach_window = 720;

// The owner of the grid's two scroll offsets.
class obj_achievements : public GameObject {
  GF_KIND(obj_achievements, GameObject)
  double current_scroll = 0, target_scroll = 0;
  void on_create() override { depth = 150; }
  void on_scene_start() override;
  void on_step() override;
  void describe(FieldSink& sink) const override;
};

// The progress panel of one achievement; its OK button closes it.
class obj_achievement_splash : public parent_modal {
  GF_KIND(obj_achievement_splash, parent_modal)
  std::string title;
  std::string desc;
  int64_t count = 0;
  int64_t goal = 0;
  void on_create() override { depth = depth_dialog; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// Opens the panel of achievement `pos` with its title, description and
// count against its next goal.
void achievement_splash_open(Game& g, int pos);

// The grid's current offset; 0 while the screen is not shown.
double achievements_scroll(Game& g);

extern const ScrollList achievements_list;
GF_SCROLL_ARROW(obj_ach_scroll_up, achievements_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_ach_scroll_down, achievements_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(obj_ach_scroll_up_10, achievements_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(obj_ach_scroll_down_10, achievements_list, ScrollArrow::page_down)
GF_SWIPE_AREA(obj_swipe_ach, achievements_list)

void build_room_achievements(Runtime& rt);
