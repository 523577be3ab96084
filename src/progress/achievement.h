#pragma once
// An achievement record: one of the sixteen made at start-up, living for the
// whole run. Only `ach` is saved; `count` is recomputed at every start.

#include "core/game_object.h"

constexpr int max_achievement_kinds = 16;

class obj_achievement : public GameObject {
  GF_KIND(obj_achievement, GameObject)
  int pos = 0;    // 0-15: its place in the grid and its save key
  int ach = -1;   // stars earned; -1 while locked
  int count = 0;  // the followed statistic, shown up to the last threshold

  void on_create() override { persistent = true; }
  void describe(FieldSink& s) const override {
    GameObject::describe(s);
    s.field("pos", pos);
    s.field("ach", ach);
    s.field("count", count);
  }
};
