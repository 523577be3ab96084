// The level list scrolls by the shared mechanism on the game-wide offsets.

#include "levels/level_select_scroll.h"

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "levels/level_select.h"

namespace {

struct SelectKit {
  explicit SelectKit(int current_level)
      : kit(KitOptions{.first_scene = "room_select", .start = false}) {
    // The game is started by hand so that current_level is already set when the first frame of the
    // scene works out where the list opens.
    kit.game().start();
    kit.game().current_level = current_level;
    kit.game().tutorial[17] = 1;
    kit.step(2);
  }
  template <class T>
  void tap() {
    auto* b = kit.find<T>();
    kit.tap(b->x, b->y);
  }
  Game& g() { return kit.game(); }
  Kit kit;
};

// A row is 200 high, so the usual end of the list is 10000 - 600 = 9400.
const double bound = 200 * 50 - 600;

// Level 50 opens at 49 * 200 = 9800, which is 400 past the bound. Pressing down must not pull the
// list back to 9400, and pressing up moves one row from where it really is.
TEST(LevelSelectScroll, AfterLevelFiftyTheDownButtonOnlyBounces) {
  SelectKit s(50);
  EXPECT_EQ(s.g().target_scroll, 9800) << "level 50 in the top row, past the usual end";
  s.tap<obj_scroll_down>();
  EXPECT_EQ(s.g().target_scroll, 9800) << "the target is left as it was";
  EXPECT_EQ(s.kit.audio().plays().back().name, "sound_button_scroll_stop_b");
  s.tap<obj_scroll_up>();
  EXPECT_EQ(s.g().target_scroll, 9600) << "the up button steps back from it";
}

TEST(LevelSelectScroll, PageDownTwoRowsBeforeTheEndGoesToTheBound) {
  SelectKit s(1);
  // Starts at 9000, so only two of the page's rows are left before 9400; the jump is cut short
  // there, and a second press just plays the stop sound.
  s.g().target_scroll = s.g().current_scroll = bound - 400;
  s.tap<obj_scroll_down_10>();
  EXPECT_EQ(s.g().target_scroll, bound);
  s.kit.step(20);
  s.tap<obj_scroll_down_10>();
  EXPECT_EQ(s.g().target_scroll, bound);
  EXPECT_EQ(s.kit.audio().plays().back().name, "sound_button_scroll_stop_b");
}

TEST(LevelSelectScroll, HeldOneRowButtonRepeatsOnThe21stFrameThenEvery6th) {
  SelectKit s(1);
  auto* down = s.kit.find<obj_scroll_down>();
  s.kit.down(down->x, down->y);
  s.kit.step(20);
  EXPECT_EQ(s.g().target_scroll, 200) << "only the press moved it so far";
  s.kit.step(1);
  EXPECT_EQ(s.g().target_scroll, 400);
  s.kit.step(5);
  EXPECT_EQ(s.g().target_scroll, 400);
  s.kit.step(1);
  EXPECT_EQ(s.g().target_scroll, 600);
  s.kit.up(down->x, down->y);
  s.kit.step();
}

TEST(LevelSelectScroll, ShortPressesTapTheLevelAndLongOnesSnapTheList) {
  {
    SelectKit s(1);
    s.kit.down(540, 760);
    s.kit.clock().advance_millis(47);  // 80 ms with the frame below
    s.kit.step();
    s.kit.up(540, 760);
    s.kit.step();
    EXPECT_EQ(s.g().swiping, 0);
    ASSERT_NE(open_dialog(s.kit), nullptr) << "the tap reached level 1";
  }
  // Level 3 opens at 2 * 200 = 400, so snapping to the nearest row leaves the list where it was.
  SelectKit s(3);
  s.kit.down(540, 760);
  s.kit.step();
  s.kit.clock().advance_millis(120);  // 150 ms held still
  s.kit.step();
  EXPECT_EQ(s.g().swiping, 1);
  s.kit.up(540, 760);
  s.kit.step();
  EXPECT_EQ(s.g().swiping, 0);
  EXPECT_EQ(s.g().target_scroll, 400) << "snapped to the row shown";
  EXPECT_EQ(open_dialog(s.kit), nullptr) << "a drag's release opens no level";
}

}  // namespace
