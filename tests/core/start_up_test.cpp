// The start-up: once per run, in its order, leaving the main menu ready.

#include "menus/ctrl_menu.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "menus/main_menu_buttons.h"
#include "ui/scroll.h"
#include "wordplay/dictionary.h"

#include <filesystem>

TEST(StartUp, RunsItsStepsOnceInOrder) {
  // Starting by hand leaves room to attach the trace first; otherwise the earliest steps would go
  // unrecorded.
  Kit kit(KitOptions{.start = false});
  std::vector<std::string> calls;
  kit.game().call_trace = &calls;
  kit.game().start();
  kit.step();
  const std::vector<std::string> want = {
      "init_particles",
      "advertising_setup",  // the persistent controller's creation
      "start_up",
      "initialize_bingo",
      "init_achievements",
      "secure_load",
      "secure_save",
      "update_language",
      "open_dictionary",
      "update_rewards_list",
      "secure_save",
      "update_statistics",
      "update_achievements_stats",
      "update_achievements_word",
      "update_achievements_other",
      "update_achievements_level"};
  // The whole list is compared, so an extra, lost or swapped call fails too. secure_save belongs
  // in it twice: after the load and after the rewards list.
  EXPECT_EQ(calls, want);

  // Leaving the menu and coming back does not start the game again.
  kit.rt().register_scene("room_elsewhere", [](Runtime&) {});
  // The scene changes during the following step, so each goto_scene needs one of its own.
  kit.rt().goto_scene("room_elsewhere");
  kit.step();
  kit.rt().goto_scene("room_menu");
  kit.step();
  // The trace is still attached and may have grown, hence a count of one name instead of a second
  // full comparison.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "start_up"), 1);
  EXPECT_EQ(kit.all<parent_button_main_menu>().size(), 7u);
  // Detached because the vector goes out of scope before the kit does.
  kit.game().call_trace = nullptr;
}

TEST(StartUp, LeavesTheSevenCarouselButtonsInOrder) {
  Kit kit;
  kit.step();
  auto buttons = kit.all<parent_button_main_menu>();
  ASSERT_EQ(buttons.size(), 7u);
  const char* kinds[] = {"obj_button_play",         "obj_button_shop",
                         "obj_button_rewards",      "obj_button_collection",
                         "obj_button_achievements", "obj_button_statistics",
                         "obj_button_settings"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_STREQ(buttons[i]->kind_name(), kinds[i]);
    EXPECT_EQ(buttons[i]->pos, i);
    EXPECT_EQ(buttons[i]->depth, 200);
    // With the carousel unscrolled, the buttons stand 240 apart, from 780 for the first to 2220
    // for the seventh.
    EXPECT_EQ(buttons[i]->y, 780 + 240 * i);
  }
  EXPECT_EQ(buttons[0]->button_title, "PLAY");
  auto texts = kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "PLAY"), texts.end());
  EXPECT_GT(kit.game().dictionary.size(), 100000u);
  EXPECT_NE(kit.game().font_arial_45, no_font);
  EXPECT_NE(kit.game().font_orator_30, no_font);
}

TEST(StartUp, FirstStartOnANorwegianDevice) {
  // A copy of the game without the Norwegian archive falls back to English.
  {
    Kit kit(KitOptions{.device = DeviceInfo{.language = "nb"}, .norwegian_installed = false});
    kit.step();
    EXPECT_EQ(kit.game().language, 0);
    EXPECT_EQ(kit.game().TXT_PLAY_UPPER, "PLAY");
  }
  // The game as installed ships it: a first start follows the device.
  for (const char* device : {"nb", "nn", "no"}) {
    SCOPED_TRACE(device);
    Kit kit(KitOptions{.device = DeviceInfo{.language = device}});
    kit.step();
    EXPECT_EQ(kit.game().language, 1);
    EXPECT_EQ(kit.game().TXT_PLAY_UPPER, "SPILL");
    EXPECT_GT(kit.game().dictionary.size(), 600000u);
    // A word beginning with a letter outside ASCII shows that the list's order and the binary
    // search's comparison agree on such letters.
    EXPECT_EQ(search_strings_binary(kit.game().dictionary, "ØL"), 1);
    EXPECT_FALSE(std::filesystem::exists(kit.data_dir() + "/words-no-NB.zip")) << "nothing fetched";
  }
  Kit english(KitOptions{.device = DeviceInfo{.language = "en"}});
  english.step();
  EXPECT_EQ(english.game().language, 0);
}

TEST(CarouselEasing, HalvesTheDistanceAtMost80AndSnapsWithin5) {
  struct Case {
    double from, to, want;
  };
  // From 0 to 400 half the way is 200, cut to 80, and the way back is cut alike, giving 320. From
  // 0 to 12 the half step leaves 6, so it stands at 6; from 0 to 9 it would leave 4.5, so it lands
  // on 9 at once.
  for (Case c : {Case{0, 100, 50}, Case{0, 400, 80}, Case{400, 0, 320}, Case{0, 12, 6},
                 Case{0, 9, 9}, Case{0, 8, 8}, Case{100, 100, 100}})
    EXPECT_DOUBLE_EQ(ease_scroll(c.from, c.to), c.want) << c.from << " -> " << c.to;
}

TEST(CarouselEasing, ControllerEasesUnlessSwipingAndResetsAtSceneStart) {
  Kit kit;
  kit.step();
  auto* menu = kit.find<ctrl_menu>();
  // Half of 480 is 240, so the first step is held to the limit of 80.
  menu->target_scroll = 480;
  kit.step();
  EXPECT_EQ(menu->current_scroll, 80);
  // While swiping is set the controller leaves the scroll alone, even though the target is still
  // 400 away.
  kit.game().swiping = 1;
  kit.step();
  EXPECT_EQ(menu->current_scroll, 80);
  kit.game().swiping = 0;
  // Full steps of 80 reach 400, then the halving steps close in and snap; that takes fewer than
  // ten frames, so 20 leave a margin.
  kit.step(20);
  EXPECT_EQ(menu->current_scroll, 480);
  // The button's y is its resting place less the scroll, here 300.
  EXPECT_EQ(kit.find<obj_button_play>()->y, 780 - 480);
  kit.rt().register_scene("room_elsewhere", [](Runtime&) {});
  kit.rt().goto_scene("room_elsewhere");
  kit.step();
  kit.rt().goto_scene("room_menu");
  kit.step();
  // The same pointer is read after two scene changes, which relies on the controller outliving
  // them; its scroll fields must be reset at the scene start, as creation does not run again.
  EXPECT_EQ(menu->current_scroll, 0);
  EXPECT_EQ(menu->target_scroll, 0);
}
