// Spelling from the keyboard: typed letters press tiles as fingers do,
// Return sends the word, Backspace takes a letter back.

#include "wordplay/typing.h"

#include <gtest/gtest.h>

#include "core/textbox.h"
#include "kit/board_fixture.h"
#include "levels/ctrl_level.h"
#include "obstacles/glass_lock.h"
#include "wordplay/word_buttons.h"
#include "wordplay/word_display.h"

namespace {

// Every tile shows Q in purple, so only the tiles a test sets carry the
// letters it types.
class TypingTest : public ::testing::Test {
 protected:
  explicit TypingTest(uint64_t seed = 1) : kit(play_options(seed)) {
    settle_board(kit);
    for (int c = 0; c < 7; ++c)
      for (int r = 0; r < 7; ++r) set_tile(kit, {c, r}, "Q", 0);
  }
  Game& g() { return kit.game(); }
  void type(const std::string& s) {
    kit.text(s);
    kit.step();
  }
  void key(InputKey k) {
    kit.key(k);
    kit.step();
  }
  InstanceId id_at(Cell c) { return tile_at(kit, c)->id; }
  Kit kit;
};

TEST_F(TypingTest, ATypedWordAndReturnScoreExactlyAsPressingIt) {
  // The same word, once pressed and once typed, on two equal boards.
  Kit pressed(play_options());
  settle_board(pressed);
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r) set_tile(pressed, {c, r}, "Q", 0);
  const std::vector<Cell> cells{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}};
  spell(pressed, cells, "HOUSE", {0, 1, 2, 3, 4});
  press_confirm(pressed);

  for (size_t i = 0; i < cells.size(); ++i)
    set_tile(kit, cells[i], std::string(1, "HOUSE"[i]), static_cast<int>(i));
  type("house");
  EXPECT_EQ(g().word, "HOUSE");
  EXPECT_EQ(g().tapped_letters, 5);
  key(InputKey::enter);
  kit.step();
  EXPECT_EQ(g().score, pressed.game().score);
  EXPECT_EQ(g().score, 500);
  EXPECT_EQ(g().words_created, pressed.game().words_created);
  EXPECT_EQ(kit.find<ctrl_level>()->moves, pressed.find<ctrl_level>()->moves);
  // The same sounds in the same order: five taps rising in pitch, then the word.
  auto names = [](Kit& k) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& p : k.audio().plays()) out.emplace_back(p.name, p.pitch);
    return out;
  };
  EXPECT_EQ(names(kit), names(pressed));
}

TEST_F(TypingTest, ReturnKeepsTheConfirmButtonsRules) {
  set_tile(kit, {0, 6}, "A", 1);
  set_tile(kit, {1, 6}, "T", 1);
  type("at");
  key(InputKey::enter);
  EXPECT_EQ(g().word, "AT") << "two letters cannot be sent";
  EXPECT_EQ(g().score, 0);
  set_tile(kit, {2, 6}, "Z", 1);
  type("z");
  key(InputKey::enter);
  EXPECT_GT(kit.find<draw_word>()->refusal, 0) << "an unknown word is refused on the display";
  EXPECT_EQ(g().textbox, 0);
  EXPECT_EQ(g().word, "ATZ") << "and stays selected";
  EXPECT_EQ(g().score, 0);
}

TEST_F(TypingTest, TheColourOfTheWordSoFarWinsThenTheLowestThenTheLeftmost) {
  set_tile(kit, {3, 6}, "C", 2);
  set_tile(kit, {5, 6}, "A", 1);  // lowest, but the wrong colour
  set_tile(kit, {4, 2}, "A", 2);
  set_tile(kit, {6, 1}, "A", 2);
  set_tile(kit, {2, 5}, "T", 3);
  set_tile(kit, {1, 5}, "T", 3);  // same row, further left
  type("ca");
  EXPECT_EQ(g().word_stack.back(), id_at({4, 2})) << "the blue A keeps the word blue";
  type("t");
  EXPECT_EQ(g().word_stack.back(), id_at({1, 5}))
      << "no T is blue: the lowest, and of those the leftmost";
  // With nothing selected there is no colour to keep.
  key(InputKey::backspace);
  key(InputKey::backspace);
  key(InputKey::backspace);
  type("a");
  EXPECT_EQ(g().word_stack.back(), id_at({5, 6}));
}

