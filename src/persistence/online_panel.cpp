/*
 * Draws and drives the online panel, a state machine held in the `info` of obj_online_splash. Once
 * the player is signed in, the panel fetches the cloud copy and shows it beside the device's own;
 * the download and upload buttons then make an offer, and Yes leads from the offer through a
 * warning to the action. Answers from the service arrive through online.cpp, which calls
 * take_copies, offer_copy or fail. The buttons are separate objects that find the panel with
 * online_panel, so opening creates them together and close_online_panel must remove them together.
 * The choice buttons exist only while a question is open.
 */
#include "persistence/online_panel.h"

#include <cstdio>
#include <iterator>

#include "core/scene_names.h"
#include "core/sound.h"
#include "economy/rewards.h"
#include "persistence/online.h"
#include "persistence/save.h"
#include "persistence/sign_in_screen.h"

namespace {
// The button's images in spr_button_online.
constexpr int look_offline = 0, look_signed_in = 1, look_signed_out = 2;
// The panel's icons in spr_online_icons.
constexpr int icon_phone = 0, icon_cloud = 1, icon_spinner = 2;

// The panel is centred on x 540. The four rows lie 120 apart, which leaves 30 between the 90 high
// touch areas of their buttons.
constexpr double button_x = 990, button_y = 90;
constexpr double control_x = 200, label_x = 280;
constexpr double login_y = 640, auto_login_y = 760, download_y = 880, upload_y = 1000;
constexpr double separator_y = 1070, state_line_y = 1115, copies_y = 1185;
// No and Yes lie 200 to each side of the centre; with masks 360 wide they cover 160 to 520 and 560
// to 920, so a tap cannot meet both.
constexpr double choice_y = 1425, no_x = 340, yes_x = 740;
// Room for a line of text on the panel, and for one under a copy's icon.
constexpr double panel_text_width = 860, copy_text_width = 380, label_width = 700;
// Above the panel (-400); the online button goes above them while open.
constexpr double control_depth = -500, open_button_depth = -700;

template <class T>
void destroy_all(Runtime& rt) {
  for (auto* i : rt.all<T>()) rt.destroy(i);
}

// These states need both copies from take_copies. The warnings are left out because their long
// text is drawn where the copies would be.
bool shows_copies(int info) {
  return info == panel_download_offer || info == panel_upload_offer || info == panel_overview;
}

// The sign-in screen lies over the panel and takes every tap.
bool covered(Game& g) { return g.rt.count<obj_sign_in_screen>() > 0; }

// 5 March 2000 as 2000.3.5.
std::string dotted_date(const DateTime& d) {
  return std::to_string(d.year) + "." + std::to_string(d.month) + "." + std::to_string(d.day);
}

// One line in the panel's large font, or its small one where the large
// would run past `room` (a longer language's text stays on the panel).
void fitted_line(Game& g, Canvas& canvas, double x, double y, const std::string& text, double room,
                 HAlign align = HAlign::center) {
  // The large font must be set before the text is measured, since text_width takes no font of its
  // own.
  canvas.set_text(g.font_arial_45, colors::white, 1, align);
  if (canvas.text_width(text) > room) canvas.font = g.font_arial_30;
  canvas.draw_text(x, y, text);
}

// A label starts at 280 and has room for 700, so it ends at 980, level with the right end of the
// separator line.
void label(Game& g, Canvas& canvas, double y, const std::string& text) {
  fitted_line(g, canvas, label_x, y, text, label_width, HAlign::left);
}

// A copy's icon, then its date and points, or what stands for them.
void draw_copy(Game& g, Canvas& canvas, double x, int icon, const DateTime& date, int points,
               const std::string* instead = nullptr) {
  canvas.draw_sprite("spr_online_icons", icon, x, copies_y);
  if (instead) {
    canvas.set_text(g.font_arial_30, colors::white);
    // Wrapped at 380 around its icon, the text covers x 110 to 490 for the device and 590 to 970
    // for the cloud, so the two columns stay apart.
    canvas.draw_text_ext(x, copies_y + 80, *instead, -1, copy_text_width);
    return;
  }
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, copies_y + 65, dotted_date(date));
  canvas.draw_sprite("spr_trophy_60x60", 0, x - 50, copies_y + 125);
  canvas.set_text(g.font_arial_45, colors::white, 1, HAlign::left);
  canvas.draw_text(x - 10, copies_y + 125, std::to_string(points));
}

