// Selecting letters on the board, and the board falling and refilling.

#include "wordplay/board.h"

#include <gtest/gtest.h>

#include "kit/board_fixture.h"
#include "levels/ctrl_level.h"
#include "wordplay/word.h"

namespace {

// Plays on a settled level board through simulated presses and reads the outcome from the game's
// word, the tiles and the log of sounds. The fixture fills and settles the board in its
// constructor, so each of its tests starts from resting tiles in a Kit of its own. Cells are
// column then row, with row 6 at the bottom. The two tests at the end do without the fixture and
// check the tile helpers and the random tile draw directly.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() : kit(play_options()) { settle_board(kit); }
  Game& g() { return kit.game(); }
  Kit kit;
};

TEST_F(BoardTest, StartFillLeavesFortyNineRestingTilesAndOneWaitingPerColumn) {
  int on_board = 0, waiting = 0;
  // Height alone tells the two groups apart: y grows downwards, so a greater y than board_entry_y
  // means the tile has entered the board.
  for (parent_letter* t : kit.all<parent_letter>()) {
    (t->y > board_entry_y ? on_board : waiting)++;
    EXPECT_EQ(t->depth, depth_tiles);
    EXPECT_GE(t->letter_color, 0);
    EXPECT_LE(t->letter_color, 4);
  }
  EXPECT_EQ(on_board, 49);
  EXPECT_EQ(waiting, 7) << "each creator holds its next tile above the board";
  EXPECT_NE(tile_at(kit, {0, 0}), nullptr);
  EXPECT_NE(tile_at(kit, {6, 6}), nullptr);
}

TEST_F(BoardTest, OnlyTheLastSelectedLetterCanBeTakenBack) {
  spell(kit, {{0, 6}, {1, 6}, {2, 6}}, "ABC", {0, 1, 2});
  EXPECT_EQ(g().word, "ABC");
  press_cell(kit, {1, 6});  // B is not on top
  EXPECT_EQ(g().word, "ABC");
  EXPECT_EQ(g().tapped_letters, 3);
  press_cell(kit, {2, 6});
  EXPECT_EQ(g().word, "AB");
  EXPECT_EQ(g().tapped_letters, 2);
  // C was laid in colour 2, so a 0 shows that its slot was cleared.
  EXPECT_EQ(g().letters_color[2], 0);
  EXPECT_EQ(tile_at(kit, {1, 6})->pick_state, 2) << "the new top pulses";
  EXPECT_EQ(tile_at(kit, {0, 6})->pick_state, 1);
  EXPECT_EQ(tile_at(kit, {2, 6})->pick_state, 0);
}

TEST_F(BoardTest, TapPitchRisesWithTheWordAndFallsOnTakeBack) {
  std::vector<Cell> cells = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}};
  for (const Cell& c : cells) press_cell(kit, c);
  // Pressing the top letter again takes it back. The pitch is 1 plus 0.1 for each letter then in
  // the word: 1.5 at five, 1.4 back at four.
  press_cell(kit, cells.back());
  std::vector<double> pitches;
  for (const auto& p : kit.audio().plays())
    if (p.name == "sound_letter_tap_b") pitches.push_back(p.pitch);
  // An assert, because the indexes below would read past a shorter list.
  ASSERT_EQ(pitches.size(), 6u);
  EXPECT_DOUBLE_EQ(pitches[0], 1.1);
  EXPECT_DOUBLE_EQ(pitches[4], 1.5);
  EXPECT_DOUBLE_EQ(pitches[5], 1.4);
}

TEST_F(BoardTest, AFifteenthLetterIsRefusedSilently) {
  // Fills row 6, then row 5, from the left; the fifteenth press, i = 14, lands on column 0, row 4.
  for (int i = 0; i < 15; ++i) press_cell(kit, {i % 7, 6 - i / 7});
  EXPECT_EQ(g().tapped_letters, 14);
  EXPECT_EQ(word_length(g().word), 14u);
  EXPECT_EQ(tile_at(kit, {0, 4})->tap, 0);
  EXPECT_EQ(kit.audio().plays().size(), 14u);
}

TEST_F(BoardTest, RemovedTilesAreRefilledFromAbove) {
  // Ids are kept so that the same tiles can be found after the fall, and a destroyed one shows up
  // as null.
  std::vector<InstanceId> upper;
  for (int r = 0; r <= 3; ++r) upper.push_back(tile_at(kit, {4, r})->id);
  for (int r = 4; r <= 6; ++r) kit.rt().destroy(tile_at(kit, {4, r}));
  settle_board(kit);
  for (int r = 0; r <= 3; ++r) {
    auto* t = kit.rt().find_as<parent_letter>(upper[r]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, cell_y(r + 3)) << "the tile from row " << r << " fell three cells";
  }
  for (int r = 0; r <= 6; ++r) EXPECT_NE(tile_at(kit, {4, r}), nullptr) << r;
}

TEST_F(BoardTest, PressesWaitWhileADialogIsOpen) {
  g().textbox = 1;
  press_cell(kit, {0, 6});
  EXPECT_EQ(g().word, "");
  EXPECT_TRUE(kit.audio().plays().empty());
}

TEST(TileHelpers, GlyphImagesAndShades) {
  EXPECT_EQ(get_letter_subimg("A"), 0);
  EXPECT_EQ(get_letter_subimg("Z"), 25);
  // Glyph images follow the Norwegian alphabet after Z.
  EXPECT_EQ(get_letter_subimg("Æ"), 26);
  EXPECT_EQ(get_letter_subimg("Ø"), 27);
  EXPECT_EQ(get_letter_subimg("Å"), 28);
  EXPECT_EQ(get_subcolor(2, 1), (Color{21, 155, 255}));
  EXPECT_EQ(get_subcolor(2, 0), (Color{68, 175, 255}));
  // Colour 9 is outside the 0 to 4 that tiles use and gets the shade of colour 0.
  EXPECT_EQ(get_subcolor(9, 1), get_subcolor(0, 1));
}

TEST(TileDraw, BoostersFollowTheChanceAndNeverStartAsBoxesOrSkulls) {
  Kit kit(play_options(7));
  kit.step();
  auto* ctrl = kit.find<ctrl_level>();
  ctrl->booster_chance = 10;
  ctrl->use_moves = 1;
  int boosters = 0, boxes = 0, letters = 0;
  for (int i = 0; i < 4000; ++i) {
    get_tile(kit.game(), 0, -500, 10, i % 2);  // odd draws are refills
    auto* made = kit.rt().all<parent_letter>().back();
    // Boosters are parent_letter instances too, so only the cast separates them from plain
    // letters.
    if (auto* b = dynamic_cast<obj_booster*>(made)) {
      EXPECT_TRUE(b->booster == 1 || (b->booster == 4 && i % 2 == 1)) << b->booster;
      (b->booster == 4 ? boxes : boosters)++;
    } else {
      ++letters;
    }
    kit.rt().destroy(made, false);
  }
  // A chance of 10 in 100 over 4000 draws gives 400; the standard deviation is about 19, so 80
  // leaves ample room. Boxes come only from the 2000 refills, hence 20.
  EXPECT_NEAR(boosters, 400, 80);
  EXPECT_NEAR(boxes, 20, 15) << "about 1 in 100 refills";
}

}  // namespace