TEST_F(TypingTest, BackspaceTakesBackTheLastLetter) {
  set_tile(kit, {0, 6}, "D", 0);
  set_tile(kit, {1, 6}, "O", 0);
  set_tile(kit, {2, 6}, "G", 0);
  type("dog");
  key(InputKey::backspace);
  EXPECT_EQ(g().word, "DO");
  EXPECT_EQ(g().tapped_letters, 2);
  EXPECT_EQ(tile_at(kit, {2, 6})->tap, 0);
  EXPECT_EQ(g().letters_color[0], 2);
  EXPECT_EQ(kit.audio().plays().back().pitch, 1.2) << "the clear button's take-back sound";
  key(InputKey::backspace);
  key(InputKey::backspace);
  key(InputKey::backspace);  // nothing left: nothing happens
  EXPECT_EQ(g().word, "");
  EXPECT_EQ(g().tapped_letters, 0);
}

TEST_F(TypingTest, ALetterWithNoFreeTileShakesTheWordAndWarns) {
  set_tile(kit, {0, 6}, "E", 0);
  set_tile(kit, {1, 6}, "X", 0);
  type("e");
  // X lies under a lock, E is already selected, and no tile shows K.
  kit.rt().create<obj_lock>(tile_at(kit, {1, 6})->x, tile_at(kit, {1, 6})->y);
  for (const char* letter : {"x", "e", "k"}) {
    size_t sounds = kit.audio().plays().size();
    type(letter);
    EXPECT_EQ(g().word, "E") << letter;
    EXPECT_EQ(g().tapped_letters, 1) << letter;
    ASSERT_EQ(kit.audio().plays().size(), sounds + 1) << letter;
    EXPECT_EQ(kit.audio().plays().back().name, "sound_warning") << letter;
    EXPECT_GT(kit.find<draw_word>()->shake, 0) << letter;
  }
  // Digits and signs are not letters of the board: they do nothing at all.
  size_t sounds = kit.audio().plays().size();
  type("7?");
  EXPECT_EQ(kit.audio().plays().size(), sounds);
}

TEST_F(TypingTest, NorwegianLettersArriveAsThemselvesAndOnlyInNorwegian) {
  set_tile(kit, {0, 6}, "Ø", 4);
  set_tile(kit, {1, 6}, "L", 4);
  size_t sounds = kit.audio().plays().size();
  type("ø");
  EXPECT_EQ(g().word, "") << "English has no Ø: the key is ignored";
  EXPECT_EQ(kit.audio().plays().size(), sounds) << "without the warning";
  g().language = 1;
  type("øL");
  EXPECT_EQ(g().word, "ØL");
  EXPECT_EQ(g().word_stack.front(), id_at({0, 6}));
  EXPECT_EQ(tile_letter_for(g(), U'Å'), "Å");
  EXPECT_EQ(tile_letter_for(g(), U'æ'), "Æ");
}

TEST_F(TypingTest, KeysMeanNothingWhileADialogIsOpen) {
  set_tile(kit, {0, 6}, "A", 0);
  set_tile(kit, {1, 6}, "B", 0);
  set_tile(kit, {2, 6}, "Z", 0);
  type("abz");
  g().text_answer = 3;
  textbox_open(g(), "title", textbox_ok, "text");
  ASSERT_EQ(g().textbox, 1);
  size_t sounds = kit.audio().plays().size();
  type("a");
  key(InputKey::backspace);
  EXPECT_EQ(g().word, "ABZ");
  EXPECT_EQ(kit.audio().plays().size(), sounds);
  key(InputKey::enter);  // Return answers the dialog's OK, and no more
  EXPECT_EQ(g().textbox, 0);
  EXPECT_EQ(g().word, "ABZ");
}

}  // namespace
