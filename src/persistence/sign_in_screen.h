#pragma once
// The online service's sign-in screen, drawn by the game: the server
// address, the user name and the app password, typed in (paste included),
// with a show/hide for the password and the server's answer on failure.

#include <string>

#include "core/game_object.h"
#include "platform/services/online_service.h"

// Where Tab and Shift+Tab go, in order: the three fields, then the
// buttons (Show only while there is a typed password to show).
enum SignInField {
  field_server = 0,
  field_user = 1,
  field_password = 2,
  field_show = 3,
  field_cancel = 4,
  field_submit = 5,
};

class obj_sign_in_screen : public GameObject {
  GF_KIND(obj_sign_in_screen, GameObject)
  CloudAccount account;
  int focus = field_server;
  bool show_password = false;
  // The password came from this device's kept account: it is never shown,
  // and typing in its field replaces it.
  bool password_stored = false;
  bool waiting = false;  // the server is checking the account
  std::string answer;    // why the last try failed ("" for none)

  void on_create() override;
  void on_tap(double px, double py) override;
  void on_text(const std::string& text) override;
  // Every key while the screen is open: Tab moves between the fields and
  // buttons, Return presses the button in focus (signs in from a field).
  bool on_key(const KeyPress& press) override;
  // Escape is Cancel.
  bool takes_back_key() const override { return true; }
  void on_back() override { cancel(); }
  void on_draw(Canvas& canvas) override;
  // Never the password: the state dump shows only whether one is typed.
  void describe(FieldSink& sink) const override;

  void accepted();
  void show_refusal(int status, const std::string& detail);

 private:
  std::string& field(int which);
  void forget_stored_password();
  void submit();
  void cancel();
  void move_focus(bool back);
};

void open_sign_in_screen(Game& game, const CloudAccount& filled_in);
