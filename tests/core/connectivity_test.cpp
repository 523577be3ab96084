// The connectivity watch of the ad-supported edition: a level pauses behind
// the no-internet panel while the device is offline (never under a dialog),
// resumes when the network returns, and can be left for the main menu.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/global_controller.h"
#include "core/no_internet.h"
#include "kit/board_fixture.h"
#include "kit/level_fixture.h"

namespace {

// Level 3 counts time (90 seconds).
struct TimedLevel {
  // The level may open with a dialog up, which would hold back the watch and the clock, so it is
  // closed and one more step is run. A test therefore begins with the textbox flag at 0, which the
  // first test asserts before relying on it.
  explicit TimedLevel(const std::string& edition = "ads") : kit(options(edition)) {
    settle_board(kit);
    if (open_dialog(kit) || g().textbox != 0) tap_close(kit);
    kit.step();
  }
  // Static because the initialiser of kit calls it while the fixture is still being built. The
  // edition has to be in the options before the Kit is made from them.
  static KitOptions options(const std::string& edition) {
    KitOptions o = play_options(1, 3);
    o.edition = edition;
    return o;
  }
  Game& g() { return kit.game(); }
  // Looks up the level controller on each call and uses it unchecked, so it may be called only
  // while a level is the scene.
  int playtime() { return kit.find<ctrl_level>()->playtime; }
  obj_no_internet* panel() { return kit.find<obj_no_internet>(); }
  Kit kit;
};

// Counts the banner sprites on the canvas. The prefix must match at position 0, so the banner of
// either language counts.
size_t banners(Kit& kit) {
  auto calls = kit.canvas().calls_of(DrawCall::Kind::sprite);
  return std::count_if(calls.begin(), calls.end(),
                       [](const DrawCall& c) { return c.name.rfind("spr_house_banner", 0) == 0; });
}

TEST(Connectivity, OfflineUnderADialogPausesOnceItClosesAndOnlineAgainTheClockRuns) {
  TimedLevel level;
  Game& g = level.g();
  ASSERT_EQ(g.textbox, 0);
  // The network goes and the dialog opens between the same two steps, so the watch never sees the
  // device offline without a dialog up.
  g.plat.device.online = false;
  textbox_open(g, "Title", textbox_ok, "Text");
  level.kit.step(60);
  EXPECT_EQ(level.panel(), nullptr) << "the open dialog comes first";
  EXPECT_EQ(g.pause_no_internet, 0);

  textbox_close(g);
  level.kit.step(15);
  obj_no_internet* panel = level.panel();
  ASSERT_NE(panel, nullptr) << "paused within half a second of the dialog closing";
  EXPECT_EQ(g.pause_no_internet, 1);
  // The panel holds the same textbox flag as a dialog, so code that waits for dialogs waits for
  // the panel too.
  EXPECT_EQ(g.textbox, 1);
  EXPECT_EQ(panel->x, 540);
  EXPECT_EQ(panel->y, 960);
  EXPECT_EQ(panel->depth, -400);
  EXPECT_EQ(panel->msg_question, g.TXT_NO_INTERNET);
  EXPECT_EQ(panel->msg_text, g.TXT_NO_INTERNET_WAIT);
  auto* quit = level.kit.find<obj_button_quit_to_menu>();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->y, 1050);
  EXPECT_EQ(quit->button_title, g.TXT_QUIT_LOWER);
  EXPECT_EQ(level.kit.all<obj_no_internet>().size(), 1u) << "made once, not at every poll";

  // The dots count up every half second, and the clock stands still.
  int clock = level.playtime();
  // Five samples, 15 steps apart, reach past the wrap: one, two and three dots, then none, then
  // one again. Four would not show that the count starts over.
  std::vector<std::string> dots;
  for (int i = 0; i < 5; ++i) {
    level.kit.step(15);
    dots.push_back(panel->dotstring);
  }
  EXPECT_EQ(level.kit.all<obj_no_internet>().size(), 1u);
  std::vector<std::string> cycle{".", "..", "...", "", "."};
  EXPECT_EQ(dots, cycle);
  EXPECT_EQ(level.playtime(), clock);

