#pragma once
// The buttons of the menus: the exit button of the main menu and the
// settings rows (sound, language, delete data).

#include <string>

#include "ui/back_button.h"

// Yes to leaving the game from the main menu.
void answer_exit_game(Game& game);
// Yes to deleting the data: the second, sterner question.
void answer_delete_warning(Game& game);
// Yes to the second question: the data go, and a message says so.
void answer_delete_data(Game& game);

class obj_button_exit : public parent_tappable {
  GF_KIND(obj_button_exit, parent_tappable)
  std::string button_title;
  void on_create() override;
  void on_scene_start() override;
  void on_user_event(int event) override;
  bool takes_back_key() const override { return true; }
  void on_back() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  void ask();
};

// A settings row at y = 780 + 240 x pos - the settings list's scroll (which
// stands still: the list fits its screen).
class parent_button_settings : public parent_tappable {
  GF_KIND(parent_button_settings, parent_tappable)
  int pos = 0;
  std::string button_title;
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

 protected:
  virtual std::string caption() const = 0;
  virtual int icon() const = 0;
};

class obj_button_sound : public parent_button_settings {
  GF_KIND(obj_button_sound, parent_button_settings)
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;

 protected:
  std::string caption() const override;
  int icon() const override { return 0; }
};

// Switches the colour-blind palette and marks on and off, at once.
class obj_button_colour_blind : public parent_button_settings {
  GF_KIND(obj_button_colour_blind, parent_button_settings)
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;

 protected:
  std::string caption() const override;
  int icon() const override { return 3; }
};

class obj_button_language : public parent_button_settings {
  GF_KIND(obj_button_language, parent_button_settings)
  void on_user_event(int event) override;

 protected:
  std::string caption() const override { return game().TXT_LANGUAGE; }
  int icon() const override { return 1; }
};

class obj_button_data : public parent_button_settings {
  GF_KIND(obj_button_data, parent_button_settings)
  void on_user_event(int event) override;

 protected:
  std::string caption() const override { return game().TXT_DELETE_DATA; }
  int icon() const override { return 2; }
};

class ctrl_settings : public GameObject {
  GF_KIND(ctrl_settings, GameObject)
  double current_scroll = 0, target_scroll = 0;
  void on_scene_start() override { current_scroll = target_scroll = 0; }
};
