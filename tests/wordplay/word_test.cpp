// Confirming words: scores, moves, counters, boosters, missions, the clear
// button.

#include "wordplay/word.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/board_fixture.h"
#include "localisation/update_language.h"
#include "levels/ctrl_level.h"
#include "levels/mission.h"
#include "progress/achievement.h"
#include "wordplay/board.h"
#include "wordplay/word_buttons.h"
#include "wordplay/word_display.h"

namespace {

// A cell is {column, row}, and row 6 is the lowest of the board.
const std::vector<Cell> bottom_row = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};
// n may be at most 7, the size of bottom_row; a larger n would run past its end.
std::vector<Cell> first(size_t n) { return {bottom_row.begin(), bottom_row.begin() + n}; }

class WordTest : public ::testing::Test {
 protected:
  WordTest() : kit(play_options()) { settle_board(kit); }
  Game& g() { return kit.game(); }
  ctrl_level& ctrl() { return *kit.find<ctrl_level>(); }
  Kit kit;
};

TEST_F(WordTest, AMixedFiveLetterWordScores500AndSpendsAMove) {
  // The counters are noted before the word is sent, because the checks below compare against them
  // rather than against fixed starting values.
  int moves = ctrl().moves;
  int64_t words = g().words_created;
  spell(kit, first(5), "HOUSE", {0, 1, 2, 3, 4});
  // Ids are kept instead of tile pointers, since the tiles are gone after the confirm and an id
  // can still be looked up then.
  std::vector<InstanceId> used;
  for (const Cell& c : first(5)) used.push_back(tile_at(kit, c)->id);
  press_confirm(kit);
  for (InstanceId id : used) EXPECT_EQ(kit.rt().find(id), nullptr) << "the word's tiles go";
  // Five letters at 100 each; the mixed colours add nothing.
  EXPECT_EQ(g().score, 500);
  EXPECT_EQ(ctrl().moves, moves - 1);
  EXPECT_EQ(ctrl().moves_used, 1);
  EXPECT_EQ(g().words_created, words + 1);
  EXPECT_EQ(g().words_color, 0);
  EXPECT_EQ(g().word, "");
  EXPECT_EQ(g().tapped_letters, 0);
  EXPECT_TRUE(g().word_stack.empty());
  EXPECT_EQ(kit.find<draw_word_score>()->caption(), "+500");
  EXPECT_EQ(kit.audio().plays().back().name, "sound_confirmation_positive");
  // The word's tiles are gone and the board fills again.
  settle_board(kit);
  for (const Cell& c : bottom_row) EXPECT_NE(tile_at(kit, c), nullptr);
  EXPECT_EQ(g().confirm, 0) << "confirm lasts one frame";
}

TEST_F(WordTest, AOneColourWordScoresDouble) {
  spell(kit, first(4), "LOVE", {2});
  press_confirm(kit);
  // Four letters at 100 each make 400, and the single colour doubles that to 800.
  EXPECT_EQ(g().score, 800);
  EXPECT_EQ(g().words_color, 1);
  EXPECT_EQ(kit.find<draw_word_score>()->caption(), "+800");
  EXPECT_EQ(kit.find<draw_word_score>()->color_subimg, 2);
}

// An unknown word is refused where it is shown: no dialog to dismiss, the
// warning sound, the display shaking with the refusal in the player's
// language for a moment, the tiles still selected and no move spent.
TEST(UnknownWord, IsRefusedOnTheWordDisplayWithoutADialog) {
  struct Case {
    const char* code;
    const char* refusal;
  };
  for (const Case& c : {Case{"en-GB", "Not in the word list"}, Case{"no-NB", "Ikke i ordlisten"}}) {
    SCOPED_TRACE(c.code);
    Kit kit(play_options());
    settle_board(kit);
    Game& g = kit.game();
    update_language(g, c.code);
    std::vector<std::string> calls;
    // The trace points at a local vector that is destroyed before the kit, so it has to be set
    // back to nullptr. Doing so right after the confirm also limits the recorded calls to spelling
    // and sending.
    g.call_trace = &calls;
    const int moves = kit.find<ctrl_level>()->moves;
    spell(kit, first(4), "QXZJ", {0, 1, 2, 3});
    press_confirm(kit);
    g.call_trace = nullptr;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "textbox_open"), 0);
    EXPECT_EQ(g.textbox, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(kit.find<ctrl_level>()->moves, moves);
    EXPECT_EQ(kit.audio().plays().back().name, "sound_warning");
    EXPECT_EQ(g.word, "QXZJ");
    for (const Cell& cell : first(4)) EXPECT_EQ(tile_at(kit, cell)->tap, 1);
    auto* display = kit.find<draw_word>();
    EXPECT_GT(display->shake, 0);
    // This looks at what the canvas holds now, so a step has to draw a new frame before the answer
    // can change.
    auto shown = [&](const std::string& text) {
      const auto texts = kit.canvas().texts();
      return std::ranges::find(texts, text) != texts.end();
    };
    kit.step();
    EXPECT_TRUE(shown(c.refusal));
    EXPECT_FALSE(shown("QXZJ")) << "the refusal stands in its place";
    // One frame of the refusal has already been drawn, so these steps carry the display past its
    // end.
    kit.step(word_refusal_frames);
    EXPECT_FALSE(shown(c.refusal)) << "only for a moment";
    EXPECT_TRUE(shown("QXZJ"));
    // Changing the word ends the refusal at once.
    press_confirm(kit);
    // The word was sent again just before, which starts a new refusal. It has had no time to run
    // out, so its absence after the next step comes from the changed word.
    tap_clear(kit);
    EXPECT_EQ(g.word, "QXZ");
    kit.step();
    EXPECT_FALSE(shown(c.refusal));
    EXPECT_TRUE(shown("QXZ"));
  }
}

