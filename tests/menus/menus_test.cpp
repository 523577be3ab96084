// The main menu, settings and the back button.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/level_fixture.h"
#include "menus/ctrl_menu.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_buttons.h"
#include "persistence/save_map.h"

namespace {

// Each test builds its own simulated game, taps buttons or presses the back key as a player would,
// and reads back the scene, the dialog, the drawn sprites, the sounds played or the saved values.
// Where a tap changes the scene, the tests run a frame before they read its name, while dialogs
// and game fields are read straight after the tap. The helper opens the game on a named screen
// instead of the main menu. State set directly on the game stands in for progress a player would
// have made.
Kit at(const char* scene) { return Kit(KitOptions{.first_scene = scene}); }

TEST(MainMenu, ButtonsLeadToTheirScreens) {
  Kit kit;
  kit.step();
  // The settings row is the seventh: scroll it into view first.
  kit.find<ctrl_menu>()->target_scroll = 960;
  kit.step(20);
  ASSERT_TRUE(kit.tap_on<obj_button_settings>());
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_settings");
  ASSERT_TRUE(kit.tap_on<obj_button_back>());
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_menu");
  ASSERT_TRUE(kit.tap_on<obj_button_play>());
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_mode");
}

// The lock depends on the first power's flag alone here: with it unset the tap opens a dialog, and
// once it is set the same button leads to the shop.
TEST(MainMenu, ShopStaysShutUntilTheFirstPower) {
  Kit kit;
  kit.step();
  ASSERT_TRUE(kit.tap_on<obj_button_shop>());
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_LOCKED);
  EXPECT_EQ(open_dialog(kit)->msg_text, kit.game().TXT_SHOP_CLOSED_DESC);
  tap_ok(kit);
  kit.game().power_unlocked[0] = 1;
  ASSERT_TRUE(kit.tap_on<obj_button_shop>());
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_shop");
}

// The icons of the rows drawn this frame, top row first.
std::vector<int> menu_icons_drawn(Kit& kit, const char* sprite) {
  std::vector<int> images;
  // The images come out in the order of the draw calls, so two results compare equal only if the
  // same rows were drawn in the same order.
  for (const DrawCall& d : kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (d.name == sprite) images.push_back(d.image);
  return images;
}

// Sound off is shown by the sound switch alone: every carousel row keeps its
// own icon, while the switch in settings shows its off image.
TEST(MainMenu, OnlyTheSoundSwitchShowsThatSoundIsOff) {
  Kit kit;
  kit.step(2);
  // Taken while sound is on and compared whole after it is turned off, so a change to a single
  // row's image, or to the number of rows, fails the test.
  const std::vector<int> with_sound = menu_icons_drawn(kit, "spr_menu_icons");
  ASSERT_EQ(with_sound.size(), 3u) << "three rows show";
  kit.game().sound = 0;
  kit.step();
  EXPECT_EQ(menu_icons_drawn(kit, "spr_menu_icons"), with_sound);
  kit.rt().goto_scene("room_settings");
  kit.step(2);
  const std::vector<int> settings = menu_icons_drawn(kit, "spr_settings_icons");
  EXPECT_NE(std::ranges::find(settings, 1), settings.end()) << "the sound switch shows off";
}

TEST(MainMenu, ExitAsksAndYesEndsTheGame) {
  Kit kit;
  kit.step();
  // The back key and the exit button must both lead to the exit question. No leaves the game
  // running, so one Kit serves for both.
  kit.key_back();
  kit.step();
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_EXIT_PROMPT);
  tap_no(kit);
  EXPECT_FALSE(kit.rt().ended());
  ASSERT_TRUE(kit.tap_on<obj_button_exit>());
  tap_yes(kit);
  EXPECT_TRUE(kit.rt().ended());
}

