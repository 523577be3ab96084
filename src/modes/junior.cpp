/*
 * Builds the junior board and keeps it stocked with tiles. Each cell starts with a one-shot
 * starter that makes a tile and removes itself, while a spawner above each column stays and makes
 * another whenever its place is free. Both go through get_tile_junior, which picks the letter by
 * the game's language.
 */
#include "modes/junior.h"

#include "levels/ctrl_level.h"
#include "levels/level_backdrop.h"
#include "levels/level_hud.h"
#include "levels/info_row.h"
#include "wordplay/board.h"
#include "wordplay/drag_spell.h"
#include "wordplay/letters.h"
#include "wordplay/word_buttons.h"
#include "wordplay/word_display.h"

// The base setup runs first so that the size, speed and colour set here are the ones that last.
void obj_letter_168x168::on_create() {
  obj_letter::on_create();
  mask = {-84, -84, 84, 84};
  fall_speed = 56;
  fall_distance = 168;
  letter_color = static_cast<int>(game().plat.random.irandom_range(1, 3));
}

// The face is drawn even while the board is hidden; just the letter is held back.
void obj_letter_168x168::on_draw(Canvas& canvas) {
  update_shading();
  draw_face(canvas, "spr_letter_168x168");
  if (!board_hidden(game()))
    canvas.draw_sprite("spr_letters_168x168", get_letter_subimg(letter), x + x_offset, y);
}

void get_tile_junior(Game& g, double x, double y, int booster_chance) {
  auto* tile = g.rt.create<obj_letter_168x168>(x, y);
  tile->letter = g.language == 1 ? get_letter_NO(g.plat.random) : get_letter_EN(g.plat.random);
}

void cr_letter_start_168x168::on_step() {
  get_tile_junior(game(), x, y, 0);
  runtime().destroy(this);
}

void cr_letter_new_168x168::on_step() {
  Game& g = game();
  // The spawner's mask reaches 83 px and a tile's 84, so a tile one full cell (168 px) below no
  // longer touches it and the next can come.
  if (g.level_type == LevelType::bonus || runtime().collides(*this, 0, 0, parent_letter::kind_info))
    return;
  get_tile_junior(g, x, y, 0);
}

void build_room_junior(Runtime& rt) {
  rt.create<ctrl_level>(0, 0);
  rt.create<obj_background>(0, 0);
  rt.create<obj_board_cover>(0, 0);
  for (int c = 0; c < junior_columns; ++c) {
    for (int r = 0; r < junior_rows; ++r)
      rt.create<cr_letter_start_168x168>(junior_x(c), junior_y(r));
    // Row -1 is y 276, one cell above the top row.
    rt.create<cr_letter_new_168x168>(junior_x(c), junior_y(-1));
    rt.create<obj_stopper>(junior_x(c), junior_y(junior_rows));
  }
  rt.create<draw_info_free_mode>(540, 200);
  rt.create<draw_word>(540, 1300);
  rt.create<obj_drag_spell>(0, 0);
  rt.create<draw_word_score>(540, 700);
  rt.create<obj_button_clear>(300, 1440);
  rt.create<obj_button_confirm>(780, 1440);
  rt.create<obj_button_quit>(120, 1800);
  rt.create<obj_button_delete_highscore>(300, 1800);
}
