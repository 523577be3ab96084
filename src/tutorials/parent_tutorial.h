#pragma once
// The frame every tutorial scene shares: a picture book over the current
// screen, turned with its next and back buttons. The pages themselves are
// drawn by draw_tutorial_page (tutorials/tutorial_pages.h).

#include "core/textbox.h"

class parent_tutorial : public parent_covering_panel {
  GF_KIND(parent_tutorial, parent_covering_panel)
  int tutorial = 0;  // its number, 0-20
  int page = 1;      // the page shown, from 1
  int pages = 1;     // its page count
  // The time and snake scenes' animation counter (time: 60 down to 57;
  // snakes: 0 up to 71); unused by the others.
  int counter = 0;
  InstanceId next_button = no_instance;
  InstanceId back_button = no_instance;

  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;
  void describe(FieldSink& sink) const override;
};
