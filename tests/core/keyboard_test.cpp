// The keyboard away from the board: Return answers dialogs and turns
// tutorial pages, Tab's focus ring walks a screen's buttons, lists scroll.

#include <gtest/gtest.h>

#include <set>

#include "core/focus_ring.h"
#include "kit/board_fixture.h"
#include "kit/tutorial_fixture.h"
#include "levels/level_select.h"
#include "menus/ctrl_menu.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_buttons.h"

namespace {

void press(Kit& kit, InputKey k, bool shift = false) {
  kit.key(k, shift);
  kit.step();
}

TEST(KeyboardDialogs, ReturnAnswersOkAndYes) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  kit.step(2);
  Game& g = kit.game();
  g.text_button = 0;
  g.text_answer = 0;
  textbox_open(g, "T", textbox_ok, "");
  kit.step();
  press(kit, InputKey::enter);
  EXPECT_EQ(g.textbox, 0) << "OK closed the dialog";
  // The exit prompt's yes ends the game.
  kit.key_back();
  kit.step();
  ASSERT_EQ(g.textbox, 1);
  press(kit, InputKey::enter);
  EXPECT_TRUE(kit.rt().ended());
}

TEST(KeyboardDialogs, KeysAScreenDoesNotUseDoNothing) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  kit.step(2);
  for (InputKey k : {InputKey::enter, InputKey::backspace, InputKey::f11, InputKey::letter})
    for (int held = 0; held < 3; ++held) press(kit, k);
  kit.text("abc");
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_settings");
  EXPECT_EQ(kit.game().sound, 1);
  EXPECT_EQ(kit.game().colour_blind, 0);
  EXPECT_EQ(kit.game().textbox, 0);
}

TEST(KeyboardTutorials, ReturnIsNext) {
  Kit kit(tutorial_options("", "room_level", 1));
  kit.step(3);
  parent_tutorial* t = shown_tutorial(kit);
  ASSERT_NE(t, nullptr);
  InstanceId id = t->id;
  const int pages = t->pages;
  press(kit, InputKey::enter);
  ASSERT_NE(kit.rt().find(id), nullptr);
  EXPECT_EQ(t->page, 2);
  for (int p = 2; p <= pages; ++p) press(kit, InputKey::enter);
  EXPECT_EQ(kit.rt().find(id), nullptr) << "Return on the last page (OK) closes it";
}

TEST(KeyboardFocus, TabReachesEveryMainMenuButtonAndReturnPressesIt) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  kit.step(2);
  auto* ring = kit.find<obj_focus_ring>();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->target(), nullptr) << "no ring until Tab is pressed";
  std::set<std::string> reached;
  std::vector<InstanceId> walk;
  const size_t buttons = focus_order(kit.game()).size();
  for (size_t i = 0; i < buttons; ++i) {
    press(kit, InputKey::tab);
    ASSERT_NE(ring->target(), nullptr);
    reached.insert(ring->target()->kind_name());
    walk.push_back(ring->focused);
  }
  for (const char* kind : {"obj_button_play", "obj_button_shop", "obj_button_rewards",
                           "obj_button_collection", "obj_button_achievements",
                           "obj_button_statistics", "obj_button_settings", "obj_button_exit"})
    EXPECT_TRUE(reached.count(kind)) << kind;
  press(kit, InputKey::tab);
  EXPECT_EQ(ring->focused, walk.front()) << "the ring comes round";
  press(kit, InputKey::tab, true);
  EXPECT_EQ(ring->focused, walk.back()) << "Shift+Tab goes back";

  // The last carousel row is scrolled into view, and Return goes there.
  while (std::string(ring->target()->kind_name()) != "obj_button_settings")
    press(kit, InputKey::tab);
  kit.step(20);
  EXPECT_LE(ring->target()->y, 1260) << "the row stands in the carousel's window";
  press(kit, InputKey::enter);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_settings");
}

TEST(KeyboardFocus, TheRingStaysOnTheDialogWhileOneIsOpenAndTapsIgnoreIt) {
  Kit kit(KitOptions{.first_scene = "room_settings"});
  kit.step(2);
  auto* ring = kit.find<obj_focus_ring>();
  press(kit, InputKey::tab);
  ASSERT_NE(ring->target(), nullptr);
  // A tap elsewhere does what it always does, ring or not.
  auto* sound = kit.find<obj_button_sound>();
  kit.tap(sound->x, sound->y);
  EXPECT_EQ(kit.game().sound, 0);
  kit.find<obj_button_data>();
  auto* data = kit.find<obj_button_data>();
  kit.tap(data->x, data->y);
  ASSERT_EQ(kit.game().textbox, 1);
  EXPECT_EQ(ring->target(), nullptr) << "the screen's buttons are out of reach";
  press(kit, InputKey::tab);
  ASSERT_NE(ring->target(), nullptr);
  EXPECT_TRUE(ring->target()->kind().is_a(parent_modal::kind_info));
  // Tab to the no button and press it: nothing is deleted.
  while (std::string(ring->target()->kind_name()) != "obj_button_answer_no")
    press(kit, InputKey::tab);
  press(kit, InputKey::enter);
  EXPECT_EQ(kit.game().textbox, 0);
}

TEST(KeyboardFocus, TypingInALevelPutsTheRingAsideSoReturnSendsTheWord) {
  Kit kit(play_options());
  settle_board(kit);
  auto* ring = kit.find<obj_focus_ring>();
  press(kit, InputKey::tab);
  ASSERT_NE(ring->target(), nullptr) << "the level's buttons take the ring";
  for (int c = 0; c < 3; ++c) set_tile(kit, {c, 6}, std::string(1, "CAT"[c]), c);
  kit.text("cat");
  kit.step();
  EXPECT_EQ(ring->target(), nullptr);
  press(kit, InputKey::enter);
  EXPECT_EQ(kit.game().words_created, 1);
  EXPECT_EQ(kit.rt().scene(), "room_level");
}

TEST(KeyboardLists, ArrowsPagesAndEndsScrollTheLevelList) {
  Kit kit(KitOptions{.first_scene = "room_select"});
  kit.step(2);
  Game& g = kit.game();
  auto settle = [&] { kit.step(30); };
  press(kit, InputKey::down);
  settle();
  const double row = g.target_scroll;
  EXPECT_GT(row, 0);
  press(kit, InputKey::page_down);
  settle();
  EXPECT_GT(g.target_scroll, row);
  press(kit, InputKey::end);
  settle();
  const double end = g.target_scroll;
  EXPECT_GT(end, row);
  press(kit, InputKey::up);
  settle();
  EXPECT_LT(g.target_scroll, end);
  press(kit, InputKey::home);
  settle();
  EXPECT_EQ(g.target_scroll, 0);
}

}  // namespace