void draw_spinner(Canvas& canvas, double x, double y, int rot) {
  // Sprite angles grow counter-clockwise, so the minus sign makes the spinner turn clockwise.
  canvas.draw_sprite_ext("spr_online_icons", icon_spinner, x, y, 1, 1, -rot, colors::white, 1);
}

// What the service's result gives: the map's points and date, or 0 and today.
void read_copy(Game& g, const SaveMap& m, int* points, DateTime* date) {
  *points = static_cast<int>(saved_number(m, "TrophyPoints"));
  // For a cloud copy that is absent or not a save, the date and points set here stay undrawn,
  // because draw_copy gets a message in their place.
  if (const std::string* d = m.find_text("DateTime"))
    *date = string_to_datetime(*d);
  else
    *date = g.plat.clock->now();
}

// The cloud copy becomes this device's progress, in this device's language:
// loaded first and saved once, so save.dat never holds the copy as it came
// (another language, values beyond the game's). False, with the device as
// it was, when that save fails.
bool download_cloud_copy(Game& g, obj_online_splash& p) {
  // Taken before anything is loaded, as it is the only way back if the save fails.
  const SaveMap before = save_build_map(g);
  load_from_map_no_lang(g, p.savemap2);
  update_rewards_list(g);  // renumbers the rewards and saves
  // The flag is read after update_rewards_list, because that call does the saving.
  if (!g.save_failing) return true;
  std::fprintf(stderr, "glyphfall: the cloud copy could not be saved here; nothing changed\n");
  // Puts the old progress back by the same two steps, so the rewards are numbered again for the
  // old values too.
  load_from_map_no_lang(g, before);
  update_rewards_list(g);
  return false;
}

// Shared by the confirmed upload and by the one that needs no question. save_result accepts the
// answer only while the panel is in panel_uploading, and the choice buttons go because the choice
// is made.
void start_upload(Game& g, obj_online_splash& p) {
  cloud_save(g);
  p.info = panel_uploading;
  remove_choice_buttons(g);
}

// Only a refusal shows the service's own words: with the detail "quota" the text ends in "
// (quota)". The other problems have fixed texts, and an unlisted one reads as a lost connection.
std::string problem_text(Game& g, int problem, const std::string& detail) {
  switch (problem) {
    case problem_conflict:
      return g.TXT_ONLINE_FAIL_CONFLICT;
    case problem_wrong_password:
      return g.TXT_ONLINE_FAIL_PASSWORD;
    case problem_refused:
      return detail.empty() ? g.TXT_ONLINE_FAIL_REFUSED
                            : g.TXT_ONLINE_FAIL_REFUSED + " (" + detail + ")";
    case problem_too_slow:
      return g.TXT_ONLINE_FAIL_TOO_SLOW;
    case problem_not_ours:
      return g.TXT_ONLINE_FAIL_NOT_OURS;
    case problem_no_copy:
      return g.TXT_ONLINE_CLOUD_NONE;
    case problem_not_kept:
      return g.TXT_ONLINE_FAIL_NOT_KEPT;
    default:
      return g.TXT_ONLINE_FAIL_NO_CONNECTION;
  }
}
}  // namespace

// Decides by the cloud_copy that take_copies stored, so it must run after a fetch has been
// answered. The result is a failure, an immediate upload or a question with No and Yes.
void offer_copy(Game& g, int offer_state) {
  obj_online_splash* p = online_panel(g);
  if (!p) return;
  if (offer_state == panel_download_offer && p->cloud_copy != cloud_copy_usable)
    return p->fail(p->cloud_copy == cloud_copy_none ? problem_no_copy : problem_not_ours);
  // With no copy in the cloud there is nothing to overwrite, so the upload starts unasked. A copy
  // that is not a save still gets the question.
  if (offer_state == panel_upload_offer && p->cloud_copy == cloud_copy_none)
    return start_upload(g, *p);
  p->info = offer_state;
  make_choice_buttons(g);
}

obj_online_splash* online_panel(Game& g) { return g.rt.first<obj_online_splash>(); }

