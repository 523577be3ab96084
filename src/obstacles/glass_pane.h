#pragma once
// A glass pane over one board cell, and the shards a broken pane leaves.

#include "core/game_object.h"

// Panes lie over the tiles (250).
constexpr double depth_glass = 200;

class obj_glass : public GameObject {
  GF_KIND(obj_glass, GameObject)
  void on_create() override;
  // Destroying a pane is breaking it: the glass mission counts it.
  void on_destroy() override;
  void on_draw(Canvas& canvas) override;
};

class obj_glass_animated : public GameObject {
  GF_KIND(obj_glass_animated, GameObject)
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
};

// The glass look of a cell: a faint pane and its dark frame.
void draw_glass_look(Canvas& canvas, double x, double y);
