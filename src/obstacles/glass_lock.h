#pragma once
// A lock on a glass cell: it hides the tile there behind a blank face in its
// colour until a key of that colour opens it.

#include "core/tappable.h"

// Locks stand above the tiles (250) and take the presses meant for them.
constexpr double depth_locks = -200;
constexpr int lock_open_timer = 0;
constexpr int lock_open_frames = 15;

class obj_lock : public parent_tappable {
  GF_KIND(obj_lock, parent_tappable)
  bool focusable() const override { return false; }
  int letter_color = 0;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

  bool opening() const { return alarm[lock_open_timer] > 0; }
};