ControlPlace online_control_place(OnlineControl control) {
  // In OnlineControl's order.
  constexpr ControlPlace places[] = {{button_x, button_y},      {control_x, login_y},
                                     {control_x, auto_login_y}, {control_x, download_y},
                                     {control_x, upload_y},     {no_x, choice_y},
                                     {yes_x, choice_y}};
  // Stops the build when a control is added before `yes` without a place; `yes` has to remain the
  // last entry for this to hold.
  static_assert(std::size(places) == static_cast<size_t>(OnlineControl::yes) + 1);
  return places[static_cast<size_t>(control)];
}

void make_choice_buttons(Game& g) {
  // Removing first leaves one pair however often an offer is made, such as when the player
  // switches from download to upload.
  remove_choice_buttons(g);
  g.rt.create<obj_button_cloud_use_left>(no_x, choice_y);
  g.rt.create<obj_button_cloud_use_right>(yes_x, choice_y);
}

void remove_choice_buttons(Game& g) {
  destroy_all<obj_button_cloud_use_left>(g.rt);
  destroy_all<obj_button_cloud_use_right>(g.rt);
}

// Undoes what the online button's tap set up: textbox at 0 lets opens_panel succeed again, and the
// button returns from its raised depth. The back key, a lost connection and a second tap on the
// button all end here.
void close_online_panel(Game& g) {
  g.textbox = 0;
  if (auto* b = g.rt.first<obj_button_online>()) b->depth = 0;
  Runtime& rt = g.rt;
  destroy_all<obj_online_splash>(rt);
  destroy_all<obj_button_login>(rt);
  destroy_all<obj_button_auto_login>(rt);
  destroy_all<obj_button_cloud_download>(rt);
  destroy_all<obj_button_cloud_upload>(rt);
  remove_choice_buttons(g);
}

void make_online_button(Game& g) {
  // The button is persistent and outlives a scene change, so a second call must not add another.
  if (g.rt.count<obj_button_online>() == 0) g.rt.create<obj_button_online>(button_x, button_y);
}

// --- The online button ------------------------------------------------------

void obj_button_online::on_create() {
  persistent = true;
  depth = 0;
  mask = {-45, -45, 45, 45};
}

void obj_button_online::on_scene_start() {
  const std::string& s = runtime().scene();
  // Hiding also disables opening, because opens_panel tests `visible`.
  visible = s != room::level && s != room::junior && s != room::advertisement;
}

void obj_button_online::on_step() {}

// A textbox other than 0 without a panel belongs to something else on screen, and the button then
// neither opens nor closes anything.
bool obj_button_online::opens_panel() const {
  Game& g = game();
  return !covered(g) && g.textbox == 0 && visible && online_panel(g) == nullptr &&
         g.plat.device.online;
}

void obj_button_online::on_tap(double, double) {
  Game& g = game();
  Runtime& rt = runtime();
  bool panel = online_panel(g) != nullptr;
  if (covered(g)) return;
  if (opens_panel()) {
    play_sound(g, "sound_button_menu");
    // Marks the screen as taken; close_online_panel sets it back to 0.
    g.textbox = 1;
    // Raised above the panel, the button stays visible and can be tapped again to close it.
    depth = open_button_depth;
    rt.create<obj_online_splash>(540, 960);
    rt.create<obj_button_login>(control_x, login_y);
    rt.create<obj_button_auto_login>(control_x, auto_login_y);
    rt.create<obj_button_cloud_download>(control_x, download_y);
    rt.create<obj_button_cloud_upload>(control_x, upload_y);
  } else if (g.textbox != 0 && panel) {
    close_online_panel(g);
  }
}

void obj_button_online::on_draw(Canvas& canvas) {
  Game& g = game();
  // Being offline outranks the session, so a signed-in player without a connection sees the
  // offline image.
  int look = !g.plat.device.online ? look_offline : signed_in(g) ? look_signed_in : look_signed_out;
  canvas.draw_sprite("spr_button_online", look, x, y);
}

// --- The panel --------------------------------------------------------------

void obj_online_splash::on_create() { depth = -400; }