TEST_F(WordTest, TwoLettersCannotBeSent) {
  spell(kit, first(2), "AN", {0, 1});
  kit.step();
  // The button is inactive below three letters, so the press that follows must change neither the
  // score nor the word.
  EXPECT_EQ(kit.find<obj_button_confirm>()->active, 0);
  press_confirm(kit);
  EXPECT_EQ(g().score, 0);
  EXPECT_EQ(g().word, "AN");
}

TEST_F(WordTest, LongWordsAndFreeModeCash) {
  struct Case {
    int level_type;
    const char* word;
    std::vector<int> colours;
    int64_t score, cash;
    int64_t long_words;
  };
  // PLANET gives 6 x 100 = 600, or 1200 in one colour, and level type 6 pays a tenth of the score
  // as cash: 60 or 120. CHARACTERS on level type 0 gives 1000 and no cash, but its ten letters
  // raise the long word counter.
  for (const Case& c : {Case{6, "PLANET", {0, 1}, 600, 60, 0}, Case{6, "PLANET", {3}, 1200, 120, 0},
                        Case{0, "CHARACTERS", {0, 1}, 1000, 0, 1}}) {
    // Each case gets its own kit, so score, cash and counters do not carry over from the case
    // before.
    Kit k(play_options());
    settle_board(k);
    k.game().level_type = c.level_type;
    std::vector<Cell> cells;
    // A word longer than seven letters goes on in the row above: letter index 7 lands on column 0,
    // row 5. CHARACTERS so puts seven letters on row 6 and three on row 5.
    for (size_t i = 0; i < word_length(c.word); ++i) cells.push_back({int(i % 7), 6 - int(i / 7)});
    spell(k, cells, c.word, c.colours);
    press_confirm(k);
    EXPECT_EQ(k.game().score, c.score) << c.word;
    EXPECT_EQ(k.game().cash, c.cash) << c.word;
    EXPECT_EQ(k.find<ctrl_level>()->earned, c.cash) << c.word;
    EXPECT_EQ(k.game().words_10_letters, c.long_words) << c.word;
  }
}

TEST_F(WordTest, BonusLevelCountsTheColourButScoresPlain) {
  g().level_type = 5;
  spell(kit, first(4), "LOVE", {1});
  press_confirm(kit);
  // The same word in one colour scores 800 on an ordinary level. Here it stays at 400, though
  // words_color still goes up, and the popup shows +4 rather than the score.
  EXPECT_EQ(g().score, 400);
  EXPECT_EQ(g().words_color, 1);
  EXPECT_EQ(kit.find<draw_word_score>()->caption(), "+4");
}

TEST_F(WordTest, MissionsCountLettersAndLengths) {
  g().level_type = 2;
  // A mission counts only once its id is in the controller's list, so creating the object alone
  // would not be enough. The last argument sets progress already made.
  auto add = [&](int type, int length, const char* letter, int target, int done) {
    auto* m = kit.rt().create<obj_mission>(0, -500);
    m->mission_type = type;
    m->target_length = length;
    m->target_letter = letter;
    m->target_number = target;
    m->current_number = done;
    ctrl().mission.push_back(m->id);
    return m;
  };
  // The mission starts at 1 of 3 and EERIE holds three E's, which would make 4; the count stops at
  // the target.
  obj_mission* e = add(mission_letter, 0, "E", 3, 1);
  obj_mission* five = add(mission_word_length, 5, "", 2, 0);
  obj_mission* four = add(mission_word_length, 4, "", 2, 0);
  spell(kit, first(5), "EERIE", {0, 1});
  press_confirm(kit);
  EXPECT_EQ(e->current_number, 3) << "the third E does not count";
  EXPECT_EQ(e->complete, 1);
  // One word of five letters moves this mission from 0 to 1 of 2, so it stays open, while the
  // mission for four letters does not move at all.
  EXPECT_EQ(five->current_number, 1);
  EXPECT_EQ(five->complete, 0);
  EXPECT_EQ(four->current_number, 0);
}

