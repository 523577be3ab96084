/*
 * Draws the level number and trophy points, and turns taps on the small buttons into dialogs or
 * tutorials. A button acts only while no dialog and no power menu is open, which keeps one
 * question from opening over another. The quit and delete buttons set the answer code before they
 * open their dialog; the deed itself is left to the handler of that answer.
 */
#include "levels/level_hud.h"

#include "core/answers.h"
#include "core/scene_names.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "levels/level_review.h"
#include "ui/theme_button.h"
#include "core/tutorial_requests.h"

namespace {
constexpr Color dark_text{64, 64, 64};
constexpr Color mid_grey{128, 128, 128};

void hud_text(Game& g, Canvas& canvas) { canvas.set_text(g.font_orator_30, dark_text); }
bool idle(Game& g) { return g.textbox == 0 && g.power_menu == 0; }
}  // namespace

void draw_level::on_draw(Canvas& canvas) {
  Game& g = game();
  // Extra modes have no level number to show.
  if (is_extra_mode_type(g.level_type)) return;
  canvas.draw_sprite("spr_level_60x60", 0, x, y - 60);
  hud_text(g, canvas);
  canvas.draw_text(x, y + 5, g.TXT_LEVEL_UPPER);
  canvas.draw_text(x, y + 55, std::to_string(g.current_level));
}

void obj_draw_trophy_points::on_draw(Canvas& canvas) {
  Game& g = game();
  std::string text = std::to_string(g.trophy_points) + " ";
  canvas.set_text(g.font_arial_45, colors::black);
  canvas.draw_text(x + 33, y, text);
  // The icon's place depends on the text's width, so it moves left as the number grows: a width of
  // 60 puts it at x - 42.
  canvas.draw_sprite("spr_trophy_black_60x60", 0, x - 12 - canvas.text_width(text) / 2, y);
}

void obj_button_quit::on_create() {
  depth = 150;
  mask = {-60, -60, 60, 60};
}

// Tap and back key share one path, so both respect the idle check and ask the same question.
void obj_button_quit::on_tap(double, double) { on_back(); }

void obj_button_quit::on_back() {
  Game& g = game();
  if (!idle(g)) return;
  play_sound(g, "sound_button_menu");
  g.text_button = 1;
  g.text_answer = AnswerCode::plain;
  // The question's wording depends on the mode, but the answer code stays plain for all of them;
  // answer_quit_level later branches on the level type.
  if (g.level_type == LevelType::bonus)
    textbox_open(g, g.TXT_QUESTION_QUIT, textbox_yes_no, g.TXT_DESC_QUIT_ALL_OR_NOTHING,
                 ReturnAnswers::no);
  else if (is_endless_mode_type(g.level_type)) {
    textbox_open(g, g.TXT_QUESTION_QUIT_FREE_MODE, textbox_yes_no, g.TXT_DESC_QUIT_FREE_MODE,
                 ReturnAnswers::no);
    // The end of a free or junior game: its review before it goes.
    offer_level_review(g);
  } else
    textbox_open(g, g.TXT_QUESTION_QUIT, textbox_yes_no, g.TXT_DESC_QUIT, ReturnAnswers::no);
}

void obj_button_quit::on_draw(Canvas& canvas) {
  draw_theme_button(game(), canvas, x, y, "spr_icon_button_quit_90x90", 0, colors::white, 1);
}

void obj_button_help::on_create() {
  depth = 150;
  mask = {-60, -60, 60, 60};
}

void obj_button_help::on_tap(double, double) {
  Game& g = game();
  if (!idle(g)) return;
  play_sound(g, "sound_button_menu");
  replay_level_tutorials(g, g.current_level);
}

void continue_level_tutorials(Game& g, const TutorialSeen& seen) {
  // A tutorial closed outside the level scene, or an event that does not report closing, must not
  // bring up level panels.
  if (!seen.closed || g.rt.scene() != room::level) return;
  if (auto* ctrl = g.rt.first<ctrl_level>()) ctrl->show_tutorial_or_missions();
}

void obj_button_help::on_draw(Canvas& canvas) {
  draw_theme_button(game(), canvas, x, y, "spr_icon_button_help_90x90", 0, colors::white, 1);
}

void obj_button_delete_highscore::on_create() {
  depth = 150;
  mask = {-60, -60, 60, 60};
}

void obj_button_delete_highscore::on_scene_start() {
  int t = game().level_type;
  visible = is_endless_mode_type(t);
  // Only a starting value, since on_step works it out again from the scores.
  active = visible ? 1 : 0;
}

void obj_button_delete_highscore::on_step() {
  Game& g = game();
  int64_t best = g.level_type == LevelType::junior ? g.highscore_junior : g.highscore_freemode;
  // Deleting is possible only before the first points of a game: a best of 900 with a score of 0
  // gives 1, and a score of 10 turns it to 0.
  active = best != 0 && g.score == 0 ? 1 : 0;
}

void obj_button_delete_highscore::on_tap(double, double) {
  Game& g = game();
  // Visibility is tested separately because on_step can set active in modes where the button is
  // hidden.
  if (!visible || !idle(g)) return;
  if (active == 0) {
    play_sound(g, "sound_button_scroll_stop_b");
    return;
  }
  play_sound(g, "sound_button_menu");
  g.text_answer = AnswerCode::delete_mode_high_score;
  g.text_button = 2;
  textbox_open(g, g.TXT_DELETE_SCORE, textbox_yes_no, g.TXT_DESC_DELETE_SCORE, ReturnAnswers::no);
}

void obj_button_delete_highscore::on_draw(Canvas& canvas) {
  if (active == 1)
    draw_theme_button(game(), canvas, x, y, "spr_icon_button_delete_score_90x90", 0, colors::white,
                      1);
  else
    draw_theme_button(game(), canvas, x, y, "spr_icon_button_delete_score_90x90", 0, mid_grey, 0.5);
}

void obj_button_delete_highscore::describe(FieldSink& s) const { s.field("active", active); }
