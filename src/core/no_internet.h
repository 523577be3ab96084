#pragma once
// The no-internet panel: it covers a level of the ad-supported edition while
// the device is offline, with its waiting dots and a way back to the main
// menu. The dialog box's closing removes it with its buttons.

#include <string>

#include "core/textbox.h"

class obj_no_internet : public parent_covering_panel {
  GF_KIND(obj_no_internet, parent_covering_panel)
  std::string msg_question;
  std::string msg_text;
  int stage = 0;  // 0 waiting, 1 asking whether to quit
  int dots = 0;
  std::string dotstring;

  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

  // Stage 0 with the waiting texts, or stage 1 with the quit question.
  void wait();
  void ask_quit();
};

class obj_button_quit_to_menu : public parent_answer_button {
  GF_KIND(obj_button_quit_to_menu, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override;
};

class obj_button_quit_to_menu_no : public parent_answer_button {
  GF_KIND(obj_button_quit_to_menu_no, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override;
};

class obj_button_quit_to_menu_yes : public parent_answer_button {
  GF_KIND(obj_button_quit_to_menu_yes, parent_answer_button)
  void on_user_event(int event) override;

 protected:
  std::string label() const override;
  bool highlighted() const override { return true; }
};
