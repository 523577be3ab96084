/*
 * Draws a full-screen form and runs it from keys, typed text and taps, all of which work on one
 * account record and one focus number. Opening fills the record and picks the field to start in;
 * typing edits the field in focus. Submitting checks the account here first, then hands it to the
 * online code and sets the waiting flag, which holds off typing and a second submit. The wait ends
 * through accepted, which keeps the account and closes the screen, through show_refusal, which
 * puts a reason on screen and lets the player try again, or through cancel.
 */
#include "persistence/sign_in_screen.h"

#include <cstdio>

#include "core/focus_ring.h"
#include "core/sound.h"
#include "persistence/online.h"

namespace {
constexpr double field_left = 120, field_right = 960, field_height = 90;
// Indexed by the field numbers 0 to 2, so the order here must match SignInField. Each box reaches
// 45 above and below its centre: the first covers 555 to 645.
constexpr double field_y[] = {600, 800, 1000};  // the boxes' centres
constexpr double toggle_x = 870;                // show/hide, inside the password box
constexpr double answer_y = 1160;
constexpr double buttons_y = 1340, cancel_x = 320, submit_x = 760;
// Far beyond any address, name or password, small enough to draw.
constexpr size_t max_field_bytes = 400;

bool inside(double px, double py, double x0, double y0, double x1, double y1) {
  return px >= x0 && px <= x1 && py >= y0 && py <= y1;
}

// Takes back the last UTF-8 character.
void pop_character(std::string& s) {
  // Bytes of the form 10xxxxxx continue a character, so popping goes on until a byte of another
  // form has gone. For "é" (C3 A9), A9 goes first, then C3 ends the loop. An empty string stays
  // empty.
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

// Counts the bytes that start a character, so that the masked password has one star for each
// character: "é" is two bytes but one star.
size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  // Text of only blanks has no first character to cut from, so it becomes empty here.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

void open_sign_in_screen(Game& g, const CloudAccount& filled_in) {
  // At most one sign-in screen is made: if one is open it gets the new account, while its focus
  // and answer stay as they are.
  if (auto* open = g.rt.first<obj_sign_in_screen>()) {
    open->account = filled_in;
    open->password_stored = !filled_in.password.empty();
    return;
  }
  auto* s = g.rt.create<obj_sign_in_screen>(540, 960);
  s->account = filled_in;
  s->password_stored = !filled_in.password.empty();
  // Starts at the first field still to be filled in: the server, then the user, and the password
  // when both are known.
  s->focus = filled_in.url.empty()    ? field_server
             : filled_in.user.empty() ? field_user
                                      : field_password;
}

void obj_sign_in_screen::on_create() {
  // Above the panel, and above the focus ring, so that the screen hears
  // every key first: Tab walks its own fields while it is open.
  depth = depth_focus_ring - 1;
  // Relative to the object's place at (540, 960), this covers the whole 1080 by 1920 screen.
  mask = {-540, -960, 540, 960};
}

// Any number but the server's or the user's gives the password, so callers first check that focus
// is not on a button.
std::string& obj_sign_in_screen::field(int which) {
  return which == field_server ? account.url
         : which == field_user ? account.user
                               : account.password;
}

// Drops the kept password as a whole, since the player cannot see it to edit it. Does nothing in
// the other fields or once the password is a typed one.
void obj_sign_in_screen::forget_stored_password() {
  if (focus != field_password || !password_stored) return;
  account.password.clear();
  password_stored = false;
}

void obj_sign_in_screen::on_text(const std::string& text) {
  // The account must not change while it is being checked, because accepted stores it as it then
  // stands. The second test ignores text while a button has the focus.
  if (waiting || focus > field_password) return;
  forget_stored_password();
  std::string& f = field(focus);
  for (char c : text) {
    // A pasted line break or tab is not part of an address or a name.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
    if (f.size() >= max_field_bytes) break;
    f.push_back(c);
  }
  answer.clear();
}

void obj_sign_in_screen::move_focus(bool back) {
  constexpr int stops = field_submit + 1;
  do {
    // Going back adds 5 modulo 6, which avoids a negative number. With a kept password, Shift+Tab
    // from Cancel (4) gives 3, Show, which is skipped, and then 2, the password.
    focus = (focus + (back ? stops - 1 : 1)) % stops;
  } while (focus == field_show && password_stored);
}

bool obj_sign_in_screen::on_key(const KeyPress& press) {
  if (press.key == InputKey::tab) {
    move_focus(press.shift);
    return true;
  }
  // During a check Return still works on Show and Cancel, but does not submit again. It counts as
  // handled either way.
  if (press.is_return()) {
    if (focus == field_show)
      show_password = !show_password;
    else if (focus == field_cancel)
      cancel();
    else if (!waiting)
      submit();
    return true;
  }
  if (press.key != InputKey::backspace) return false;
  // Backspace is swallowed even when there is nothing it may edit, so it is not passed on as
  // unhandled.
  if (waiting || focus > field_password) return true;
  if (focus == field_password && password_stored)
    forget_stored_password();
  else
    pop_character(field(focus));
  return true;
}

void obj_sign_in_screen::on_tap(double px, double py) {
  for (int i = field_server; i <= field_password; ++i) {
    if (!inside(px, py, field_left, field_y[i] - field_height / 2, field_right,
                field_y[i] + field_height / 2))
      continue;
    // The right end of the password box, from 780 to 960, is the Show/Hide switch and leaves the
    // focus alone. With a kept password there is no switch, and a tap there focuses the field like
    // the rest of the box.
    if (i == field_password && px >= toggle_x - 90 && !password_stored) {
      show_password = !show_password;
    } else {
      focus = i;
    }
    return;
  }
  if (inside(px, py, cancel_x - 180, buttons_y - 60, cancel_x + 180, buttons_y + 60)) {
    cancel();
  } else if (!waiting &&
             inside(px, py, submit_x - 180, buttons_y - 60, submit_x + 180, buttons_y + 60)) {
    submit();
  }
}

void obj_sign_in_screen::cancel() {
  Game& g = game();
  play_sound(g, "sound_confirmation_negative");
  // Signing out is asked for only when a check is under way; otherwise this screen has started
  // nothing to call off.
  if (waiting) g.plat.online.sign_out();
  runtime().destroy(this);
}

void obj_sign_in_screen::submit() {
  Game& g = game();
  play_sound(g, "sound_button_menu");
  // Trimmed in place, so the fields show what is sent and stored. The password is left as typed,
  // since a blank may belong to it.
  account.url = trimmed(account.url);
  account.user = trimmed(account.user);
  std::string why;
  if (!cloud_address_allowed(account.url, &why)) {
    answer = g.TXT_CLOUD_BAD_ADDRESS;
    return;
  }
  if (!account.complete()) {
    answer = g.TXT_CLOUD_REFUSED;
    return;
  }
  answer.clear();
  // Set before the call, so that a refusal arriving during it could clear the flag and not have it
  // set again afterwards.
  waiting = true;
  sign_in_with(g, account);
}

void obj_sign_in_screen::accepted() {
  Game& g = game();
  std::string error;
  // A failure to keep the account is only logged; the screen closes in both cases.
  if (!store_cloud_account(g, account, &error))
    std::fprintf(stderr, "glyphfall: the cloud account was not kept: %s\n", error.c_str());
  runtime().destroy(this);
}

void obj_sign_in_screen::show_refusal(int status, const std::string& detail) {
  Game& g = game();
  // Opens the fields and the submit button again. The account is left as it was, so the player can
  // correct it.
  waiting = false;
  switch (status) {
    case sign_in_refused:
      answer = g.TXT_CLOUD_REFUSED;
      break;
    case sign_in_bad_address:
      answer = g.TXT_CLOUD_BAD_ADDRESS;
      break;
    case sign_in_server_error:
      answer = g.TXT_CLOUD_SERVER_ERROR + " (" + detail + ")";
      break;
    default:
      answer = g.TXT_CLOUD_UNREACHABLE;
      break;
  }
  play_sound(g, "sound_confirmation_negative");
}

void obj_sign_in_screen::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.9, false);
  canvas.draw_sprite_ext("spr_info_panel", 0, 540, 900, 1, 1.2, 0, colors::white, 1);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 330, g.TXT_CLOUD_SIGN_IN_TITLE);
  canvas.font = g.font_arial_30;
  canvas.draw_text_ext(540, 430, g.TXT_CLOUD_SIGN_IN_DESC, -1, 820);

  const std::string* titles[] = {&g.TXT_CLOUD_SERVER, &g.TXT_CLOUD_USER, &g.TXT_CLOUD_PASSWORD};
  for (int i = field_server; i <= field_password; ++i) {
    double cy = field_y[i];
    canvas.set_text(g.font_arial_30, colors::white, 1, HAlign::left);
    canvas.draw_text(field_left, cy - field_height / 2 - 30, *titles[i]);
    canvas.rect(field_left, cy - field_height / 2, field_right, cy + field_height / 2,
                colors::black, 0.6, false);
    // The field in focus has a thick yellow edge, the others a thin grey one.
    for (int w = 0; w < (i == focus ? 4 : 1); ++w)
      canvas.rect(field_left - w, cy - field_height / 2 - w, field_right + w,
                  cy + field_height / 2 + w, i == focus ? colors::yellow : colors::gray, 1, true);
    if (i == field_password && password_stored) {
      // Said, never shown.
      canvas.set_text(g.font_arial_30, colors::gray, 1, HAlign::left);
      canvas.draw_text(field_left + 20, cy, g.TXT_CLOUD_PASSWORD_STORED);
      continue;
    }
    std::string shown = field(i);
    if (i == field_password && !show_password) shown = std::string(characters(shown), '*');
    if (i == focus && !waiting) shown += "_";
    canvas.set_text(g.font_arial_30, colors::white, 1, HAlign::left);
    // A long address shows its end, where the typing is.
    double room = field_right - field_left - 40 - (i == field_password ? 140 : 0);
    // Whole characters are dropped from the front until the rest fits: 800 units of room, or 660
    // in the password box, where the switch takes 140. Cutting inside a UTF-8 character would
    // leave stray bytes to draw.
    while (!shown.empty() && canvas.text_width(shown) > room) {
      size_t cut = 1;
      while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) ++cut;
      shown.erase(0, cut);
    }
    canvas.draw_text(field_left + 20, cy, shown);
  }
  // A kept password is never shown, so it has no Show.
  if (!password_stored) {
    canvas.set_text(g.font_arial_30, colors::orange, 1, HAlign::center);
    canvas.draw_text(toggle_x, field_y[field_password],
                     show_password ? g.TXT_CLOUD_HIDE : g.TXT_CLOUD_SHOW);
  }

  canvas.set_text(g.font_arial_30, waiting ? colors::white : colors::orange);
  // The answer and the checking text share this place; submit clears the old answer before the
  // wait begins.
  canvas.draw_text_ext(540, answer_y, waiting ? g.TXT_CLOUD_CHECKING : answer, -1, 840);

  // The button in focus is ringed, as the focus ring rings buttons.
  auto ring = [&](double x0, double y0, double x1, double y1) {
    for (int w = 0; w < 6; ++w)
      canvas.rect(x0 - w, y0 - w, x1 + w, y1 + w, colors::yellow, 1, true);
  };
  if (focus == field_show)
    ring(toggle_x - 80, field_y[field_password] - field_height / 2 + 8, toggle_x + 80,
         field_y[field_password] + field_height / 2 - 8);
  else if (focus == field_cancel || focus == field_submit) {
    double bx = focus == field_cancel ? cancel_x : submit_x;
    // Six outlines grow outwards from 6 units beyond the tap area's edge, so the buttons drawn
    // next do not cover them.
    ring(bx - 186, buttons_y - 66, bx + 186, buttons_y + 66);
  }
  canvas.draw_sprite("spr_button_360x120", 0, cancel_x, buttons_y);
  canvas.draw_sprite_ext("spr_button_360x120", 0, submit_x, buttons_y, 1, 1, 0,
                         waiting ? colors::gray : colors::white, 1);
  canvas.set_text(g.font_orator_45, colors::white);
  canvas.draw_text(cancel_x, buttons_y + 4, g.TXT_CANCEL);
  canvas.draw_text(submit_x, buttons_y + 4, g.TXT_ONLINE_LOG_IN);
}

void obj_sign_in_screen::describe(FieldSink& s) const {
  s.field("server", account.url);
  s.field("user", account.user);
  // True for a kept password as well as a typed one; password_stored below tells them apart.
  s.field("password_typed", !account.password.empty());
  s.field("focus", focus);
  s.field("show_password", show_password);
  s.field("password_stored", password_stored);
  s.field("waiting", waiting);
  s.field("answer", answer);
}
