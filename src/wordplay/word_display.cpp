/*
 * Draws the word panel and the score popup, and passes typed text on to the board. Both objects
 * keep countdowns that their own on_draw lowers, so shaking, refusal and fading advance by one
 * with each draw. confirm_word starts a refusal through refuse, and accept_word starts a popup by
 * filling in its fields.
 */
#include "wordplay/word_display.h"

#include "ui/draw_routines.h"
#include "ui/fonts.h"
#include "wordplay/board.h"
#include "wordplay/typing.h"
#include "wordplay/word.h"

void draw_word::on_text(const std::string& utf8) {
  if (!type_letters(game(), utf8)) shake = word_shake_frames;
}

void draw_word::refuse(const std::string& word) {
  shake = word_shake_frames;
  refusal = word_refusal_frames;
  refused = word;
}

void draw_word::on_draw(Canvas& canvas) {
  Game& g = game();
  // Side to side, dying away.
  double dx = shake > 0 ? (shake % 2 == 0 ? 1 : -1) * shake * 1.5 : 0;
  // Lowered only after the offset is taken: 12 gives +18, 11 gives -16.5, and the last frame -1.5.
  if (shake > 0) --shake;
  // confirm_word leaves the refused word selected, so the two match until the player changes it.
  if (g.word != refused) refusal = 0;
  canvas.draw_sprite("spr_word_panel_840x120", 0, x + dx, y);
  // The message takes the word's place, and the return below skips the badge too.
  if (refusal > 0) {
    --refusal;
    constexpr Color refusal_red{190, 30, 40};
    canvas.set_text(g.font_orator_45, refusal_red);
    canvas.draw_text(x + dx, y + 4, g.TXT_NOT_IN_WORD_LIST);
    return;
  }
  canvas.set_text(g.font_orator_60, colors::black);
  canvas.draw_text(x + dx, y + 4, g.word);
  // While the word is of one colour, its badge promises the double score.
  if (!word_scores_double(g)) return;
  canvas.font = g.font_orator_60;
  draw_text_color_outline(canvas, x + dx + 350, y + 4, "x2", get_subcolor(word_colour(g), 1),
                          get_subcolor(word_colour(g), 1), 1, colors::black, colors::black, 1, 3, 8,
                          1, 1, 0);
}

void draw_word::describe(FieldSink& s) const {
  s.field("shake", shake);
  s.field("refusal", refusal);
  s.field("refused", refused);
}

std::string draw_word_score::caption() const {
  // accept_word stores the undoubled score: 5 letters give 500, shown as +1000 with the colour
  // bonus and as +5 in a bonus level.
  if (color_bonus == 1) return "+" + std::to_string(points * 2);
  if (game().level_type == LevelType::bonus) return "+" + std::to_string(points / 100);
  return "+" + std::to_string(points);
}

void draw_word_score::on_draw(Canvas& canvas) {
  if (animation <= 0) return;
  Game& g = game();
  // One counter drives both fade and rise: as it falls from 30 to 1, the opacity goes from 1.0 to
  // 0.13 and the text climbs from y + 30 to y + 1.
  double opacity = (animation * 3 + 10) / 100.0;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.font = display_font(g, 120);
  draw_text_color_outline(canvas, x, y + animation, caption(), colors::white, colors::white,
                          opacity, colors::black, colors::black, opacity, 4, 8, 1, 1, 0);
  canvas.font = display_font(g, 84);
  auto bonus_line = [&](int amount, int icon) {
    std::string text = "+" + std::to_string(amount);
    draw_text_color_outline(canvas, x, y + animation + 120, text, colors::white, colors::white,
                            opacity, colors::black, colors::black, opacity, 4, 8, 1, 1, 0);
    canvas.draw_sprite_ext("spr_bonus_badge", icon, x + 120, y + animation + 120, 1.25, 1.25, 0,
                           colors::white, opacity);
  };
  if (color_bonus == 1) {
    // Says why the points doubled, in the word's colour.
    canvas.font = display_font(g, 60);
    Color c = get_subcolor(color_subimg, 1);
    draw_text_color_outline(canvas, x, y + animation - 100, g.TXT_COLOR_BONUS + " x2", c, c,
                            opacity, colors::black, colors::black, opacity, 3, 8, 1, 1, 0);
    // bonus_line draws its text in whatever font is set, so the larger one is put back.
    canvas.font = display_font(g, 84);
  }
  if (time_bonus == 1) bonus_line(time, 0);
  if (move_bonus == 1) bonus_line(moves, 1);
  // The flags end with the popup, so that a later word does not show an old time or move bonus
  // again.
  if (--animation == 0) color_bonus = time_bonus = move_bonus = 0;
}

void draw_word_score::describe(FieldSink& s) const {
  s.field("animation", animation);
  s.field("points", points);
  s.field("color_bonus", color_bonus);
  s.field("color_subimg", color_subimg);
  s.field("time_bonus", time_bonus);
  s.field("time", time);
  s.field("move_bonus", move_bonus);
  s.field("moves", moves);
}
