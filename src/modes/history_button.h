#pragma once
// The button on mode select that opens the daily puzzle's history panel.

#include "core/tappable.h"

class obj_button_daily_history : public parent_tappable {
  GF_KIND(obj_button_daily_history, parent_tappable)
  void on_create() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
};
