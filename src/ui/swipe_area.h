#pragma once
// The area over a scrolling list that drags it under the finger and, on
// release, flings and snaps it to a whole row. A screen names its kind with
// GF_SWIPE_AREA and sets the mask to the band its list shows.

#include "core/game_object.h"
#include "ui/scroll_list.h"

class parent_swipe_area : public GameObject, public SwipeState {
  GF_KIND(parent_swipe_area, GameObject)
  void on_create() override;
  void on_scene_start() override;
  void on_pressed(double px, double py) override;
  void on_global_held(double px, double py) override;
  void on_global_released(double px, double py) override;
  void describe(FieldSink& sink) const override;

  const ScrollList& list() const { return *list_; }
  // True in the frame whose release ended a drag, when the same release may
  // still complete a tap gesture.
  bool drag_ended_this_frame() const;

 protected:
  explicit parent_swipe_area(const ScrollList& list) : list_(&list) {}

 private:
  const ScrollList* list_;
  int64_t drag_end_frame_ = -1;
};

#define GF_SWIPE_AREA(Name, List)         \
  class Name : public parent_swipe_area { \
    GF_KIND(Name, parent_swipe_area)      \
    Name() : parent_swipe_area(List) {}   \
  };

// List rows and menu buttons ignore taps while this holds: during a drag, and
// for the tap that the drag's own release would otherwise make.
bool list_input_blocked(Game& g);
