#pragma once
// A bingo-word record: one open bingo word of one language, held in
// bingo_list[lang]. It lives for the whole run, whatever the scene.

#include <string>

#include "core/game_object.h"

class obj_collectible : public GameObject {
  GF_KIND(obj_collectible, GameObject)
  std::string word;  // in capitals
  int pos = 0;       // its index in bingo_list[lang]
  int lang = 0;      // 0 English, 1 Norwegian

  void on_create() override {
    persistent = true;
    visible = false;
  }
  void describe(FieldSink& s) const override {
    GameObject::describe(s);
    s.field("word", word);
    s.field("pos", pos);
    s.field("lang", lang);
  }
};
