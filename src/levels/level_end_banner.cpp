/*
 * Holds the board still for level_end_banner_frames while the notice shows, then moves on to the
 * level's result. The shared textbox flag blocks input from creation until alarm 0 fires, and that
 * alarm is the only way on from here.
 */
#include "levels/level_end_banner.h"

#include "core/answers.h"
#include "core/game.h"
#include "levels/level_answers.h"
#include "ui/draw_routines.h"
#include "ui/fonts.h"

void obj_level_end_banner::on_create() {
  depth = -450;  // over the board, under any dialog
  alarm[0] = level_end_banner_frames;
  // The board takes no input while the level ends.
  game().textbox = 1;
}

void obj_level_end_banner::on_alarm(int timer) {
  if (timer != 0) return;
  Game& g = game();
  runtime().destroy(this);
  // The flag is cleared before the result step, which may open a dialog of its own. The no-power
  // mark follows with the result code, so unfinished missions still prevent it.
  g.textbox = 0;
  answer_result_first_step(g);
  mark_level_without_powers(g, AnswerCode::result);
}

void obj_level_end_banner::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 830, 1080, 1090, colors::black, 0.75, false);
  canvas.set_text(display_font(g, 84), colors::white);
  draw_text_color_outline(canvas, 540, 920, title, colors::white, colors::white, 1, colors::black,
                          colors::black, 1, 4, 8, 1, 1, 0);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 1020, text);
}

void obj_level_end_banner::describe(FieldSink& s) const {
  s.field("title", title);
  s.field("text", text);
}

void show_level_end_banner(Game& g, const std::string& title, const std::string& text) {
  auto* banner = g.rt.create<obj_level_end_banner>(540, 960);
  banner->title = title;
  banner->text = text;
}