TEST(BackButton, OneScreenBackOrHomeWhenHeld) {
  struct Case {
    const char* scene;
    const char* back_to;
  };
  for (Case c : {Case{"room_select", "room_mode"}, Case{"room_mode", "room_menu"},
                 Case{"room_language", "room_settings"}, Case{"room_settings", "room_menu"}}) {
    Kit kit = at(c.scene);
    kit.step();
    ASSERT_TRUE(kit.tap_on<obj_button_back>());
    kit.step();
    EXPECT_EQ(kit.rt().scene(), c.back_to) << c.scene;
  }
  // From here the button is held, not tapped. A tap on this screen leads to room_mode, as the
  // first case shows, so arriving in room_menu proves that the hold took another path.
  Kit kit = at("room_select");
  kit.step();
  auto* b = kit.find<obj_button_back>();
  kit.down(b->x, b->y);
  kit.step(15);
  EXPECT_EQ(kit.rt().scene(), "room_select") << "15 held frames stay";
  // This makes 17 frames in all: the 16th triggers the move and one more lets the scene change, as
  // after a tap.
  kit.step(2);
  EXPECT_EQ(kit.rt().scene(), "room_menu") << "the 16th leaves for the main menu";
  kit.up(540, 960);
  kit.step();
}

TEST(BackButton, WaitsWhileADictionaryLoads) {
  Kit kit = at("room_settings");
  // Set before the first frame, so the button already carries the waiting title when it is read.
  // The tap still lands on the button, but the scene must not change.
  kit.game().loading = 1;
  kit.step();
  EXPECT_EQ(kit.find<obj_button_back>()->button_title, kit.game().TXT_WAIT);
  ASSERT_TRUE(kit.tap_on<obj_button_back>());
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_settings");
}

TEST(Settings, SoundToggleIsSavedAtOnce) {
  Kit kit = at("room_settings");
  kit.step();
  ASSERT_TRUE(kit.tap_on<obj_button_sound>());
  EXPECT_EQ(kit.game().sound, 0);
  EXPECT_TRUE(kit.audio().plays().empty()) << "turning sound off plays nothing";
  // The test makes no save call of its own, so the value can survive the restart only if the tap
  // itself wrote it.
  kit.restart();
  kit.step();
  EXPECT_EQ(kit.game().sound, 0) << "the new value is in save.dat";
  kit.rt().goto_scene("room_settings");
  kit.step();
  ASSERT_TRUE(kit.tap_on<obj_button_sound>());
  EXPECT_EQ(kit.game().sound, 1);
  // An assertion that stops the test, because back() on an empty list of sounds would be
  // undefined.
  ASSERT_FALSE(kit.audio().plays().empty());
  EXPECT_EQ(kit.audio().plays().back().name, "sound_confirmation_positive");
}

TEST(Settings, DeleteDataTakesTwoYesAnswers) {
  // Both runs pass the first question. They part at the second, where No must leave the cash and
  // the cleared level exactly as they were.
  for (bool confirm : {false, true}) {
    Kit kit = at("room_settings");
    Game& g = kit.game();
    g.cash = 1234;
    g.level_cleared[1] = 3;
    g.language = 0;
    g.sound = 1;
    kit.step();
    ASSERT_TRUE(kit.tap_on<obj_button_data>());
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_QUESTION_DELETE);
    tap_yes(kit);
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_WARNING);
    EXPECT_EQ(kit.find<obj_button_answer_yes>()->button_title, g.TXT_DELETE);
    if (confirm) {
      tap_yes(kit);
      EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_DONE);
      EXPECT_EQ(g.cash, 0);
      EXPECT_EQ(g.level_cleared[1], 0);
      EXPECT_EQ(g.sound, 1);
      tap_ok(kit);
      EXPECT_EQ(open_dialog(kit), nullptr);
    } else {
      tap_no(kit);
      EXPECT_EQ(open_dialog(kit), nullptr);
      EXPECT_EQ(g.cash, 1234);
      EXPECT_EQ(g.level_cleared[1], 3);
    }
  }
}

}  // namespace