// Keeps the panel in line with the connection, the session and the app's pauses. The connection
// comes first, since closing destroys this panel and nothing after it may run.
void obj_online_splash::on_step() {
  Game& g = game();
  if (!g.plat.device.online) {
    close_online_panel(g);
    return;
  }
  bool in = signed_in(g);
  // Fetches the copies as soon as the player is signed in. Leaving panel_idle at once makes this
  // one request and not one per step.
  if (info == panel_idle && in) {
    cloud_sync(g);
    info = panel_refreshing;
  }
  // Relies on the order of the state numbers: a state below panel_idle would not be reset here.
  if (info > panel_idle && !in) {
    // Signed out: nothing is offered or asked any more.
    info = panel_idle;
    remove_choice_buttons(g);
  }
  // Ten degrees a step, from 0 to 350 and back to 0, make a full turn in 36 steps.
  rot += 10;
  if (rot > 359) rot = 0;
  bool paused = g.plat.device.app_paused;
  // True for one step only, on the return from a pause while signed out. Pending work is dropped,
  // and sign-in starts again if the player chose automatic sign-in; otherwise the login button's
  // spinner is cleared.
  if (was_paused && !paused && !in) {
    info = panel_idle;
    remove_choice_buttons(g);
    int again = g.auto_login == 1 ? 1 : 0;
    if (again) start_sign_in(g);
    for (auto* b : runtime().all<obj_button_login>()) b->logging_in = again;
  }
  // Must come after the test above, which compares this step with the last one.
  was_paused = paused;
}

void obj_online_splash::on_back() { close_online_panel(game()); }

// Ends whatever the panel was doing. In panel_failed a tap on download or upload fetches afresh,
// so the player can try again; the choice buttons go because there is no longer a question to
// answer.
void obj_online_splash::fail(int why, const std::string& detail) {
  Game& g = game();
  info = panel_failed;
  problem = why;
  problem_detail = detail;
  remove_choice_buttons(g);
  play_sound(g, "sound_confirmation_negative");
}

void obj_online_splash::take_copies(const SaveMap& device, const SaveMap& cloud, int kind) {
  // The maps are kept whole, so a confirmed download loads the very copy whose date and points
  // were shown, without another request.
  savemap1 = device;
  savemap2 = cloud;
  cloud_copy = kind;
  read_copy(game(), savemap1, &trophy1, &datetime1);
  read_copy(game(), savemap2, &trophy2, &datetime2);
}

void obj_online_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  bool in = signed_in(g);
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_info_panel", 0, x, y, 1, 1, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 470, g.TXT_ONLINE);
  canvas.font = g.font_arial_30;
  canvas.draw_text(540, 540, in ? g.TXT_ONLINE_LOGGED_IN : g.TXT_ONLINE_LOGGED_OFF);
  label(g, canvas, login_y, in ? g.TXT_ONLINE_LOG_OFF : g.TXT_ONLINE_LOG_IN);
  label(g, canvas, auto_login_y, g.TXT_ONLINE_AUTO_LOGIN);
  label(g, canvas, download_y, g.TXT_ONLINE_CLOUD_SYNC);
  label(g, canvas, upload_y, g.TXT_ONLINE_CLOUD_SAVE);
  canvas.line(100, separator_y, 980, separator_y, 3, colors::white, 0.8);

  // The labels leave the canvas left-aligned and perhaps in the small font; the warning title
  // below draws with what is set here.
  canvas.set_text(g.font_arial_45, colors::white);
  switch (info) {
    case panel_fetch_for_download:
    case panel_fetch_for_upload:
    case panel_refreshing:
      fitted_line(g, canvas, 540, state_line_y, g.TXT_ONLINE_CLOUD_SYNC_PROGRESS, panel_text_width);
      draw_spinner(canvas, 540, copies_y + 60, rot);
      break;
    case panel_uploading:
      fitted_line(g, canvas, 540, state_line_y, g.TXT_ONLINE_CLOUD_SAVE_PROGRESS, panel_text_width);
      draw_spinner(canvas, 540, copies_y + 60, rot);
      break;
    case panel_download_offer:
      fitted_line(g, canvas, 540, state_line_y, g.TXT_ONLINE_CLOUD_DOWNLOAD_PROMPT,
                  panel_text_width);
      break;
    case panel_upload_offer:
      fitted_line(g, canvas, 540, state_line_y, g.TXT_ONLINE_CLOUD_UPLOAD_PROMPT, panel_text_width);
      break;
    case panel_overview:
      fitted_line(g, canvas, 540, state_line_y, g.TXT_ONLINE_CLOUD_TITLE, panel_text_width);
      break;
    case panel_download_warning:
    case panel_upload_warning:
      canvas.draw_text(540, state_line_y, g.TXT_WARNING);
      // The title above uses the large font and the explanation the small one, wrapped at 800.
      canvas.font = g.font_arial_30;
      canvas.draw_text_ext(540, copies_y + 40,
                           info == panel_download_warning ? g.TXT_ONLINE_CLOUD_DOWNLOAD_DESC
                                                          : g.TXT_ONLINE_CLOUD_UPLOAD_DESC,
                           -1, 800);
      break;
    case panel_failed:
      canvas.set_text(g.font_arial_45, colors::orange);
      canvas.draw_text_ext(540, state_line_y + 60, problem_text(g, problem, problem_detail), -1,
                           panel_text_width);
      break;
    default:
      break;
  }
  if (shows_copies(info)) {
    draw_copy(g, canvas, 300, icon_phone, datetime1, trophy1);
    // A message replaces the date and points unless the cloud copy is usable.
    const std::string* instead = cloud_copy == cloud_copy_none       ? &g.TXT_ONLINE_CLOUD_NONE
                                 : cloud_copy == cloud_copy_not_ours ? &g.TXT_ONLINE_CLOUD_NOT_OURS
                                                                     : nullptr;
    draw_copy(g, canvas, 780, icon_cloud, datetime2, trophy2, instead);
    // The arrow points the way the copy would go.
    if (info == panel_download_offer)
      canvas.draw_sprite_ext("spr_arrow_right_120x120", 0, 540, copies_y, -1, 1, 0, colors::white,
                             1);
    else if (info == panel_upload_offer)
      canvas.draw_sprite("spr_arrow_right_120x120", 0, 540, copies_y);
  }
}

