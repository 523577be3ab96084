// The review after a level: the words played and the board's best word,
// definitions on a tap, scrolling, and the result flow unchanged after it.

#include "levels/level_review.h"

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "levels/trophy.h"
#include "localisation/update_language.h"
#include "wordplay/board.h"
#include "wordplay/definitions.h"

namespace {

struct Review {
  explicit Review(int level = 1) : kit(play_options(1, level)) { settle_board(kit); }
  Game& g() { return kit.game(); }
  // Every cell Q but HOUSE along the top row in colour 2: HOUSE is the best.
  void board_of_house() {
    for (int c = 0; c < board_columns; ++c)
      for (int r = 0; r < board_rows; ++r) set_tile(kit, {c, r}, "Q", c % 5);
    const std::string house = "HOUSE";
    for (int c = 0; c < 5; ++c) set_tile(kit, {c, 0}, std::string(1, house[c]), 2);
  }
  void open_review() {
    auto* button = kit.find<obj_button_review>();
    ASSERT_NE(button, nullptr) << "the dialog offers the review";
    kit.tap(button->x, button->y);
    ASSERT_NE(panel(), nullptr);
  }
  obj_level_review* panel() { return kit.find<obj_level_review>(); }
  void close_review() {
    auto* close = kit.find<obj_button_review_close>();
    ASSERT_NE(close, nullptr);
    kit.tap(close->x, close->y);
  }
  Kit kit;
};

TEST(LevelReview, ListsTheWordsPlayedAndTheBestWordThenTheFlowGoesOn) {
  Review r;
  spell(r.kit, {{0, 6}, {1, 6}, {2, 6}}, "CAT", {0, 1, 2});
  press_confirm(r.kit);
  r.kit.step(40);
  spell(r.kit, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, "DOGS", {3, 3, 3, 3});
  press_confirm(r.kit);
  r.kit.step(40);
  // A word the dictionary refuses is not played.
  spell(r.kit, {{0, 4}, {1, 4}, {2, 4}}, "QXZ", {0, 0, 0});
  press_confirm(r.kit);
  tap_clear(r.kit);
  r.kit.step(40);
  r.board_of_house();

  // Level 1's end with a silver score, as the last move would make it.
  r.g().score = 4600;
  r.kit.find<ctrl_level>()->moves = 0;
  EXPECT_EQ(wait_for_end_banner(r.kit), r.g().TXT_LEVEL_COMPLETED_MOVES);
  EXPECT_EQ(r.kit.find<obj_button_review>(), nullptr) << "not on the banner";
  ASSERT_TRUE(wait_for_dialog(r.kit));
  ASSERT_EQ(open_dialog(r.kit)->msg_question, r.g().TXT_LEVEL_COMPLETED);
  const int answer_before = r.g().text_answer;
  r.open_review();

  obj_level_review* p = r.panel();
  ASSERT_EQ(p->words.size(), 2u);
  EXPECT_EQ(p->words[0].word, "CAT");
  EXPECT_EQ(p->words[0].points, 300);
  EXPECT_EQ(p->words[1].word, "DOGS");
  EXPECT_EQ(p->words[1].points, 800) << "one colour";
  EXPECT_EQ(p->best_word.word, "HOUSE");
  EXPECT_EQ(p->best_word.points, 1000);
  EXPECT_EQ(p->best_colour, 2);

  // The dialog's OK lies under the panel and does not answer.
  r.kit.tap(540, 1050);
  EXPECT_NE(r.panel(), nullptr);
  EXPECT_EQ(open_dialog(r.kit)->msg_question, r.g().TXT_LEVEL_COMPLETED);

  // A tapped row, and the best word's tiles, show what they mean.
  r.kit.tap(300, 380 + 80);
  EXPECT_EQ(r.panel()->selected, "DOGS");
  EXPECT_NE(r.panel()->definition.find("2. "), std::string::npos) << r.panel()->definition;
  r.kit.tap(540, 1010);
  EXPECT_EQ(r.panel()->selected, "HOUSE");
  EXPECT_NE(r.panel()->definition.find("dwelling"), std::string::npos);

  r.close_review();
  r.kit.step();
  EXPECT_EQ(r.panel(), nullptr);
  EXPECT_EQ(r.kit.find<obj_review_scroll_up>(), nullptr);
  ASSERT_NE(open_dialog(r.kit), nullptr);
  EXPECT_EQ(open_dialog(r.kit)->msg_question, r.g().TXT_LEVEL_COMPLETED);
  EXPECT_EQ(r.g().text_answer, answer_before);
  EXPECT_EQ(r.g().cash, 460) << "the cash is paid once";
  // On as it would have gone: the silver trophy, then level select.
  tap_ok(r.kit);
  ASSERT_NE(r.kit.find<obj_trophy>(), nullptr);
  EXPECT_EQ(r.kit.find<obj_trophy>()->award, 2);
  tap_ok(r.kit);
  EXPECT_EQ(r.kit.rt().scene(), "room_select");
  EXPECT_EQ(r.g().level_highscore[1], 4600);
}

TEST(LevelReview, AFailedLevelOffersItToo) {
  Review r;
  r.g().score = 100;
  r.kit.find<ctrl_level>()->moves = 0;
  ASSERT_TRUE(wait_for_dialog(r.kit));
  ASSERT_EQ(open_dialog(r.kit)->msg_question, r.g().TXT_TRY_AGAIN);
  r.open_review();
  EXPECT_TRUE(r.panel()->words.empty());
  r.kit.key_back();
  r.kit.step();
  EXPECT_EQ(r.panel(), nullptr) << "the back key closes the review";
  tap_ok(r.kit);
  EXPECT_EQ(r.kit.rt().scene(), "room_select");
}

TEST(LevelReview, TheEndOfFreeAndJuniorModeOffersIt) {
  for (int level : {-2, -3}) {
    Review r(level);
    r.kit.tap(120, 1800);  // quit
    ASSERT_NE(open_dialog(r.kit), nullptr);
    EXPECT_EQ(open_dialog(r.kit)->msg_question, r.g().TXT_QUESTION_QUIT_FREE_MODE);
    r.open_review();
    EXPECT_FALSE(r.panel()->best_word.word.empty()) << "level " << level;
    r.close_review();
    tap_yes(r.kit);
    r.kit.step();
    EXPECT_EQ(r.kit.rt().scene(), "room_mode") << "level " << level;
  }
}

TEST(LevelReview, ScrollsByTheListMechanismOverTheDialog) {
  Review r;
  for (int i = 0; i < 10; ++i) r.kit.find<ctrl_level>()->words_played.push_back({"CAT", 300});
  r.g().score = 100;
  r.kit.find<ctrl_level>()->moves = 0;
  ASSERT_TRUE(wait_for_dialog(r.kit));
  r.open_review();
  auto* down = r.kit.find<obj_review_scroll_down>();
  ASSERT_NE(down, nullptr);
  r.kit.tap(down->x, down->y);
  EXPECT_EQ(r.panel()->target_scroll, 80) << "one row, while the dialog is open beneath";
  r.kit.step(10);
  // The rows moved up one: the second word's row now holds the third.
  r.kit.tap(300, 380);
  EXPECT_EQ(r.panel()->selected, "CAT");
  EXPECT_EQ(r.panel()->row_at(380), 1);
}

// The best word's tiles take the colours of the board tiles that spell it,
// so the player sees whether one colour was there to double it.
TEST(LevelReview, BestWordTilesShowTheColoursOfTheBoardTilesThatSpellIt) {
  struct Case {
    std::vector<int> colours;  // of H, O, U, S, E on the board
    int best_colour;
  };
  for (const Case& c : {Case{{2, 0, 1, 1, 0}, -1}, Case{{4, 4, 4, 4, 4}, 4}}) {
    SCOPED_TRACE(testing::PrintToString(c.colours));
    Review r;
    r.board_of_house();
    for (int col = 0; col < 5; ++col)
      set_tile(r.kit, {col, 0}, std::string(1, "HOUSE"[col]), c.colours[col]);
    r.g().score = 100;
    r.kit.find<ctrl_level>()->moves = 0;
    ASSERT_TRUE(wait_for_dialog(r.kit));
    r.open_review();
    ASSERT_EQ(r.panel()->best_word.word, "HOUSE");
    EXPECT_EQ(r.panel()->best_colour, c.best_colour);
    r.kit.step();
    std::vector<int> drawn;
    for (const DrawCall& d : r.kit.canvas().calls_of(DrawCall::Kind::sprite))
      if (d.name == "spr_letter" && d.y == 1010 && d.sprite.xscale < 1) drawn.push_back(d.image);
    EXPECT_EQ(drawn, c.colours);
  }
}

TEST(LevelReview, NorwegianSaysPlainlyThatThereIsNoDefinition) {
  Review r;
  r.g().language = 1;
  update_language(r.g(), "no-NB");
  EXPECT_EQ(definition_text(r.g(), "HUS"), "Ingen definisjon tilgjengelig");
  r.g().language = 0;
  update_language(r.g(), "en-GB");
  EXPECT_EQ(definition_text(r.g(), "QXZ"), "No definition available");
}

}  // namespace
