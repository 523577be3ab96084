#pragma once
// The toast that announces an achievement; waits in ach_queue until the
// persistent controller shows it.

#include "core/tappable.h"

class obj_achievement_toast : public parent_tappable {
  GF_KIND(obj_achievement_toast, parent_tappable)
  void on_create() override {
    depth = -700;
    visible = false;
    persistent = true;
    mask = {-360, -60, 360, 60};
  }
};
