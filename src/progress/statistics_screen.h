/*
 * Splits the statistics screen into a controller that owns the scroll position, rows that place
 * themselves from it, and tappable column headings. The headings share their tap and drawing code
 * and differ only in the few values a macro fills in. The scroll arrows and the swipe area all
 * name one ScrollList.
 */
#pragma once
// The statistics screen: words made, and a scrolling table of the 50 levels
// with medal, best score, moves, time and the no-power mark; the column
// headings explain themselves when tapped.

#include <string>

#include "core/tappable.h"
#include "ui/scroll_arrows.h"
#include "ui/swipe_area.h"

// "7:05", "1:02:05"; ten hours or more show "9:59:59".
std::string format_play_time(int64_t seconds);

// Rows are placed from current_scroll, which eases towards target_scroll. Both are in pixels, 0 at
// the top of the list and 3960 at its end.
class obj_statistics : public GameObject {
  GF_KIND(obj_statistics, GameObject)
  double current_scroll = 0, target_scroll = 0;
  void on_create() override { depth = 150; }
  void on_scene_start() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// One line of the table. pos, counted from 0, decides both where the row stands and which level it
// shows.
class obj_statistic_level : public parent_tappable {
  GF_KIND(obj_statistic_level, parent_tappable)
  int pos = 0;
  void on_create() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // The per-level records are read from index 1, so pos 0 shows level 1 and pos 49 shows level 50.
  int level() const { return pos + 1; }
};

// A column heading: its icon, and on a tap its explanation.
class parent_info_heading : public parent_tappable {
  GF_KIND(parent_info_heading, parent_tappable)
  void on_create() override { mask = {-45, -45, 45, 45}; }
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;

 protected:
  // Returned by reference, so an override must hand out a string that outlives the call, as the
  // members of Game do.
  virtual const std::string& title() const = 0;
  virtual const std::string& text() const = 0;
  virtual const char* icon() const = 0;
  virtual int icon_image() const { return 0; }
};

// Title and Text are names of Game members, pasted in after game(). They are read anew at each
// call, so a heading shows whatever text the game holds at that moment.
#define GF_INFO_HEADING(Name, Title, Text, Icon, Image)                \
  class Name : public parent_info_heading {                            \
    GF_KIND(Name, parent_info_heading)                                 \
   protected:                                                          \
    const std::string& title() const override { return game().Title; } \
    const std::string& text() const override { return game().Text; }   \
    const char* icon() const override { return Icon; }                 \
    int icon_image() const override { return Image; }                  \
  };

GF_INFO_HEADING(obj_info_trophy, TXT_INFO_TROPHY, TXT_DESC_INFO_TROPHY, "spr_trophy_black_60x60", 0)
GF_INFO_HEADING(obj_info_score, TXT_INFO_SCORE, TXT_DESC_INFO_SCORE, "spr_score_black_60x60", 1)
GF_INFO_HEADING(obj_info_moves, TXT_INFO_MOVES, TXT_DESC_INFO_MOVES, "spr_moves_60x60", 0)
GF_INFO_HEADING(obj_info_time, TXT_INFO_TIME, TXT_DESC_INFO_TIME, "spr_time_60x60", 0)
GF_INFO_HEADING(obj_info_power, TXT_INFO_POWER, TXT_DESC_INFO_POWER, "spr_no_power_60x60", 0)
#undef GF_INFO_HEADING

extern const ScrollList statistics_list;
// All five controls take the same list, so a new step or window needs changing only there.
GF_SCROLL_ARROW(obj_statistic_scroll_up, statistics_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(obj_statistic_scroll_down, statistics_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(obj_statistic_scroll_up_10, statistics_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(obj_statistic_scroll_down_10, statistics_list, ScrollArrow::page_down)
GF_SWIPE_AREA(obj_swipe_statistics, statistics_list)

void build_room_statistics(Runtime& rt);
