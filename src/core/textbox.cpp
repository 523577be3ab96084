/*
 * Opens, draws and closes the modal dialog, and turns taps, Return and the back key on its buttons
 * into answers. Opening raises flags in the game's shared state and creates the box with its
 * buttons as separate instances; closing clears the flags and destroys them together. The buttons
 * take their labels from text_button, so callers set that state themselves. The box also pays out
 * a level's earned cash when it is created, so creating one is more than a display step.
 */
#include "core/textbox.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/answers.h"
#include "core/sound.h"

namespace {
constexpr double dialog_panel_height = 380;  // spr_textbox_rounded
}  // namespace

void textbox_open(Game& g, const std::string& title, int kind, const std::string& text,
                  ReturnAnswers on_return) {
  trace_call(g, "textbox_open");
  g.textbox = 1;
  g.pause_score_animation = 1;
  // The row's fields are filled in only after create returns, so on_create works from the game's
  // state and cannot rely on the title, text or kind.
  auto* box = g.rt.create<obj_textbox>(540, 960, depth_dialog);
  box->msg_question = title;
  box->msg_type = kind;
  box->msg_text = text;
  box->on_return = on_return;
  const double buttons_y = 960 + dialog_buttons_dy;
  if (kind == textbox_ok) {
    g.rt.create<obj_button_answer_ok>(540, buttons_y);
  } else if (kind == textbox_yes_no) {
    g.rt.create<obj_button_answer_yes>(780, buttons_y);
    g.rt.create<obj_button_answer_no>(300, buttons_y);
  }
  // A progress dialog's bar and cancel button are its opener's to add.
}

void show_start_up_notice(Game& g) {
  // An empty title means there is no notice. Clearing the notice after opening keeps a second call
  // from showing it again.
  if (g.start_up_notice.title.empty()) return;
  g.text_answer = AnswerCode::information;
  textbox_open(g, g.start_up_notice.title, textbox_ok, g.start_up_notice.text);
  g.start_up_notice = {};
}

void textbox_close(Game& g) {
  trace_call(g, "textbox_close");
  g.textbox = 0;
  g.pause_score_animation = 0;
  g.level_check = 0;
  g.pause_tutorial = 0;
  // Before the panels go: a closing tutorial may open the next one.
  for (auto* box : g.rt.all<obj_textbox>()) g.rt.destroy(box);
  // The answer buttons derive from parent_modal, so this loop removes them too; obj_textbox does
  // not, which is why it has a loop of its own.
  for (auto* panel : g.rt.all<parent_modal>()) g.rt.destroy(panel);
}

bool return_answers_no(Game& g) {
  // With no box open the result is false, so Return then counts as yes.
  auto* box = g.rt.first<obj_textbox>();
  return box && box->on_return == ReturnAnswers::no;
}

int message_in_level(Game& g) {
  // Untimed levels have no clock to hold, so an open dialog still gives 0 there.
  if (!is_timed_type(g.level_type)) return 0;
  if (g.rt.count<obj_textbox>() > 0) return 1;
  if (g.rt.count<parent_covering_panel>() > 0) return 1;
  return 0;
}

void textbox_add_row(Game& g) {
  auto boxes = g.rt.all<obj_textbox>();
  if (!boxes.empty()) boxes.back()->rows = 2;
}

void obj_textbox::on_create() {
  depth = depth_dialog;
  Game& g = game();
  view_mode = 0;
  // Only a level's start dialog shows the level's high score by turns; any
  // other message of level select (a ticket's pages) keeps to its text.
  // The daily puzzle keeps no high score.
  if (g.level_check == 1 && g.level_select != 0 && g.level_select != bonus_level &&
      g.level_select != daily_level)
    alarm[0] = 60;
  // The payout is a tenth of the score in whole numbers, so 1234 points give 123, and the total
  // stops at max_cash. Clearing the flag here keeps the next dialog from paying the same score
  // again; show_cash remembers it for drawing.
  if (g.show_earned_cash == 1) {
    g.cash = std::min(g.cash + g.score / 10, g.max_cash);
    g.show_earned_cash = 0;
    show_cash = 1;
  }
  // The high score is copied once, so a later change of level_select does not alter an open
  // dialog. The range test comes first because the list holds entries for levels up to 50 only,
  // and the modes use negative numbers.
  if (is_numbered_level(g.level_select))
    current_highscore = g.level_highscore[g.level_select];
  else if (g.level_select == -2)
    current_highscore = g.highscore_freemode;
  else if (g.level_select == -3)
    current_highscore = g.highscore_junior;
  else
    current_highscore = 0;
}

// Swaps text and high score, then sets the alarm again; without that the view would change only
// once.
void obj_textbox::on_alarm(int timer) {
  if (timer != 0) return;
  view_mode = 1 - view_mode;
  alarm[0] = 60;
}

