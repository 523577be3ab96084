#pragma once
// The panel that shows what the bonus level earned; closing it leads to mode
// select.

#include "core/textbox.h"

class obj_all_or_nothing_reward : public parent_modal {
  GF_KIND(obj_all_or_nothing_reward, parent_modal)
  void on_create() override { depth = -450; }
  void on_destroy() override;
  void on_draw(Canvas& canvas) override;
};
