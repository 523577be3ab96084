#pragma once
// A reward record: one unopened box in rewards_list. It lives for the whole
// run, whatever the scene.

#include "core/game_object.h"

class obj_reward : public GameObject {
  GF_KIND(obj_reward, GameObject)
  int type = 0;  // 0 prize box, 1 mystery box, 2 daily bonus, 3 bingo box
  int tier = 0;  // 0-4; 0 where the type has no tiers
  int pos = 0;   // its index in rewards_list

  void on_create() override { persistent = true; }
  void describe(FieldSink& s) const override {
    GameObject::describe(s);
    s.field("type", type);
    s.field("tier", tier);
    s.field("pos", pos);
  }
};
