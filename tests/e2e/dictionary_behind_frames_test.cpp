// The dictionary read behind the frames, as a window's run reads it: the
// menu shows and takes taps before any of the list is read, and a level
// asked for before the list is in waits behind the loading dialog and
// starts once it is.

#include <gtest/gtest.h>

#include "core/textbox.h"
#include "kit/kit.h"
#include "kit/level_fixture.h"
#include "levels/level_select.h"
#include "menus/main_menu_buttons.h"
#include "modes/mode_select.h"

namespace {

// Both tests build their options here, so the seed and the language stay the same and only the
// reading pace differs: 0 has the list complete after one step, 1 spreads it over many.
KitOptions norwegian(int pieces_per_frame) {
  return KitOptions{.seed = 20261223,
                    .device = DeviceInfo{.language = "nb"},
                    .dictionary_pieces_per_frame = pieces_per_frame};
}

// Measures the list with a separate Kit that is gone on return, which gives the tests a count to
// compare with that does not come from the run under test.
size_t whole_list_size() {
  Kit whole(norwegian(0));
  whole.step();
  return whole.game().dictionary.size();
}

TEST(DictionaryBehindFrames, ALevelAskedForBeforeTheListIsInStartsOnceItIs) {
  const size_t words = whole_list_size();
  // Without this floor, a list that failed to load would give 0 here and 0 later, and the size
  // comparisons would pass on nothing.
  ASSERT_GT(words, 600000u);
  Kit kit(norwegian(1));
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_menu");
  EXPECT_EQ(kit.game().dictionary.size(), 0u) << "the first frame shows before the list is read";
  ASSERT_TRUE(kit.tap_on<obj_button_play>());
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_mode") << "the menu takes a tap at once";
  ASSERT_TRUE(kit.tap_on<obj_button_mode_main_game>());
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_select");
  kit.step(2);
  obj_button_level* one = level_button(kit, 1);
  ASSERT_NE(one, nullptr);
  kit.tap(one->x, one->y);
  tap_yes(kit);
  kit.step();
  ASSERT_TRUE(kit.game().dictionary_opening) << "the Norwegian list takes many frames at one piece";
  EXPECT_EQ(kit.rt().scene(), "room_select");
  auto* box = kit.find<obj_textbox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->msg_question, kit.game().TXT_LOADING);
  EXPECT_TRUE(kit.all<parent_dialog_picture>().empty())
      << "the level's targets went with their dialog";

  int frames = 0;
  // The cap turns a list that never finishes into a failure at the assertion below instead of an
  // endless loop.
  while (kit.rt().scene() != "room_level" && frames < 500) {
    kit.step();
    ++frames;
  }
  ASSERT_EQ(kit.rt().scene(), "room_level") << "the level asked for starts once the list is in";
  EXPECT_FALSE(kit.game().dictionary_opening);
  EXPECT_EQ(kit.game().dictionary.size(), words);
  EXPECT_EQ(kit.game().language, 1);
  EXPECT_EQ(kit.find<obj_textbox>(), nullptr) << "the loading dialog has closed";
}

TEST(DictionaryBehindFrames, ARunStartedInALevelHasTheWholeListFromItsFirstFrame) {
  const size_t words = whole_list_size();
  KitOptions o = norwegian(1);
  // Even at one piece per frame, a run that begins in the level must hold every word after a
  // single step, with no wait spread over frames.
  o.first_scene = "room_level";
  o.level = 1;
  o.tutorials_seen = true;
  Kit kit(o);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_level");
  EXPECT_FALSE(kit.game().dictionary_opening);
  EXPECT_EQ(kit.game().dictionary.size(), words);
}

}  // namespace