void obj_textbox::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  // The panel grows downwards only, so the title and text keep their place.
  const double growth = rows > 1 ? dialog_second_row_growth : 0;
  // The sprite is stretched about its centre, so the centre moves down by half the growth. With
  // two rows, 380 becomes 500 and the centre 1020, which leaves the top edge at 770, where it is
  // with one row.
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, 540, 960 + growth / 2, 1,
                         (dialog_panel_height + growth) / dialog_panel_height, 0, colors::white,
                         0.8);
  if (auto* picture = runtime().first<parent_dialog_picture>()) picture->draw_in_dialog(canvas);
  // The numbered-level test must stay ahead of the list lookup, since level_select also takes
  // values that are no valid index.
  if (runtime().scene() == room::select && g.level_check == 1 &&
      is_numbered_level(g.level_select) && g.level_no_power[g.level_select] == 1)
    canvas.draw_sprite("spr_no_power_60x60", 2, 780, 840);
  canvas.color = colors::white;
  canvas.alpha = 1;
  canvas.halign = HAlign::center;
  canvas.valign = VAlign::middle;
  canvas.font = g.font_arial_45;
  canvas.draw_text(540, 840, msg_question);
  canvas.font = g.font_arial_30;
  if (view_mode == 0) {
    canvas.draw_text_ext(540, 915, msg_text, -1, 640);
  } else {
    canvas.draw_sprite("spr_high_score_60x60", 0, 300, 915);
    canvas.halign = HAlign::left;
    canvas.draw_text(360, 915, g.TXT_HIGH_SCORE + " " + std::to_string(current_highscore));
    canvas.halign = HAlign::center;
  }
  if (show_cash == 1) {
    // Beside the title, clear of the rows of buttons below.
    const std::string cash = "+ " + std::to_string(g.score / 10);
    canvas.halign = HAlign::right;
    canvas.draw_text(x + 450, 840, cash);
    canvas.halign = HAlign::center;
    canvas.draw_sprite("spr_earned_60x60", 0, x + 450 - canvas.text_width(cash) - 40, 840);
  }
}

void obj_textbox::describe(FieldSink& s) const {
  s.field("msg_question", msg_question);
  s.field("msg_type", msg_type);
  s.field("msg_text", msg_text);
  s.field("view_mode", view_mode);
  s.field("show_cash", show_cash);
  s.field("current_highscore", current_highscore);
}

void parent_answer_button::on_create() {
  // Lower than the box's -400, so the buttons lie in front of the panel.
  depth = -500;
  mask = {-170, -50, 170, 50};
  button_title = label();
}

// Taking the label afresh each step lets a button follow text_button, or a caption, set after it
// was created.
void parent_answer_button::on_step() { button_title = label(); }

void draw_dialog_button(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                        bool highlighted) {
  canvas.draw_sprite("spr_textbox_button", highlighted ? 1 : 0, x, y);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, y, title);
}

void parent_answer_button::on_draw(Canvas& canvas) {
  draw_dialog_button(game(), canvas, x, y, button_title, highlighted());
}

void parent_answer_button::describe(FieldSink& s) const { s.field("button_title", button_title); }

void obj_button_answer_ok::on_create() {
  parent_answer_button::on_create();
  // Set after the base on_create, which would otherwise put it back to -500; the lower value ranks
  // OK ahead of the other answer buttons for the back key.
  depth = -600;
}

std::string obj_button_answer_ok::label() const {
  Game& g = game();
  switch (g.text_button) {
    case 1:
      return g.TXT_NEXT;
    case 2:
      return g.TXT_CLOSE;
    case 3:
      return g.TXT_BACK_LOWER;
    default:
      return g.TXT_OK;
  }
}
bool obj_button_answer_ok::highlighted() const { return button_title == game().TXT_OK; }
void obj_button_answer_ok::on_user_event(int event) {
  if (event == tap_event) answer_ok(game());
}
// A dialog with one answer closes with it.
void obj_button_answer_ok::on_back() { answer_ok(game()); }
bool obj_button_answer_ok::on_key(const KeyPress& press) {
  if (!press.is_return()) return false;
  answer_ok(game());
  return true;
}

std::string obj_button_answer_yes::label() const {
  Game& g = game();
  switch (g.text_button) {
    case 1:
      return g.TXT_YES;
    case 2:
      return g.TXT_DELETE;
    default:
      return g.TXT_PLAY_LOWER;
  }
}
void obj_button_answer_yes::on_user_event(int event) {
  if (event == tap_event) answer_yes(game());
}
// Yes and no test return_answers_no in opposite ways, so one Return press is taken by just one of
// them. Returning false leaves the key unhandled.
bool obj_button_answer_yes::on_key(const KeyPress& press) {
  if (!press.is_return() || return_answers_no(game())) return false;
  answer_yes(game());
  return true;
}
bool obj_button_answer_yes::highlighted() const { return !return_answers_no(game()); }

std::string obj_button_answer_no::label() const {
  Game& g = game();
  return g.text_button == 1 ? g.TXT_NO : g.TXT_CANCEL;
}
void obj_button_answer_no::on_user_event(int event) {
  if (event == tap_event) answer_no(game());
}
// On a yes/no question the back key means no, whichever answer Return gives; the yes button does
// not take that key.
void obj_button_answer_no::on_back() { answer_no(game()); }
bool obj_button_answer_no::on_key(const KeyPress& press) {
  if (!press.is_return() || !return_answers_no(game())) return false;
  answer_no(game());
  return true;
}
bool obj_button_answer_no::highlighted() const { return return_answers_no(game()); }

// A caption given by the opener wins over the standard close text.
std::string obj_button_close::label() const { return caption.empty() ? game().TXT_CLOSE : caption; }
bool obj_button_close::highlighted() const { return button_title == game().TXT_OK; }
void obj_button_close::on_user_event(int event) {
  if (event == tap_event) answer_close(game());
}
void obj_button_close::on_back() { answer_close(game()); }
bool obj_button_close::on_key(const KeyPress& press) {
  if (!press.is_return()) return false;
  answer_close(game());
  return true;
}
