// Every dialog and panel of the game keeps what it draws on its own panel,
// in both languages: read from the recorded drawing, each image and each
// text drawn over the topmost panel whose centre lies on the panel lies
// wholly within it, and so does every text drawn over it; no two buttons
// overlap; a text on a button (its label)
// stays within the button, and no other text runs into a button or into
// another text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/scene_names.h"
#include "core/textbox.h"
#include "economy/collection_screen.h"
#include "economy/rewards.h"
#include "economy/rewards_screen.h"
#include "economy/shop.h"
#include "kit/raw_server.h"
#include "persistence/online.h"
#include "persistence/online_panel.h"
#include "menus/info_screen.h"
#include "modes/bonus_reward.h"
#include "tutorials/parent_tutorial.h"
#include "kit/level_fixture.h"
#include "levels/level_exits.h"
#include "levels/level_review.h"
#include "localisation/update_language.h"
#include "levels/level_answers.h"
#include "levels/mission_panel.h"
#include "localisation/progress_bar.h"
#include "powers/power_menu.h"
#include "progress/achievements_screen.h"

namespace {

// A rectangle in canvas coordinates: x0 and y0 are its left and top edge, x1 and y1 its right and
// bottom edge.
struct Area {
  double x0, y0, x1, y1;
};

// The image of a sprite call: its frame's size scaled about its origin.
Area image_of(const SpriteSheet& sheet, const DrawCall& c) {
  const SpriteInfo* info = sheet.find(c.name);
  // A sprite missing from the sheet is taken as a single point at its drawing position, so it can
  // still be reported for lying where it should not, but never for its size.
  if (!info) return {c.x, c.y, c.x, c.y};
  // A negative scale mirrors an image, so its absolute value gives the size. For an image 100 wide
  // with its origin at 50, drawn at x 540 with scale 2, the area runs from 440 to 640.
  const double xs = std::abs(c.sprite.xscale), ys = std::abs(c.sprite.yscale);
  const double left = c.x - info->xorigin * xs, top = c.y - info->yorigin * ys;
  return {left, top, left + info->width * xs, top + info->height * ys};
}

// The images that count as a dialog's background. A dialog drawn on another image has to be
// entered here; otherwise it is measured against a panel beneath it or reported as having none.
const std::set<std::string> panel_images = {"spr_textbox_rounded", "spr_info_panel",
                                            "spr_inventory_splash", "spr_power_menu"};

// Half a pixel is allowed on each side for fractions from scaling: against a box starting at 100,
// an edge at 99.6 still passes and one at 99.4 does not.
bool inside(const Area& a, const Area& box) {
  return a.x0 >= box.x0 - 0.5 && a.x1 <= box.x1 + 0.5 && a.y0 >= box.y0 - 0.5 &&
         a.y1 <= box.y1 + 0.5;
}
// Decides what an area belongs to, with the edges included: a picture to its panel and a label to
// its button.
bool centre_in(const Area& a, const Area& box) {
  const double cx = (a.x0 + a.x1) / 2, cy = (a.y0 + a.y1) / 2;
  return cx >= box.x0 && cx <= box.x1 && cy >= box.y0 && cy <= box.y1;
}
// Overlapping by more than a hair: anti-aliased edges may touch.
bool overlap(const Area& a, const Area& b) {
  // The shared width and height must both exceed 2 pixels. Areas from 0 to 100 and from 98 to 200
  // share 2 and pass, while a second one starting at 97 shares 3 and counts. For areas apart the
  // difference is negative.
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 2 &&
         std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 2;
}

// The box a text call covers, from the font's measures: wrapped as the
// canvas wraps it, placed by its alignment, scaled about its origin.
Area text_of(Kit& kit, const DrawCall& c) {
  const TextExtent e = kit.canvas().fonts().text_extent(c.font, c.name, c.text.wrap_width);
  const double w = e.width * std::abs(c.text.xscale), h = e.height * std::abs(c.text.yscale);
  // The anchor is the left edge, the middle or the right edge of the text. A text 200 wide at x
  // 540 covers 540 to 740, 440 to 640 or 340 to 540.
  const double left = c.text.halign == HAlign::left     ? c.x
                      : c.text.halign == HAlign::center ? c.x - w / 2
                                                        : c.x - w;
  const double top = c.text.valign == VAlign::top      ? c.y
                     : c.text.valign == VAlign::middle ? c.y - h / 2
                                                       : c.y - h;
  return {left, top, left + w, top + h};
}

std::string where(const DrawCall& c, const Area& a) {
  return "\"" + c.name + "\" (" + std::to_string(int(a.x0)) + "," + std::to_string(int(a.y0)) +
         ")-(" + std::to_string(int(a.x1)) + "," + std::to_string(int(a.y1)) + ")";
}

// What the last frame drew out of place over the topmost panel, or
// "no panel".
std::string layout_faults(Kit& kit) {
  const SpriteSheet& sheet = kit.canvas().sprites();
  const auto calls = kit.canvas().calls();
  size_t top = calls.size();
  // The index is overwritten by each later match, so the last panel drawn remains, and that is the
  // one lying on top of the others.
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].kind == DrawCall::Kind::sprite && panel_images.count(calls[i].name)) top = i;
  // A result that is not empty, so a dialog that failed to draw its panel fails the test instead
  // of passing with nothing to measure.
  if (top == calls.size()) return "no panel";
  const Area panel = image_of(sheet, calls[top]);
  std::string out;
  // The pointers lead into the list of calls above, which stays unchanged until the function
  // returns.
  std::vector<std::pair<const DrawCall*, Area>> buttons, texts;
  // Starts behind the panel, because what was drawn before it belongs to the screen or dialog
  // beneath and may stick out anywhere.
  for (size_t i = top + 1; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    if (c.kind != DrawCall::Kind::sprite && c.kind != DrawCall::Kind::text) continue;
    // An empty or fully transparent text covers nothing the player can see.
    if (c.kind == DrawCall::Kind::text && (c.name.empty() || c.alpha <= 0)) continue;
    const Area a = c.kind == DrawCall::Kind::sprite ? image_of(sheet, c) : text_of(kit, c);
    // A picture may stand off the panel (the trophy above the medal's
    // dialog); a text drawn over a panel is the panel's and stays on it.
    if (c.kind == DrawCall::Kind::sprite && !centre_in(a, panel)) continue;
    // Faults are collected and not returned at the first one, and the area is still compared with
    // the others below, so one run names everything that is out of place.
    if (!inside(a, panel)) out += where(c, a) + " leaves " + calls[top].name + "; ";
    if (c.kind == DrawCall::Kind::text) texts.push_back({&c, a});
    if (c.kind == DrawCall::Kind::sprite && c.name == "spr_textbox_button")
      buttons.push_back({&c, a});
  }
  // The inner index starts one further on, so a pair is reported once and no button is compared
  // with itself.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      if (overlap(buttons[i].second, buttons[j].second))
        out += "buttons at " + where(*buttons[i].first, buttons[i].second) + " and " +
               where(*buttons[j].first, buttons[j].second) + " overlap; ";
  for (const auto& [text, a] : texts) {
    for (const auto& [button, b] : buttons) {
      // The centre decides which rule applies: a text centred on a button is its label and must
      // fit inside it, while any other text must keep clear of the button.
      if (centre_in(a, b) ? !inside(a, b) : overlap(a, b))
        out += where(*text, a) + " runs into the button at " + where(*button, b) + "; ";
    }
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      // The copies of an outlined text lie on one another by design.
      if (texts[i].first->name != texts[j].first->name && overlap(texts[i].second, texts[j].second))
        out += where(*texts[i].first, texts[i].second) + " overlaps " +
               where(*texts[j].first, texts[j].second) + "; ";
  return out;
}

