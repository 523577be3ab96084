/*
 * Runs the exit button, the settings rows and the answers to their questions. A question is put by
 * setting text_button and text_answer and then opening a text box; the answer functions take over
 * on a yes. Deleting data passes through two such questions, while the sound and colour-blind rows
 * flip their setting and save at once.
 */
#include "menus/menu_buttons.h"

#include "core/answers.h"
#include "core/scene_names.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "menus/main_menu_buttons.h"
#include "persistence/delete_data.h"
#include "persistence/save.h"

void obj_button_exit::on_create() {
  depth = 100;  // on the menu's frame
  mask = {-180, -50, 180, 50};
}

void obj_button_exit::on_scene_start() { button_title = game().TXT_EXIT; }

void obj_button_exit::ask() {
  Game& g = game();
  play_sound(g, "sound_button_menu");
  g.text_button = 1;
  g.text_answer = AnswerCode::plain;
  textbox_open(g, g.TXT_EXIT_PROMPT, textbox_yes_no, "");
}

void obj_button_exit::on_user_event(int event) {
  if (event == tap_event && !menu_input_blocked(game())) ask();
}

void obj_button_exit::on_back() {
  // With a text box already open the back key does nothing here, so the question cannot open on
  // top of another.
  if (game().textbox == 0) ask();
}

void obj_button_exit::on_draw(Canvas& canvas) {
  draw_small_button(game(), canvas, x, y, "spr_icon_exit_60x60", button_title);
}

void obj_button_exit::describe(FieldSink& s) const { s.field("button_title", button_title); }

void parent_button_settings::on_create() {
  depth = 200;
  mask = {-360, -60, 360, 60};
}

void parent_button_settings::on_step() {
  button_title = caption();
  double scroll = 0;
  if (auto* c = runtime().first<ctrl_settings>()) scroll = c->current_scroll;
  // Row 3 stands at y 1500 while the scroll is 0; without a ctrl_settings the scroll counts as 0.
  y = 780 + 240.0 * pos - scroll;
}

void parent_button_settings::on_draw(Canvas& canvas) {
  // The icons lie in pairs and this draws the first of a pair: language (1) takes image 2, data
  // (2) image 4. The sound and colour-blind rows draw for themselves, to show the second image
  // when off.
  draw_menu_button(game(), canvas, x, y, button_title, "spr_settings_icons", icon() * 2, -300);
}

void parent_button_settings::describe(FieldSink& s) const {
  s.field("pos", pos);
  s.field("button_title", button_title);
}

std::string obj_button_sound::caption() const {
  return game().sound == 1 ? game().TXT_SOUND_ON : game().TXT_SOUND_OFF;
}

void obj_button_sound::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  // Flipped before the sound is played, so play_sound already finds the new setting; any value but
  // 1 counts as off and turns to 1.
  g.sound = g.sound == 1 ? 0 : 1;
  play_sound(g, "sound_confirmation_positive");
  secure_save(g);
}

void obj_button_sound::on_draw(Canvas& canvas) {
  draw_menu_button(game(), canvas, x, y, button_title, "spr_settings_icons",
                   game().sound == 1 ? 0 : 1, -240);
}

std::string obj_button_colour_blind::caption() const {
  return game().colour_blind == 1 ? game().TXT_COLOUR_BLIND_ON : game().TXT_COLOUR_BLIND_OFF;
}

void obj_button_colour_blind::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  g.colour_blind = g.colour_blind == 1 ? 0 : 1;
  play_sound(g, "sound_button_menu");
  secure_save(g);
}

void obj_button_colour_blind::on_draw(Canvas& canvas) {
  draw_menu_button(game(), canvas, x, y, button_title, "spr_settings_icons",
                   game().colour_blind == 1 ? 6 : 7, -240);
}

void obj_button_language::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  play_sound(g, "sound_button_menu");
  runtime().goto_scene(room::language);
}

void obj_button_data::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  play_sound(g, "sound_button_menu");
  // Marks the first question: answer_delete_warning goes on only when it finds 1 here.
  g.text_button = 1;
  g.text_answer = AnswerCode::plain;
  textbox_open(g, g.TXT_QUESTION_DELETE, textbox_yes_no, g.TXT_DESC_DELETE, ReturnAnswers::no);
}

void answer_exit_game(Game& g) { g.rt.end_game(); }

void answer_delete_warning(Game& g) {
  if (g.text_button != 1) return;
  play_sound(g, "sound_warning");
  g.text_button = 2;
  // A code of its own tells this second question from the first, which was asked under the plain
  // one.
  g.text_answer = AnswerCode::delete_for_sure;
  textbox_open(g, g.TXT_WARNING, textbox_yes_no, g.TXT_WARNING_DELETE, ReturnAnswers::no);
}

void answer_delete_data(Game& g) {
  play_sound(g, "sound_confirmation_positive");
  // Back to plain before the closing message opens, so that delete_for_sure does not outlast its
  // question.
  g.text_answer = AnswerCode::plain;
  delete_data(g);
  g.text_button = 0;
  textbox_open(g, g.TXT_DONE, textbox_ok, g.TXT_DONE_DELETE);
}
