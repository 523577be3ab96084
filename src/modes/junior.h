#pragma once
// Junior mode's board: 168 px tiles in three colours on a 5 x 5 board, with
// every behaviour of the letter tiles.

#include "wordplay/tile.h"

constexpr int junior_columns = 5, junior_rows = 5;
constexpr double junior_cell = 168;
inline double junior_x(int column) { return 204 + junior_cell * column; }
inline double junior_y(int row) { return 444 + junior_cell * row; }

class obj_letter_168x168 : public obj_letter {
  GF_KIND(obj_letter_168x168, obj_letter)
  void on_create() override;
  void on_draw(Canvas& canvas) override;
};

class cr_letter_start_168x168 : public GameObject {
  GF_KIND(cr_letter_start_168x168, GameObject)
  void on_step() override;
};

class cr_letter_new_168x168 : public GameObject {
  GF_KIND(cr_letter_new_168x168, GameObject)
  void on_create() override { mask = {-83, -83, 83, 83}; }
  void on_step() override;
};

// Makes one junior tile: with junior mode's booster chance of 0, always a
// letter of the current language.
void get_tile_junior(Game& g, double x, double y, int booster_chance);

void build_room_junior(Runtime& rt);
