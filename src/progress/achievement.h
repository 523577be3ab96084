#pragma once
// An achievement record: one of the sixteen made at start-up, living for the
// whole run. Only `ach` is saved; `count` is recomputed at every start. The
// records are the cells of the achievements grid while that screen is shown.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/tappable.h"

constexpr int max_achievement_kinds = 16;

class obj_achievement : public parent_tappable {
  GF_KIND(obj_achievement, parent_tappable)
  int pos = 0;                    // 0-15: its place in the grid and its save key
  std::string identifier;         // the statistic it follows ("WORDS", "BINGO"...)
  std::string picture;            // its image in the grid and on its toasts
  std::array<int64_t, 4> tier{};  // star thresholds; tier[0] equals tier[1]
  int64_t count = 0;              // the followed statistic, shown up to tier[3]
  int ach = -1;                   // stars earned; -1 while locked

  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& s) const override;

  // The number the dialog shows after the slash: the next star's threshold,
  // or the last one once every star is earned (a stray saved value is held
  // to the table).
  int64_t goal() const { return tier[std::clamp(ach + 1, 0, 3)]; }
};
