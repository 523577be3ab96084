#include "game/answers.h"

#include "core/answers.h"
#include "core/scene_names.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "economy/bingo.h"
#include "economy/shop.h"
#include "levels/level_answers.h"
#include "localisation/dictionary_download.h"
#include "menus/menu_buttons.h"

namespace {
void menu_sound(Game& g) { play_sound(g, "sound_button_menu"); }
}  // namespace

// Each row: the button, the code of text_answer, the scene, what it does.
void wire_answers(Game& g) {
  AnswerTable& t = g.answers;
  using enum Answer;

  // The level dialog, and quitting a level or a mode.
  t.on(yes, AnswerCode::plain, room::select, answer_start_level);
  t.on(yes, AnswerCode::plain, room::mode, answer_start_level);
  t.on(no, any_answer_code, room::select, answer_decline_bonus_level);
  t.on(yes, AnswerCode::plain, room::level, answer_quit_level);
  t.on(yes, AnswerCode::plain, room::junior, answer_quit_level);
  t.on(yes, AnswerCode::delete_mode_high_score, any_scene, answer_keep_mode_high_score);

  // The end of a level: result, trophy, high score, back to level select.
  t.on(ok, AnswerCode::result, any_scene, answer_result_first_step);
  t.on(ok, AnswerCode::new_best_medal, any_scene, answer_result_trophy);
  t.on(ok, AnswerCode::medal_not_better, any_scene, answer_result_high_score);
  t.on(ok, AnswerCode::leave_level, any_scene, answer_result_leave);
  t.after(ok, mark_level_without_powers);
  t.on(close, any_answer_code, room::level, answer_close_in_level);

  // A ticket earned on level select: its three messages.
  t.on(ok, AnswerCode::first_ticket, any_scene, answer_ticket_second_page);
  t.on(ok, AnswerCode::ticket_next_points, any_scene, answer_ticket_next_points);
  t.on(ok, AnswerCode::ticket_done, any_scene, answer_ticket_done);

  // The main menu's exit, and deleting the data in two steps.
  t.on(yes, AnswerCode::plain, room::menu, answer_exit_game);
  t.on(yes, AnswerCode::plain, room::settings, answer_delete_warning);
  t.on(yes, AnswerCode::delete_for_sure, room::settings, answer_delete_data);

  // The collection's bingo words, the shop's help, the dictionary download.
  t.on(yes, AnswerCode::plain, room::collection, confirm_bingo_word);
  t.on(yes, AnswerCode::refresh_bingo_word, room::collection, refresh_bingo_word);
  t.after(ok, return_from_shop_help);
  t.on(no, AnswerCode::cancel_download, any_scene, cancel_dictionary_download);

  // Any other panel closed off the play scene.
  t.on(close, any_answer_code, any_scene, menu_sound);
}
