#pragma once
// The panel that shows what the bonus level earned: prize boxes for the
// score track's milestones (and one of each colour for a full clear).
// Closing it leads to mode select.

#include <array>

#include "core/textbox.h"

class obj_all_or_nothing_reward : public parent_modal {
  GF_KIND(obj_all_or_nothing_reward, parent_modal)
  std::array<int, 5> prizes{};
  int randomprizes = 0;
  int differentprizes = 0;
  void on_create() override;
  void on_destroy() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};