template <class T>
void tap_first(Kit& kit) {
  auto* t = kit.find<T>();
  // This leaves the helper and not the test that called it. When nothing was there to tap, the
  // check that the expected dialog is shown stops the test afterwards.
  ASSERT_NE(t, nullptr);
  kit.tap(t->x, t->y);
}

// Gives each kind a plain function, so that a row of the table can name what must be on screen as
// a function pointer.
template <class T>
bool shows(Kit& kit) {
  return kit.find<T>() != nullptr;
}

// Tutorials are marked as seen, since one opening by itself would be the topmost panel and get
// measured in place of the dialog.
KitOptions screen(const char* scene) {
  return KitOptions{.first_scene = scene, .tutorials_seen = true};
}

// The online panel, signed in to a server on 127.0.0.1 that holds no copy,
// put into `info` (with a copy of each side, or the problem it names).
void open_online_panel(Kit& k, int info, int problem = problem_none) {
  // Static, so the cases share one server, which lives on until the program ends; its answers are
  // set anew for each case.
  static RawServer server;
  const std::string folder =
      "HTTP/1.1 207 Multi-Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  server.set_answers(
      {folder, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"});
  Game& g = k.game();
  sign_in_with(g, CloudAccount{server.origin() + "/dav/", "player", "pw"});
  // The requests travel over a real connection, so the number of steps they take is not fixed. The
  // loop waits until the sign-in is done and nothing is running any more, and its limit lets a
  // failure reach the checks below instead of hanging.
  for (int i = 0; i < 20000 && (!signed_in(g) || g.plat.web.running() > 0); ++i) k.step();
  k.tap(990, 90);
  // The panel works its own way to the overview after it opens. The loop also ends when the panel
  // is gone, and the check that follows reports that.
  for (int i = 0; i < 20000 && online_panel(g) && online_panel(g)->info != panel_overview; ++i)
    k.step();
  obj_online_splash* p = online_panel(g);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(signed_in(g));
  // From here the state is written by hand, once the panel has settled, so a conflict or a warning
  // can be measured without making the server produce it. The points and the date fill the lines
  // that compare the two copies.
  p->info = info;
  p->problem = problem;
  p->cloud_copy = cloud_copy_usable;
  p->trophy1 = 150;
  p->trophy2 = 88;
  p->datetime2 = DateTime{2025, 12, 28};
  // Writing the state does not create buttons by itself, and without them these four states would
  // be measured half empty.
  if (info == panel_download_offer || info == panel_upload_offer ||
      info == panel_download_warning || info == panel_upload_warning)
    make_choice_buttons(g);
}

bool shows_online_panel(Kit& k) { return k.find<obj_online_splash>() != nullptr; }

TEST(DialogLayout, EveryDialogAndPanelKeepsItsButtonsOnItsPanel) {
  struct Case {
    const char* name;
    KitOptions options;
    std::function<void(Kit&)> open;
    // Checked before the layout is measured. Without it, a case whose dialog never opened could
    // pass on the strength of some other panel.
    bool (*shown)(Kit&);  // the kind that opened is there
  };
  const Case cases[] = {
      {"online panel, no copy in the cloud", screen("room_menu"),
       [](Kit& k) {
         open_online_panel(k, panel_overview);
         // Set after the helper has returned, because the helper itself marks the copy as usable.
         online_panel(k.game())->cloud_copy = cloud_copy_none;
       },
       shows_online_panel},
      {"online panel, not a Glyphfall copy", screen("room_menu"),
       [](Kit& k) {
         open_online_panel(k, panel_overview);
         online_panel(k.game())->cloud_copy = cloud_copy_not_ours;
       },
       shows_online_panel},
      {"online download offer", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_download_offer); }, shows_online_panel},
      {"online upload offer", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_upload_offer); }, shows_online_panel},
      {"online download warning", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_download_warning); }, shows_online_panel},
      {"online upload warning", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_upload_warning); }, shows_online_panel},
      {"online uploading", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_uploading); }, shows_online_panel},
      {"online conflict", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_failed, problem_conflict); }, shows_online_panel},
      {"online wrong password", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_failed, problem_wrong_password); },
       shows_online_panel},
      {"online refused", screen("room_menu"),
       [](Kit& k) {
         open_online_panel(k, panel_failed, problem_refused);
         // The refusal names the server's answer, so it is filled in to have that text measured as
         // well.
         online_panel(k.game())->problem_detail = "503";
       },
       shows_online_panel},
      {"online too slow", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_failed, problem_too_slow); }, shows_online_panel},
      {"online not kept", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_failed, problem_not_kept); }, shows_online_panel},
      {"online not ours", screen("room_menu"),
       [](Kit& k) { open_online_panel(k, panel_failed, problem_not_ours); }, shows_online_panel},
      {"message", screen("room_menu"),
       [](Kit& k) { textbox_open(k.game(), "Title", textbox_ok, "A message of one line."); },
       shows<obj_button_answer_ok>},
      {"question", screen("room_menu"),
       [](Kit& k) { textbox_open(k.game(), "Title", textbox_yes_no, "A question?"); },
       shows<obj_button_answer_yes>},
      {"progress", screen("room_language"),
       [](Kit& k) { open_progress_dialog(k.game(), "Title", textbox_progress_cancel, "Waiting."); },
       shows<obj_progress_bar>},
      {"download progress", screen("room_language"),
       [](Kit& k) {
         open_progress_dialog(k.game(), k.game().TXT_DOWNLOADING, textbox_progress_cancel,
                              k.game().TXT_DESC_DOWNLOADING);
         k.game().downloading = 1;  // the bar shows what the download reports
         // A caption with figures of this size gives the bar a realistic width of text, which an
         // empty caption would not test.
         k.find<obj_progress_bar>()->caption = download_caption(192000, 2396949);
       },
       shows<obj_progress_bar>},
      {"shop purchase", screen("room_shop"),
       [](Kit& k) {
         k.game().cash = 100000;
         tap_first<obj_shop_parent>(k);
       },
       shows<obj_shop_splash>},
      {"shop help", screen("room_shop"),
       [](Kit& k) {
         tap_first<obj_shop_parent>(k);
         tap_first<obj_shop_help>(k);
       },
       shows<obj_shop_help_splash>},
      {"achievement", screen("room_achievements"),
       [](Kit& k) { achievement_splash_open(k.game(), 0); }, shows<obj_achievement_splash>},
      {"opened mystery box", screen("room_rewards"),
       [](Kit& k) {
         add_reward(k.game(), reward_type_mystery_box, 0);
         // The reward is added while the screen is already open, so the scene is entered again to
         // have a tile built for it.
         k.rt().goto_scene("room_rewards");
         k.step(2);
         tap_first<obj_reward_tile>(k);
       },
       shows<obj_reward_splash>},
      {"opened prize box", screen("room_rewards"),
       [](Kit& k) {
         add_reward(k.game(), reward_type_prize_box, 4);
         k.rt().goto_scene("room_rewards");
         k.step(2);
         tap_first<obj_reward_tile>(k);
       },
       shows<obj_reward_splash>},
      {"inventory", screen(room::collection), [](Kit& k) { tap_first<obj_button_inventory>(k); },
       shows<obj_inventory_splash>},
      {"information", screen("room_settings"), [](Kit& k) { k.tap(960, 420); },
       shows<obj_info_splash>},
      {"mission panel", play_options(1, 12), [](Kit& k) { settle_board(k); },
       shows<obj_mission_status>},
      {"tutorial", KitOptions{.first_scene = "room_level", .level = 12}, [](Kit&) {},
       shows<parent_tutorial>},
      {"power menu", play_options(1, 1),
       [](Kit& k) {
         settle_board(k);
         power_menu_open(k.game(), 1);
       },
       shows<obj_power_menu>},
      {"failed level", play_options(1, 1),
       [](Kit& k) {
         settle_board(k);
         // No moves left with a score this low ends the level as failed, which brings the retry
         // button.
         k.game().score = 100;
         k.find<ctrl_level>()->moves = 0;
         wait_for_dialog(k);
       },
       shows<obj_button_retry>},
      {"completed level", play_options(1, 1),
       [](Kit& k) {
         settle_board(k);
         // Three medals and a best score of 9000 are already on record, so 4600 completes the
         // level without improving on anything.
         k.game().level_cleared[1] = 3;
         k.game().level_highscore[1] = 9000;
         k.game().score = 4600;
         k.find<ctrl_level>()->moves = 0;
         wait_for_dialog(k);
       },
       shows<obj_button_review>},
      {"medal", play_options(1, 1),
       [](Kit& k) {
         settle_board(k);
         k.game().score = 4600;
         k.find<ctrl_level>()->moves = 0;
         wait_for_dialog(k);
         // Here nothing is on record beforehand, so the same 4600 points earn a medal. Its dialog
         // comes second, after the first one has been confirmed.
         tap_ok(k);
       },
       shows<obj_button_next_level>},
      {"bonus reward", play_options(1, -1),
       [](Kit& k) {
         settle_board(k);
         k.game().score = 3000;
         answer_result_first_step(k.game());
       },
       shows<obj_all_or_nothing_reward>},
  };
  for (const char* code : {"en-GB", "no-NB"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + code);
      // A new game for each dialog and language, so no dialog is left over to lie beneath or above
      // the next.
      Kit kit(c.options);
      // The language is changed before the dialog opens, because a dialog may take its texts at
      // that moment and would otherwise be measured in the wrong language.
      update_language(kit.game(), code);
      kit.step(2);
      c.open(kit);
      // The layout is read from the last frame drawn, so the dialog gets a few steps to build its
      // parts and draw them.
      kit.step(3);
      // A dialog that did not open ends the whole test here, whereas a layout fault is recorded
      // and the remaining cases still run.
      ASSERT_TRUE(c.shown(kit));
      EXPECT_EQ(layout_faults(kit), "");
    }
  }
}

}  // namespace
