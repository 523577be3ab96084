#pragma once
// The 7 x 7 board: cell geometry, the tile creators above and on the board,
// the floor below it, and the tile draw that decides what a new tile holds.

#include <string>

#include "core/game_object.h"
#include "platform/gfx/color.h"
#include "ui/letter_sprite.h"

constexpr int board_columns = 7, board_rows = 7;
constexpr double cell_size = 120;
constexpr double depth_tiles = 250;
// Tiles whose centre is at or above this line have not entered the board.
constexpr double board_entry_y = 300;

inline double cell_x(int column) { return 180 + cell_size * column; }
inline double cell_y(int row) { return 420 + cell_size * row; }

// Fills its cell once, on its first frame, then goes.
class cr_letter_start : public GameObject {
  GF_KIND(cr_letter_start, GameObject)
  void on_create() override;
  void on_step() override;
};

// Above a column: makes a new tile whenever nothing covers its spot.
class cr_letter_new : public GameObject {
  GF_KIND(cr_letter_new, GameObject)
  void on_create() override;
  void on_step() override;
};

// The floor under a column.
class obj_stopper : public GameObject {
  GF_KIND(obj_stopper, GameObject)
  void on_create() override;
};

// Places the board's creators and floor into the current scene.
void create_board(Runtime& rt);

// Makes one tile at (x, y): a booster with booster_chance percent, a mystery
// box on 1 in 100 refills, else a letter of the current language.
void get_tile(Game& g, double x, double y, int booster_chance, int is_new);

// A colour's strong shade (letter flag 1) or light shade (0); outside 0-4,
// the shade of colour 0.
Color get_subcolor(int index, int letter_flag);
// The same in the palette the player chose (the colour-blind one when on).
Color get_subcolor(const Game& g, int index, int letter_flag);