// The word achievements hear of an accepted word after accept_word has
// counted it: the hundredth word reaches the first star of the words made.
TEST_F(WordTest, AnAcceptedWordCountsForTheAchievementsWithItsOwnCount) {
  obj_achievement* words = nullptr;
  for (auto* a : kit.rt().all<obj_achievement>())
    if (a->pos == 0) words = a;
  ASSERT_NE(words, nullptr);
  // Starting at 99 makes the next accepted word the hundredth. Had the achievement read the
  // counter before it was raised, its count would be 99 and no star would follow.
  g().words_created = 99;
  int before = words->ach;
  spell(kit, first(3), "CAT", {0, 1, 2});
  press_confirm(kit);
  EXPECT_EQ(g().words_created, 100);
  EXPECT_EQ(words->count, 100);
  EXPECT_GT(words->ach, before);
}

TEST_F(WordTest, ClearButtonTakesBackOneOnReleaseAndAllWhenHeld) {
  spell(kit, first(3), "CAT", {0, 1, 2});
  kit.step();
  tap_clear(kit);
  EXPECT_EQ(g().word, "CA");
  EXPECT_EQ(g().tapped_letters, 2);
  EXPECT_EQ(tile_at(kit, {2, 6})->tap, 0);

  // Pressing the tile again brings the word back to CAT, so the hold below has three letters to
  // clear.
  press_cell(kit, {2, 6});
  auto* b = kit.find<obj_button_clear>();
  kit.down(b->x, b->y);
  // The button goes down and is not released yet. The word survives 15 frames and is cleared on
  // the 16th, while the pointer is still down.
  kit.step(15);
  EXPECT_EQ(g().word, "CAT") << "15 held frames are not yet a clear";
  kit.step();
  EXPECT_EQ(g().word, "");
  EXPECT_EQ(g().tapped_letters, 0);
  for (const Cell& c : first(3)) EXPECT_EQ(tile_at(kit, c)->tap, 0);
  // Releasing after a hold must bring the button back to rest, with its counter and press state at
  // 0 for the next use.
  kit.up(b->x, b->y);
  kit.step();
  EXPECT_EQ(b->counter, 0);
  EXPECT_EQ(b->press, 0);
}

}  // namespace

// The word display's "x2" promises the colour bonus exactly while confirming
// now would score double; it wears the word's colour.
TEST_F(WordTest, TheDoubleBadgeShowsWhileTheWordIsOfOneColour) {
  // The step comes first so that the canvas shows the word as it is now. The callers ask only
  // whether a badge was drawn, not how many text calls it took.
  auto badges = [&] {
    kit.step();
    std::vector<DrawCall> out;
    for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::text))
      if (c.name == "x2") out.push_back(c);
    return out;
  };
  EXPECT_TRUE(badges().empty()) << "no word, no badge";
  spell(kit, first(1), "L", {3});
  ASSERT_FALSE(badges().empty()) << "one letter is one colour";
  // A further spell adds to the selected word, so L grows to LOV, still in colour 3.
  spell(kit, {{1, 6}, {2, 6}}, "OV", {3, 3});
  auto shown = badges();
  ASSERT_FALSE(shown.empty());
  // The last matching call is the one whose colour is compared with the word's.
  EXPECT_EQ(shown.back().text.top, get_subcolor(3, 1));
  spell(kit, {{3, 6}}, "E", {0});
  EXPECT_TRUE(badges().empty()) << "a second colour ends the promise";
  // This removes only the E in colour 0, which leaves LOV in one colour again.
  tap_clear(kit);
  EXPECT_FALSE(badges().empty()) << "taking the odd letter back restores it";
  // The level type changes while LOV is still selected in one colour, so nothing but the level can
  // make the badge go.
  g().level_type = 5;
  EXPECT_TRUE(badges().empty()) << "the bonus level gives no colour bonus";
}

TEST_F(WordTest, TheScorePopupNamesTheColourBonus) {
  spell(kit, first(4), "LOVE", {2});
  press_confirm(kit);
  kit.step();
  auto texts = kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), g().TXT_COLOR_BONUS + " x2"), texts.end());
  // The first word's tiles are gone, so the board has to fill again before the same cells can be
  // spelled on.
  settle_board(kit);
  // The same word in four colours is the counterpart: its popup must not carry the bonus text.
  spell(kit, first(4), "LOVE", {0, 1, 2, 3});
  press_confirm(kit);
  kit.step();
  texts = kit.canvas().texts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), g().TXT_COLOR_BONUS + " x2"), texts.end());
}
