#pragma once
// The arrow buttons of a scrolling list: one row or one page up or down,
// repeating while held. A screen names its four kinds with GF_SCROLL_ARROW.

#include "core/game_object.h"
#include "ui/scroll_list.h"

enum class ScrollArrow { row_up, row_down, page_up, page_down };

class parent_scroll_arrow : public GameObject {
  GF_KIND(parent_scroll_arrow, GameObject)
  int hold_time = 0;  // frames held, counted towards the next repeat

  void on_create() override;
  void on_scene_start() override;
  void on_pressed(double px, double py) override;
  void on_held(double px, double py) override;
  void on_global_released(double px, double py) override;
  void on_pointer_left(double px, double py) override;
  // The row arrows take the list's keys: Up/Down a row, Page Up/Down a
  // page, Home/End to either end, as the buttons move it.
  bool on_key(const KeyPress& press) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

  const ScrollList& list() const { return *list_; }
  ScrollArrow arrow() const { return arrow_; }

 protected:
  parent_scroll_arrow(const ScrollList& list, ScrollArrow arrow) : list_(&list), arrow_(arrow) {}

 private:
  bool is_page() const {
    return arrow_ == ScrollArrow::page_up || arrow_ == ScrollArrow::page_down;
  }
  ScrollWay way() const;
  const ScrollList* list_;
  ScrollArrow arrow_;
};

#define GF_SCROLL_ARROW(Name, List, Arrow)       \
  class Name : public parent_scroll_arrow {      \
    GF_KIND(Name, parent_scroll_arrow)           \
    Name() : parent_scroll_arrow(List, Arrow) {} \
  };
