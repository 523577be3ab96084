#pragma once
// The dialog box: one modal panel with a title, a text and buttons chosen by
// text_button; what an answer does is chosen by text_answer.

#include <string>

#include "core/tappable.h"

constexpr int textbox_ok = 0;
constexpr int textbox_yes_no = 1;
constexpr int textbox_progress = 2;
// A progress bar beside a no button that cancels what the bar shows.
constexpr int textbox_progress_cancel = 3;
constexpr double depth_dialog = -400;
// How far below a dialog panel's centre (spr_textbox_rounded, 380 px tall)
// its row of buttons sits, so the buttons lie wholly on the panel.
constexpr double dialog_buttons_dy = 90;
// A second row of buttons (the review, the way on after a level) sits this
// far below the centre; the panel grows down to hold it.
constexpr double dialog_second_row_dy = 210;
constexpr double dialog_second_row_growth = 120;

// What Return answers on a yes/no question: yes, or no where yes loses
// something (the level's progress, a high score, the data, a paid-for word),
// so that a Return too many never costs the player anything.
enum class ReturnAnswers { yes, no };

void textbox_open(Game& g, const std::string& title, int kind, const std::string& text,
                  ReturnAnswers on_return = ReturnAnswers::yes);
// Whether Return answers no on the open question.
bool return_answers_no(Game& g);
// Opens the dialog the start-up left for the player (Game::start_up_notice),
// if there is one, once.
void show_start_up_notice(Game& g);
// Closes every dialog box and every other modal panel.
void textbox_close(Game& g);
// 1 while a message that covers the board is open in a timed level.
int message_in_level(Game& g);
// Grows the dialog just opened to hold a second row of buttons.
void textbox_add_row(Game& g);

class obj_textbox : public GameObject {
  GF_KIND(obj_textbox, GameObject)
  std::string msg_question;
  int msg_type = 0;
  std::string msg_text;
  int view_mode = 0;
  int show_cash = 0;
  int64_t current_highscore = 0;
  ReturnAnswers on_return = ReturnAnswers::yes;
  int rows = 1;  // rows of buttons the panel holds
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  bool is_panel() const override { return true; }
};

// A dialog's button face: the rounded button, lit when Return presses it.
void draw_dialog_button(Game& g, Canvas& canvas, double x, double y, const std::string& title,
                        bool highlighted);

// Every kind that textbox_close removes derives from this.
class parent_modal : public parent_tappable {
  GF_KIND(parent_modal, parent_tappable)
  // Panels are surfaces; their buttons (answer buttons) are focusable.
  bool focusable() const override { return false; }
  bool is_panel() const override { return !focusable(); }
};

// Panels that cover the board in a timed level and stop its clock (the
// mission status, the no-internet panel, tutorials).
class parent_covering_panel : public parent_modal {
  GF_KIND(parent_covering_panel, parent_modal)
};

// The dialog's buttons; their label follows text_button every frame.
class parent_answer_button : public parent_modal {
  GF_KIND(parent_answer_button, parent_modal)
  std::string button_title;
  bool focusable() const override { return true; }
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 protected:
  virtual std::string label() const = 0;
  virtual bool highlighted() const { return false; }
};

// Return answers OK, yes or close, whichever the dialog shows.
class obj_button_answer_ok : public parent_answer_button {
  GF_KIND(obj_button_answer_ok, parent_answer_button)
  void on_create() override;
  void on_user_event(int event) override;
  bool takes_back_key() const override { return true; }
  void on_back() override;
  bool on_key(const KeyPress& press) override;

 protected:
  std::string label() const override;
  bool highlighted() const override;
};

class obj_button_answer_yes : public parent_answer_button {
  GF_KIND(obj_button_answer_yes, parent_answer_button)
  void on_user_event(int event) override;
  bool on_key(const KeyPress& press) override;

 protected:
  std::string label() const override;
  bool highlighted() const override;
};

class obj_button_answer_no : public parent_answer_button {
  GF_KIND(obj_button_answer_no, parent_answer_button)
  void on_user_event(int event) override;
  bool takes_back_key() const override { return true; }
  void on_back() override;
  bool on_key(const KeyPress& press) override;

 protected:
  std::string label() const override;
  bool highlighted() const override;
};

// The close button of other panels (mission panel, bonus reward).
class obj_button_close : public parent_answer_button {
  GF_KIND(obj_button_close, parent_answer_button)
  std::string caption;  // empty: TXT_CLOSE
  void on_user_event(int event) override;
  bool takes_back_key() const override { return true; }
  void on_back() override;
  bool on_key(const KeyPress& press) override;

 protected:
  std::string label() const override;
  bool highlighted() const override;
};

// A picture that the dialog box draws over its panel while both are shown
// (the trophy of a medal).
class parent_dialog_picture : public GameObject {
  GF_KIND(parent_dialog_picture, GameObject)
  virtual void draw_in_dialog(Canvas& canvas) const = 0;
};
