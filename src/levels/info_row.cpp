/*
 * Draws a row of four figures in the endless modes: cash, cash earned, score and high score. Other
 * level types draw nothing, and without a level controller the earned cash shows as 0.
 */
#include "levels/info_row.h"

#include <string>

#include "levels/ctrl_level.h"

void draw_info_free_mode::on_draw(Canvas& canvas) {
  Game& g = game();
  if (!is_endless_mode_type(g.level_type)) return;
  auto* c = runtime().first<ctrl_level>();
  struct Column {
    double dx;
    const char* icon;
    const std::string& label;
    int64_t value;
  };
  // The offsets are 240 apart around x: with the row at 540 the columns stand at 180, 420, 660 and
  // 900.
  const Column columns[] = {
      {-360, "spr_coin_60x60", g.TXT_MONEY, g.cash},
      {-120, "spr_earned_60x60", g.TXT_CASH_EARNED, c ? c->earned : 0},
      {120, "spr_score_black_60x60", g.TXT_SCORE, g.score},
      {360, "spr_high_score_black_60x60", g.TXT_HIGH_SCORE_UPPER,
       g.level_type == LevelType::junior ? g.highscore_junior : g.highscore_freemode},
  };
  for (const Column& col : columns) {
    canvas.draw_sprite(col.icon, 1, x + col.dx, y - 60);
    canvas.set_text(g.font_orator_30, Color{64, 64, 64});
    canvas.draw_text(x + col.dx, y + 5, col.label);
    canvas.draw_text(x + col.dx, y + 55, std::to_string(col.value));
  }
}