  // The banner lost while offline comes back with the network.
  g.plat.adverts->remove_banner();
  g.plat.device.online = true;
  // A poll comes within 15 steps, half a second at 30 steps a second; the sixteenth leaves one to
  // spare.
  level.kit.step(16);
  EXPECT_EQ(level.panel(), nullptr);
  EXPECT_EQ(level.kit.find<obj_button_quit_to_menu>(), nullptr);
  EXPECT_EQ(g.pause_no_internet, 0);
  EXPECT_EQ(g.textbox, 0);
  // Exactly one: the banner taken away above is back, and not drawn twice.
  EXPECT_EQ(banners(level.kit), 1u);
  // 61 steps are two seconds and one step, so the clock must drop whatever part of a second it had
  // reached when it stopped.
  level.kit.step(61);
  EXPECT_LT(level.playtime(), clock) << "the clock runs again";
}

TEST(Connectivity, QuittingFromThePanelAsksFirstAndYesGoesToTheMainMenu) {
  TimedLevel level;
  Game& g = level.g();
  g.plat.device.online = false;
  level.kit.step(16);
  obj_no_internet* panel = level.panel();
  ASSERT_NE(panel, nullptr);

  level.kit.tap(540, 1050);
  // The same panel object serves both stages: 0 waits for the network and 1 asks about quitting.
  // Only its texts and buttons are exchanged, so the pointer taken above stays good.
  EXPECT_EQ(panel->stage, 1);
  EXPECT_EQ(panel->msg_question, g.TXT_QUESTION_QUIT);
  EXPECT_EQ(panel->msg_text, g.TXT_DESC_QUIT);
  EXPECT_EQ(level.kit.find<obj_button_quit_to_menu>(), nullptr);
  auto* no = level.kit.find<obj_button_quit_to_menu_no>();
  auto* yes = level.kit.find<obj_button_quit_to_menu_yes>();
  ASSERT_TRUE(no && yes);
  EXPECT_EQ(no->x, 300);
  EXPECT_EQ(yes->x, 780);
  EXPECT_EQ(no->button_title, g.TXT_NO);
  EXPECT_EQ(yes->button_title, g.TXT_YES);
  // Two poll intervals pass with the device still offline, and the question must not bring up a
  // second panel.
  level.kit.step(30);
  EXPECT_EQ(level.kit.all<obj_no_internet>().size(), 1u);
  auto texts = level.kit.canvas().calls_of(DrawCall::Kind::text);
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const DrawCall& c) {
    return c.name.find('.') == 0;
  })) << "no waiting dots under the question";

  level.kit.tap(300, 1050);
  EXPECT_EQ(panel->stage, 0);
  EXPECT_EQ(panel->msg_question, g.TXT_NO_INTERNET);
  EXPECT_EQ(level.kit.all<obj_button_quit_to_menu_no>().size(), 0u);
  EXPECT_EQ(level.kit.all<obj_button_quit_to_menu_yes>().size(), 0u);
  ASSERT_EQ(level.kit.all<obj_button_quit_to_menu>().size(), 1u);

  // The two taps must come in this order, since the yes button exists only after the quit button
  // has been pressed.
  level.kit.tap(540, 1050);
  level.kit.tap(780, 1050);
  EXPECT_EQ(level.kit.rt().scene(), "room_menu");
  // Both flags live in the Game, which outlasts the level. Left at 1 they would follow the player
  // into the menu as a pause and an open dialog.
  EXPECT_EQ(g.pause_no_internet, 0);
  EXPECT_EQ(g.textbox, 0);
  EXPECT_EQ(level.kit.find<obj_no_internet>(), nullptr);
  auto plays = level.kit.audio().plays();
  EXPECT_TRUE(std::any_of(plays.begin(), plays.end(),
                          [](const auto& p) { return p.name == "sound_confirmation_negative"; }));
  level.kit.step(30);
  EXPECT_EQ(level.kit.find<obj_no_internet>(), nullptr) << "the menu is not watched";
}

TEST(Connectivity, TheAdFreeEditionPlaysOnOffline) {
  TimedLevel level("noads");
  Game& g = level.g();
  g.plat.device.online = false;
  int clock = level.playtime();
  // 91 steps at 30 a second are three full seconds and one step, so a clock that never stopped has
  // lost exactly 3.
  level.kit.step(91);
  EXPECT_EQ(level.panel(), nullptr);
  EXPECT_EQ(g.pause_no_internet, 0);
  EXPECT_EQ(g.textbox, 0);
  EXPECT_EQ(level.playtime(), clock - 3);
  EXPECT_EQ(banners(level.kit), 0u);
}

}  // namespace
