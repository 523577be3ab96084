// Spelling by dragging across the board: tiles join in the order entered,
// stepping back onto the tile before the last takes the last one back, and
// the gesture ends on release.

#include "wordplay/drag_spell.h"

#include <gtest/gtest.h>

#include "kit/board_fixture.h"

namespace {
class DragSpellTest : public ::testing::Test {
 protected:
  DragSpellTest() : kit(play_options()) {
    settle_board(kit);
    const char* letters[] = {"C", "A", "T", "S", "O", "N", "E"};
    for (int c = 0; c < 7; ++c) set_tile(kit, {c, 6}, letters[c], c % 5);
    set_tile(kit, {1, 5}, "R", 0);
    kit.step();
  }
  void down(Cell c) { kit.down(tile_at(kit, c)->x, tile_at(kit, c)->y); }
  void move(Cell c) { kit.move(tile_at(kit, c)->x, tile_at(kit, c)->y); }
  void up(Cell c) { kit.up(tile_at(kit, c)->x, tile_at(kit, c)->y); }
  Game& g() { return kit.game(); }
  Kit kit;
};
}  // namespace

TEST_F(DragSpellTest, PicksEachTileEnteredAndStepsBack) {
  down({0, 6});
  kit.step();
  EXPECT_EQ(g().word, "C") << "the press picks as before";
  move({1, 6});
  move({2, 6});
  kit.step();
  EXPECT_EQ(g().word, "CAT");
  move({1, 6});
  kit.step();
  EXPECT_EQ(g().word, "CA") << "back onto the tile before the last";
  move({1, 5});
  kit.step();
  EXPECT_EQ(g().word, "CAR");
  up({1, 5});
  kit.step();
  EXPECT_EQ(g().word, "CAR") << "releasing keeps the word";
  EXPECT_EQ(g().tapped_letters, 3);
  move({2, 6});
  kit.step();
  EXPECT_EQ(g().word, "CAR") << "a pointer that is up picks nothing";
}

TEST_F(DragSpellTest, AFastStrokeMissesNoTileItCrosses) {
  down({0, 6});
  move({4, 6});  // one event across three tiles
  kit.step();
  EXPECT_EQ(g().word, "CATSO");
  up({4, 6});
  kit.step();
}

TEST_F(DragSpellTest, OnlyAPressOnATileStartsADrag) {
  parent_letter* first = tile_at(kit, {0, 6});
  kit.down(first->x, first->y + 200);  // below the board
  move({0, 6});
  move({1, 6});
  kit.step();
  EXPECT_EQ(g().word, "");
  kit.up(first->x, first->y);
  kit.step();
}

TEST_F(DragSpellTest, ADiagonalBetweenTilesPicksNeitherCorner) {
  // From (0, 6) to (1, 5) the stroke cuts the corners of (1, 6) and (0, 5).
  down({0, 6});
  move({1, 5});
  kit.step();
  EXPECT_EQ(g().word, "CR");
  up({1, 5});
  kit.step();
}
