#pragma once
// The play scene's backdrop: the theme's full-screen background behind the
// board, and the panel above the board that hides the tiles waiting to fall
// in (they stand above row 0 until their column has room).

#include "core/game_object.h"

class obj_background : public GameObject {
  GF_KIND(obj_background, GameObject)
  void on_create() override { depth = 1000; }
  void on_draw(Canvas& canvas) override;
};

class obj_board_cover : public GameObject {
  GF_KIND(obj_board_cover, GameObject)
  void on_create() override { depth = 220; }
  void on_draw(Canvas& canvas) override;
};

// The board's frame with its 49 cell wells, behind the tiles.
class obj_board_frame : public GameObject {
  GF_KIND(obj_board_frame, GameObject)
  void on_create() override { depth = 300; }
  void on_draw(Canvas& canvas) override { canvas.draw_sprite("spr_board_frame", 0, 540, 780); }
};
