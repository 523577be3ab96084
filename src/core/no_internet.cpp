/*
 * Draws the offline panel and runs its small dialog. The panel holds the stage and texts, while
 * the buttons drive it: the quit button asks the question and gives way to No and Yes, No restores
 * the waiting stage and the quit button, and Yes closes the dialog and goes to the menu. The
 * buttons look the panel up at each tap instead of keeping a pointer to it.
 */
#include "core/no_internet.h"

#include "core/scene_names.h"
#include "core/sound.h"

namespace {
constexpr int dot_frames = 15;

template <class T>
void destroy_all(Runtime& rt) {
  for (auto* i : rt.all<T>()) rt.destroy(i);
}
}  // namespace

void obj_no_internet::on_create() {
  depth = -400;
  wait();
  runtime().create<obj_button_quit_to_menu>(540, 1050);
  alarm[0] = dot_frames;
}

void obj_no_internet::wait() {
  stage = 0;
  msg_question = game().TXT_NO_INTERNET;
  msg_text = game().TXT_NO_INTERNET_WAIT;
}

void obj_no_internet::ask_quit() {
  stage = 1;
  msg_question = game().TXT_QUESTION_QUIT;
  msg_text = game().TXT_DESC_QUIT;
}

// The count runs 0, 1, 2, 3 and back to 0, a full round of 4 x 15 = 60 frames. The alarm is set
// again each time to keep it going, also in stage 1, where the dots are merely not drawn.
void obj_no_internet::on_alarm(int timer) {
  if (timer != 0) return;
  dots = (dots + 1) % 4;
  dotstring.assign(dots, '.');
  alarm[0] = dot_frames;
}

void obj_no_internet::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, 540, 960, 1, 1, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 840, msg_question);
  // Only the font changes here, so the colour and alignment from set_text still hold. It must come
  // before text_width below, which has to measure msg_text in this smaller font.
  canvas.font = g.font_arial_30;
  canvas.draw_text(540, 915, msg_text);
  // The dots follow the centred text without moving it.
  if (stage == 0 && !dotstring.empty()) {
    canvas.halign = HAlign::left;
    // Half the text's width right of the centre is where the text ends: a width of 400 starts the
    // dots at 540 + 200 = 740.
    canvas.draw_text(540 + canvas.text_width(msg_text) / 2, 915, dotstring);
  }
}

void obj_no_internet::describe(FieldSink& s) const {
  parent_covering_panel::describe(s);
  s.field("msg_question", msg_question);
  s.field("msg_text", msg_text);
  s.field("stage", stage);
  s.field("dots", dots);
  s.field("dotstring", dotstring);
}

std::string obj_button_quit_to_menu::label() const { return game().TXT_QUIT_LOWER; }
void obj_button_quit_to_menu::on_user_event(int event) {
  if (event != tap_event) return;
  Game& g = game();
  play_sound(g, "sound_button_menu");
  if (auto* panel = runtime().first<obj_no_internet>()) panel->ask_quit();
  runtime().create<obj_button_quit_to_menu_no>(300, 1050);
  runtime().create<obj_button_quit_to_menu_yes>(780, 1050);
  runtime().destroy(this);
}

std::string obj_button_quit_to_menu_no::label() const { return game().TXT_NO; }
void obj_button_quit_to_menu_no::on_user_event(int event) {
  if (event != tap_event) return;
  if (auto* panel = runtime().first<obj_no_internet>()) panel->wait();
  runtime().create<obj_button_quit_to_menu>(540, 1050);
  destroy_all<obj_button_quit_to_menu_yes>(runtime());
  // The tapped button is itself among these, so its own removal is kept for last.
  destroy_all<obj_button_quit_to_menu_no>(runtime());
}

std::string obj_button_quit_to_menu_yes::label() const { return game().TXT_YES; }
void obj_button_quit_to_menu_yes::on_user_event(int event) {
  if (event != tap_event) return;
  Game& g = game();
  play_sound(g, "sound_confirmation_negative");
  textbox_close(g);
  g.rt.goto_scene(room::menu);
  // This flag is game-wide and not part of the panel, so it is cleared explicitly as the level is
  // left.
  g.pause_no_internet = 0;
}
