// The back key (Escape in a window): on each screen it does what that
// screen's back or quit button does, and in a dialog or panel it answers no
// or closes, leaving the screen beneath as it was.

#include <gtest/gtest.h>

#include "economy/shop.h"
#include "kit/level_fixture.h"
#include "kit/tutorial_fixture.h"
#include "powers/power_menu.h"

namespace {
// The step after the key lets the game act on the press, so that the tests can look at the result
// as soon as this returns.
void back(Kit& kit) {
  kit.key_back();
  kit.step();
}
}  // namespace

TEST(BackKey, LeavesEachScreenAsItsBackButtonDoes) {
  struct Case {
    const char* scene;
    const char* back_to;
  };
  // Each screen is entered directly and not by way of another one, so the target is fixed by the
  // screen and not by the path the player took. The language screen is the one that returns to the
  // settings.
  for (Case c : {Case{"room_select", "room_mode"}, Case{"room_mode", "room_menu"},
                 Case{"room_shop", "room_menu"}, Case{"room_rewards", "room_menu"},
                 Case{"room_collection", "room_menu"}, Case{"room_achievements", "room_menu"},
                 Case{"room_statistics", "room_menu"}, Case{"room_settings", "room_menu"},
                 Case{"room_language", "room_settings"}}) {
    Kit kit(KitOptions{.first_scene = c.scene, .tutorials_seen = true});
    kit.step(2);
    // An open dialog would take the press for itself, and the scene would then stay for the wrong
    // reason.
    ASSERT_EQ(kit.game().textbox, 0) << c.scene;
    back(kit);
    EXPECT_EQ(kit.rt().scene(), c.back_to) << c.scene;
  }
}

TEST(BackKey, WaitsWhileADictionaryLoads) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  // Set before the first step, so the screen is already waiting when the key arrives. The press is
  // dropped: the scene must still be the settings afterwards.
  kit.game().loading = 1;
  kit.step();
  back(kit);
  EXPECT_EQ(kit.rt().scene(), "room_settings");
}

TEST(BackKey, InALevelAsksToQuitAndAgainAnswersNo) {
  LevelPlay l(1);
  back(l.kit);
  ASSERT_NE(open_dialog(l.kit), nullptr);
  EXPECT_EQ(open_dialog(l.kit)->msg_question, l.g().TXT_QUESTION_QUIT);
  back(l.kit);
  EXPECT_EQ(open_dialog(l.kit), nullptr) << "the second press answers no";
  // Two further steps give a scene change that was requested but not yet carried out the time to
  // show itself.
  l.kit.step(2);
  EXPECT_EQ(l.kit.rt().scene(), "room_level");
}

TEST(BackKey, AnswersNoOrClosesTheOpenDialog) {
  // Yes/no on the main menu: no, and the game goes on.
  Kit menu;
  menu.step();
  back(menu);
  ASSERT_NE(open_dialog(menu), nullptr);
  back(menu);
  EXPECT_EQ(open_dialog(menu), nullptr);
  // The question on the main menu is about leaving the game, so beside the closed dialog the
  // runtime must not have been told to end.
  EXPECT_FALSE(menu.rt().ended());
  EXPECT_EQ(menu.rt().scene(), "room_menu");

  // A message with one button closes with it; the screen stays.
  Kit select(KitOptions{.first_scene = "room_select", .tutorials_seen = true});
  select.step();
  select.game().text_button = 0;
  select.game().text_answer = 3;
  textbox_open(select.game(), "Title", textbox_ok, "Text");
  select.step();
  back(select);
  EXPECT_EQ(open_dialog(select), nullptr);
  EXPECT_EQ(select.rt().scene(), "room_select");
}

TEST(BackKey, ClosesTheShopsPurchaseDialogThenLeaves) {
  Kit kit(KitOptions{.first_scene = "room_shop", .tutorials_seen = true});
  kit.step(2);
  auto* row = kit.find<obj_shop_parent>();
  ASSERT_NE(row, nullptr);
  kit.tap(row->x, row->y);
  ASSERT_NE(kit.find<obj_shop_splash>(), nullptr);
  // The first press is used up by the purchase dialog and leaves the shop in place; it takes a
  // second one to leave for the menu.
  back(kit);
  EXPECT_EQ(kit.find<obj_shop_splash>(), nullptr);
  EXPECT_EQ(kit.rt().scene(), "room_shop");
  back(kit);
  EXPECT_EQ(kit.rt().scene(), "room_menu");
}

TEST(BackKey, ClosesThePowerMenuAndATutorial) {
  LevelPlay l(1);
  // The power menu needs powers to offer, so the level has its medal, the powers are unlocked and
  // there is stock before the button is tapped.
  l.g().level_cleared[5] = 1;
  l.g().power_unlocked.fill(1);
  l.g().power_count.fill(3);
  l.kit.step();
  auto* powers = l.kit.find<obj_button_powers>();
  l.kit.tap(powers->x, powers->y);
  ASSERT_EQ(l.g().power_menu, 1);
  back(l.kit);
  EXPECT_EQ(l.g().power_menu, 0);
  EXPECT_EQ(l.kit.find<obj_power_menu>(), nullptr);
  // The same press must not reach the level beneath, where it would ask whether to quit.
  EXPECT_EQ(open_dialog(l.kit), nullptr) << "one press, one step back";

  Kit kit(tutorial_options("", "room_level", 1));
  kit.step(3);
  ASSERT_NE(shown_tutorial(kit), nullptr);
  // The number is kept and not the pointer: the tutorial is gone after the key, and another that
  // is due may have taken its place, which also counts as closed.
  int first = shown_tutorial(kit)->tutorial;
  back(kit);
  parent_tutorial* now = shown_tutorial(kit);
  EXPECT_TRUE(now == nullptr || now->tutorial != first) << "the tutorial closed";
  EXPECT_EQ(kit.rt().scene(), "room_level");
}