void obj_online_splash::describe(FieldSink& s) const {
  s.field("info", info);
  s.field("trophy1", trophy1);
  s.field("trophy2", trophy2);
  s.field("datetime1", dotted_date(datetime1));
  s.field("datetime2", dotted_date(datetime2));
  s.field("rot", rot);
  // The maps are reported by their number of keys, not by their contents.
  s.field("savemap1_keys", static_cast<int64_t>(savemap1.size()));
  s.field("savemap2_keys", static_cast<int64_t>(savemap2.size()));
  s.field("cloud_copy", cloud_copy);
  s.field("problem", problem);
  s.field("problem_detail", problem_detail);
}

// --- The panel's controls ---------------------------------------------------

void parent_online_control::on_user_event(int event) {
  // The sign-in screen lies over the panel and takes every tap and key.
  if (event == tap_event && !covered(game())) pressed();
}

// --- The login button and the checkbox ----------------------------------------

void obj_button_login::on_create() {
  depth = control_depth;
  mask = {-45, -45, 45, 45};
}

// The player's tap passes `ask`, so the sign-in screen opens unless the environment sets an
// account.
void obj_button_login::pressed() {
  Game& g = game();
  bool in = signed_in(g);
  // Signing out works in every state: what was pending is dropped.
  if (in) {
    sign_out(g);
    // Left on, automatic sign-in could sign the player straight back in at the next menu scene.
    // The save makes the change last.
    g.auto_login = 0;
    secure_save(g);
    logging_in = 0;
  } else if (!in) {
    start_sign_in(g, true);
    // Turns the button into a spinner, which on_draw shows only until the session exists.
    logging_in = 1;
  }
}

void obj_button_login::on_draw(Canvas& canvas) {
  Game& g = game();
  bool in = signed_in(g);
  if (logging_in == 1 && !in) {
    auto* p = online_panel(g);
    canvas.draw_sprite("spr_button_grey_90x90", 0, x, y);
    // Borrows the panel's angle, so this spinner turns in step with the panel's own.
    draw_spinner(canvas, x, y, p ? p->rot : 0);
    return;
  }
  canvas.draw_sprite("spr_button_online", in ? look_signed_in : look_signed_out, x, y);
}

void obj_button_login::describe(FieldSink& s) const { s.field("logging_in", logging_in); }

void obj_button_auto_login::on_create() {
  depth = control_depth;
  mask = {-45, -45, 45, 45};
}

// Switching on while signed out starts a sign-in at once, so the setting does not wait for the
// next scene; switching off leaves a running session alone.
void obj_button_auto_login::pressed() {
  Game& g = game();
  if (g.auto_login == 1) {
    play_sound(g, "sound_confirmation_negative");
    g.auto_login = 0;
  } else {
    play_sound(g, "sound_confirmation_positive");
    g.auto_login = 1;
    if (!signed_in(g)) start_sign_in(g, true);
  }
  // Saves the setting for both directions.
  secure_save(g);
}

