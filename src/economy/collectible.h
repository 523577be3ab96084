#pragma once
// A bingo-word record: one open bingo word of one language, held in
// bingo_list[lang]. It lives for the whole run, whatever the scene; the
// collection screen shows the current language's records as its rows.

#include <array>
#include <string>

#include "core/game_object.h"

// The record's user event that recomputes `ready` from the inventory.
constexpr int bingo_recheck_event = 2;

class obj_collectible : public GameObject {
  GF_KIND(obj_collectible, GameObject)
  std::string word;  // in capitals
  int pos = 0;       // its index in bingo_list[lang]
  int lang = 0;      // 0 English, 1 Norwegian
  // Per colour, the share of the word that colour's stock covers.
  std::array<double, 5> ready{};

  void on_create() override {
    persistent = true;
    visible = false;
  }
  void on_scene_start() override;
  void on_scene_end() override;
  void on_end_step() override;
  void on_user_event(int event) override;
  void on_destroy() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& s) const override;
};
