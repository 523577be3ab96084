/*
 * Draws the moves or time left and, once start_countdown has run, turns what is left into score.
 * The count-down is driven by on_draw: it lowers `animation` and calls countdown_step when that
 * reaches 0. Each step takes one unit from the controller, and the level ends when none is left.
 */
#include "levels/objective.h"

#include "core/answers.h"
#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "ui/draw_routines.h"
#include "ui/fonts.h"
#include "levels/level_table.h"

namespace {
constexpr Color dark_text{64, 64, 64};
bool counts_moves(int t) {
  return t == LevelType::moves || t == LevelType::mission || t == LevelType::glass ||
         t == LevelType::snake || t == LevelType::hybrid_moves || t == LevelType::daily;
}
bool counts_time(int t) { return is_timed_type(t); }
}  // namespace

void draw_objective::on_scene_start() {
  animation = -1;
  bonus_value = 0;
  bonus_increment = 0;
  complete = 0;
}

// Works only for types with missions, since on_draw returns before lowering `animation` for the
// others.
void draw_objective::start_countdown(int increment) {
  game().textbox = 1;
  animation = 10;
  bonus_value = 0;
  bonus_increment = increment;
  complete = 1;
}

void draw_objective::countdown_step() {
  Game& g = game();
  auto* c = runtime().first<ctrl_level>();
  if (!c) return;
  bool timed = g.level_type == LevelType::hybrid_timed;
  // A reference, so the decrement changes the controller's own counter and the number drawn falls
  // with it.
  int& left = timed ? c->playtime : c->moves;
  if (left > 0) {
    --left;
    g.score += timed ? 1000 : 1500;
    bonus_value += bonus_increment;
    // The first unit goes after 10 draws and the next ones 7 draws apart. Three moves left add
    // 4500 points.
    animation = 7;
  }
  // Also covers a count-down that starts with nothing left. The game_over test keeps a later step
  // from ending the level twice.
  if (left == 0 && c->game_over == 0)
    c->end_level((g.level_type == LevelType::glass || g.level_type == LevelType::snake)
                     ? g.TXT_LEVEL_COMPLETED_LETTERS
                     : g.TXT_MISSIONS_COMPLETED);
}

void draw_objective::on_draw(Canvas& canvas) {
  Game& g = game();
  auto* c = runtime().first<ctrl_level>();
  int t = g.level_type;
  canvas.set_text(g.font_orator_30, dark_text);
  if (c && counts_moves(t)) {
    canvas.draw_text(x, y + 5, g.TXT_MOVES);
    canvas.draw_sprite("spr_moves_60x60", 0, x, y - 60);
    canvas.draw_text(x, y + 55, std::to_string(c->moves));
  } else if (c && counts_time(t)) {
    canvas.draw_text(x, y + 5, g.TXT_TIME);
    canvas.draw_sprite("spr_time_60x60", 0, x, y - 60);
    canvas.draw_text(x, y + 55, std::to_string(c->playtime));
    if (g.time_stop > 0) {
      canvas.draw_sprite("spr_time_stop_60x60", 0, x, y - 60);
      canvas.color = colors::black;
      canvas.draw_text(x + 60, y - 60, std::to_string(g.time_stop));
    }
  }
  // Only a running count-down shows its bonus (and fades once the level is over).
  if (!type_has_missions(t) || complete != 1) return;
  if (animation >= -1) {
    // After the last unit `animation` runs from 7 down, so the opacity falls from 1 to 0.
    double opacity = c && c->game_over == 1 ? animation / 7.0 : 1.0;
    canvas.font = display_font(g, 120);
    draw_text_color_outline(canvas, 540, 480, "+" + std::to_string(bonus_value), colors::white,
                            colors::white, opacity, colors::black, colors::black, opacity, 4, 8, 1,
                            1, 0);
    --animation;
    if (animation == 0 && complete == 1) countdown_step();
  }
}

void draw_objective::describe(FieldSink& s) const {
  s.field("animation", animation);
  s.field("bonus_value", bonus_value);
  s.field("bonus_increment", bonus_increment);
  s.field("complete", complete);
}