void obj_button_auto_login::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_button_grey_90x90", 0, x, y);
  if (game().auto_login == 1) canvas.draw_sprite("spr_check_60x60", 0, x, y);
}

// --- Download and upload ----------------------------------------------------

void parent_cloud_button::on_create() {
  depth = control_depth;
  mask = {-45, -45, 45, 45};
}

// Common to download and upload, which differ in fetch_state, offer_state and other_offer. With no
// copies at hand it fetches first, and sync_result makes the offer; from the overview or the
// opposite offer the copies are already held and the offer follows at once. In other states, such
// as a running fetch or a warning, a tap does nothing.
void parent_cloud_button::pressed() {
  Game& g = game();
  auto* p = online_panel(g);
  if (!p || !signed_in(g)) return;
  if (p->info == panel_idle || p->info == panel_failed) {
    // The state tells sync_result which offer to make when the answer comes.
    p->info = fetch_state();
    remove_choice_buttons(g);
    cloud_sync(g);
  } else if (p->info == other_offer() || p->info == panel_overview) {
    play_sound(g, "sound_button_menu");
    offer_copy(g, offer_state());
  }
}

void parent_cloud_button::on_draw(Canvas& canvas) {
  Game& g = game();
  // Faded while signed out, when pressed() ignores the tap.
  double a = signed_in(g) ? 1 : 0.4;
  canvas.draw_sprite_ext("spr_button_grey_90x90", 0, x, y, 1, 1, 0, colors::white, a);
  canvas.draw_sprite_ext("spr_online_icons", icon(), x, y, 0.7, 0.7, 0, colors::white, a);
}

// --- No and Yes -------------------------------------------------------------

void obj_button_cloud_use_left::on_create() {
  depth = control_depth;
  mask = {-180, -60, 180, 60};
}

void obj_button_cloud_use_left::pressed() {
  Game& g = game();
  play_sound(g, "sound_confirmation_negative");
  // Leaves an offer or a warning without dropping the copies, so either button can make its offer
  // again without a new fetch.
  if (auto* p = online_panel(g)) p->info = panel_overview;
  remove_choice_buttons(g);
}

void obj_button_cloud_use_left::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.draw_sprite("spr_button_360x120", 0, x, y);
  canvas.set_text(g.font_orator_45, colors::white);
  canvas.draw_text(x, y + 4, g.TXT_NO);
}

void obj_button_cloud_use_right::on_create() {
  depth = control_depth;
  mask = {-180, -60, 180, 60};
}

// Asks twice: the first Yes only turns the offer into its warning and leaves the buttons in place,
// and the second one acts. Nothing is loaded or uploaded before that.
void obj_button_cloud_use_right::pressed() {
  Game& g = game();
  auto* p = online_panel(g);
  if (!p) return;
  play_sound(g, "sound_button_menu");
  switch (p->info) {
    case panel_download_offer:
      p->info = panel_download_warning;
      break;
    case panel_upload_offer:
      p->info = panel_upload_warning;
      break;
    case panel_download_warning:
      // No copy, or one that is not a save, would only wipe this device.
      if (p->cloud_copy != cloud_copy_usable) {
        // fail removes the choice buttons, this one included, so this branch and the next need no
        // clean-up of their own.
        p->fail(p->cloud_copy == cloud_copy_none ? problem_no_copy : problem_not_ours);
      } else if (!download_cloud_copy(g, *p)) {
        p->fail(problem_not_kept);
      } else {
        // The device's progress has just changed, so both copies are read again for the overview;
        // the state set next is the one sync_result waits for.
        cloud_sync(g);
        p->info = panel_refreshing;
        remove_choice_buttons(g);
      }
      break;
    case panel_upload_warning:
      start_upload(g, *p);
      break;
    default:
      break;
  }
}

void obj_button_cloud_use_right::on_draw(Canvas& canvas) {
  Game& g = game();
  auto* p = online_panel(g);
  bool warning = p && (p->info == panel_download_warning || p->info == panel_upload_warning);
  // Orange marks the Yes that acts, as opposed to the one that only leads to the warning.
  canvas.draw_sprite_ext("spr_button_360x120", 0, x, y, 1, 1, 0,
                         warning ? colors::orange : colors::white, 1);
  canvas.set_text(g.font_orator_45, colors::white);
  canvas.draw_text(x, y + 4, g.TXT_YES);
}
