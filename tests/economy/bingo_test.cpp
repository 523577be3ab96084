// The bingo words: coverage by colour, completing a word from one colour's
// stock, the once-per-daily-bonus refresh, each language's own list, the
// inventory dialog's pages, and the words and stocks across a restart and a
// damaged save.

#include "economy/bingo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "economy/bingo_lists.h"
#include "economy/collectible.h"
#include "economy/collection_screen.h"
#include "economy/rewards.h"
#include "kit/level_fixture.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "progress/achievement.h"

namespace {
// Stocks lie in one flat array, 26 slots to a colour, so item(0, 'A') is 0 and item(1, 'C') is 1 *
// 26 + 2 = 28. The sum holds for capitals A to Z; another character would land in a different
// colour's block.
int item(int color, char letter) { return color * 26 + (letter - 'A'); }

class BingoTest : public testing::Test {
 protected:
  Kit kit{KitOptions{.first_scene = "room_collection", .tutorials_seen = true}};
  // Bound once, to the game the kit starts with. After kit.restart() a test has to go through
  // kit.game() instead.
  Game& g = kit.game();

  // Replaces a language's open words by these.
  void set_words(int lang, std::vector<std::string> words) {
    // The records and the id list are cleared together: record() searches the live objects while
    // words() follows the ids, so leaving either behind would make the two helpers disagree.
    for (auto* c : kit.all<obj_collectible>())
      if (c->lang == lang) g.rt.destroy(c, false);
    g.bingo_list[lang].clear();
    for (const auto& w : words) add_bingo_word(g, lang, w);
  }
  // Gives one colour exactly the letters of `letters`.
  void stock(int color, const std::string& letters) {
    // Adds one per occurrence on top of what is already there, so a test that needs an exact stock
    // calls inventory.fill(0) first.
    for (char ch : letters) ++g.inventory[item(color, ch)];
  }
  // The two steps give the screen time to set itself up before a test looks for its buttons.
  // Buttons found before another enter() are looked up again after it.
  void enter() {
    kit.rt().goto_scene("room_collection");
    kit.step(2);
  }
  // Searches the records of both languages and gives the first match, or null when the word is not
  // open.
  obj_collectible* record(const std::string& word) {
    for (auto* c : kit.all<obj_collectible>())
      if (c->word == word) return c;
    return nullptr;
  }
  std::vector<std::string> words(int lang) {
    // The game afresh: a restart replaces it.
    Game& game = kit.game();
    std::vector<std::string> out;
    // An id whose record no longer exists is skipped, so the result can be shorter than the id
    // list.
    for (InstanceId id : game.bingo_list[lang])
      if (auto* c = game.rt.find_as<obj_collectible>(id)) out.push_back(c->word);
    return out;
  }
  // A button is tied to its word by origin, the id of the word's record. A word has one confirm
  // button per colour, so the colour picks among those; for another button type the argument is
  // ignored.
  template <class Button>
  Button* button_of(const std::string& word, int color = 0) {
    auto* r = record(word);
    if (!r) return nullptr;
    for (auto* b : kit.all<Button>()) {
      if (b->origin != r->id) continue;
      // Decided at compile time, so this template also compiles for button types that have no
      // color member.
      if constexpr (std::is_same_v<Button, obj_collectibles_confirm>) {
        if (b->color != color) continue;
      }
      return b;
    }
    return nullptr;
  }
  // The assertion ends this helper before a null button is used, but it does not end the test that
  // called it.
  void tap_color(const std::string& word, int color) {
    auto* b = button_of<obj_collectibles_confirm>(word, color);
    ASSERT_NE(b, nullptr) << word << " colour " << color;
    kit.tap(b->x, b->y);
  }
  // Gives -1 when the achievement does not exist, which a test can tell from a count of 0.
  int64_t bingo_achievement_count() {
    for (auto* a : kit.all<obj_achievement>())
      if (a->identifier == "BINGO") return a->count;
    return -1;
  }
};
}  // namespace

TEST(BingoLists, SizesFormsAndNoWordTwice) {
  struct Case {
    const std::vector<std::string>& list;
    // Slot 0 counts the six-letter words and slot 4 the ten-letter ones. The figures add up to 76
    // English and 103 Norwegian words, so adding or removing a word in a list means changing its
    // row here.
    std::vector<int> by_length;  // 6 ... 10 letters
  };
  for (const Case& c : {Case{get_bingo_array_EN(), {16, 19, 23, 13, 5}},
                        Case{get_bingo_array_NO(), {22, 30, 18, 18, 15}}}) {
    std::vector<int> counts(5, 0);
    for (const auto& w : c.list) {
      // Must stop the test before the count below: a five-letter word would make w.size() - 6 wrap
      // around and index far outside the five counts.
      ASSERT_TRUE(w.size() >= 6 && w.size() <= 10) << w;
      EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
          << w;
      ++counts[w.size() - 6];
    }
    EXPECT_EQ(counts, c.by_length);
    // A set drops duplicates, so it is as large as the list only when no word occurs twice.
    EXPECT_EQ(std::set<std::string>(c.list.begin(), c.list.end()).size(), c.list.size());
  }
}

TEST_F(BingoTest, CoverageCountsRepeatedLettersAgainstTheColoursStock) {
  EXPECT_EQ(get_word_letter_array("LLAMA")[item(0, 'L')], 2);
  EXPECT_EQ(get_word_letter_array("LLAMA")[item(0, 'A')], 2);
  g.inventory.fill(0);
  stock(0, "ALLL");  // 1 A, 3 L, no M
  // LLAMA needs two L, two A and one M. The stock covers two L and one A, the third L adds
  // nothing, so 3 of 5 letters give 0.6.
  EXPECT_DOUBLE_EQ(inventory_has_bingo(g, "LLAMA", 0), 0.6);
  EXPECT_DOUBLE_EQ(inventory_has_bingo(g, "LLAMA", 1), 0);
  // Now two A, three L and one M are in stock, which covers all five letters.
  stock(0, "AM");
  EXPECT_DOUBLE_EQ(inventory_has_bingo(g, "LLAMA", 0), 1);
}

TEST_F(BingoTest, StartDrawsTenDifferentWordsOfEachLanguagesList) {
  for (int lang = 0; lang < 2; ++lang) {
    auto open = words(lang);
    ASSERT_EQ(open.size(), 10u) << lang;
    EXPECT_EQ(std::set<std::string>(open.begin(), open.end()).size(), 10u);
    const auto& list = bingo_array(lang);
    for (size_t i = 0; i < open.size(); ++i) {
      EXPECT_NE(std::find(list.begin(), list.end(), open[i]), list.end()) << open[i];
      // A record's pos repeats its index in the list; the screen places the rows by it.
      EXPECT_EQ(g.rt.find_as<obj_collectible>(g.bingo_list[lang][i])->pos, static_cast<int>(i));
    }
  }
}

TEST_F(BingoTest, AddBingoWordAppendsANewWordUpToTen) {
  set_words(1, {"SOMMER", "VINTER"});
  // Two words are open, so the first eight calls fill the list to ten and the last four must leave
  // it alone.
  for (int i = 0; i < 12; ++i) add_bingo_word(g, 1);
  auto open = words(1);
  ASSERT_EQ(open.size(), static_cast<size_t>(max_bingo_words));
  EXPECT_EQ(open[0], "SOMMER");
  EXPECT_EQ(open[1], "VINTER");
  EXPECT_EQ(std::set<std::string>(open.begin(), open.end()).size(), open.size());
  EXPECT_EQ(g.rt.find_as<obj_collectible>(g.bingo_list[1].back())->pos, max_bingo_words - 1);
}

TEST_F(BingoTest, TheDrawNeverRepeatsAnOpenWordAndStopsWhenAllAreOpen) {
  const auto& list = get_bingo_array_NO();
  // Opens the whole list except its last word. This relies on add_bingo_word with a given word not
  // stopping at ten, unlike the drawing form tested above.
  set_words(1, std::vector<std::string>(list.begin(), list.end() - 1));
  // One word is left, so each of the twenty draws must find it; a draw that ignored the open words
  // would soon return another.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(get_bingo_word(g, 1, g.datetime), list.back());
  add_bingo_word(g, 1, list.back());
  // With no word left the draw returns an empty string.
  EXPECT_EQ(get_bingo_word(g, 1, g.datetime), "");
}

TEST_F(BingoTest, AWordCompletedInOneColourTakesExactlyItsLetters) {
  set_words(0, {"GUITAR", "BANANA", "CASTLE"});
  g.inventory.fill(0);
  stock(0, "BAAANNG");  // BANANA and one G in purple
  stock(1, "BANANA");   // and in yellow
  enter();
  auto* guitar = record("GUITAR");
  ASSERT_NE(guitar, nullptr);
  double guitar_purple = guitar->ready[0];
  EXPECT_DOUBLE_EQ(guitar_purple, 2.0 / 6);  // its G and A

  tap_color("BANANA", 0);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_BINGO_CONFIRM_PROMPT);
  EXPECT_EQ(open_dialog(kit)->msg_text, g.TXT_BINGO_CONFIRM_PROMPT_DESC_PART_1 + g.TXT_PURPLE +
                                            g.TXT_BINGO_CONFIRM_PROMPT_DESC_PART_2);
  tap_yes(kit);
  kit.step();

  EXPECT_EQ(words(0), (std::vector<std::string>{"GUITAR", "CASTLE"}));
  // CASTLE was third; taking BANANA out closes the gap, so its pos falls from 2 to 1.
  EXPECT_EQ(record("CASTLE")->pos, 1);
  // Two words are left with five colours each.
  EXPECT_EQ(kit.all<obj_collectibles_confirm>().size(), 10u);
  const std::string banana = "BANANA";
  for (char ch = 'A'; ch <= 'Z'; ++ch) {
    // Purple held one B, three A, two N and one G. BANANA uses up all but the G.
    EXPECT_EQ(g.inventory[item(0, ch)], ch == 'G' ? 1 : 0) << ch;
    EXPECT_EQ(g.inventory[item(1, ch)], std::count(banana.begin(), banana.end(), ch)) << ch;
  }
  // The shared colour's bar of the other word drops with the spent A.
  EXPECT_DOUBLE_EQ(record("GUITAR")->ready[0], 1.0 / 6);
  EXPECT_EQ(g.bingo_words[0], 1);
  EXPECT_EQ(g.bingo_words[1], 0);
  EXPECT_EQ(bingo_achievement_count(), 1);
  EXPECT_EQ(kit.all<obj_bingo_complete_mark>().size(), 1u);
  kit.step(31);
  EXPECT_TRUE(kit.all<obj_bingo_complete_mark>().empty());
  // Saved at once.
  kit.restart();
  // The test never calls secure_save itself, so these values survive only if confirming the word
  // saved them.
  EXPECT_EQ(kit.game().bingo_words[0], 1);
  EXPECT_EQ(kit.game().inventory[item(0, 'A')], 0);
}

TEST_F(BingoTest, AColourThatDoesNotCoverTheWordCannotBeConfirmed) {
  set_words(0, {"BANANA"});
  g.inventory.fill(0);
  stock(2, "BANAN");  // one A short in blue
  enter();
  // BANAN has one B, two A and two N, which covers five of the six letters.
  EXPECT_DOUBLE_EQ(record("BANANA")->ready[2], 5.0 / 6);
  auto before = g.inventory;
  tap_color("BANANA", 2);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_BINGO_NOT_ENOUGH_LETTERS);
  // The refusal offers no yes button, so the dialog can only be dismissed.
  EXPECT_EQ(kit.find<obj_button_answer_yes>(), nullptr);
  tap_ok(kit);
  EXPECT_EQ(open_dialog(kit), nullptr);
  // Even a yes answer arriving for it changes nothing.
  confirm_bingo_word(g);
  // Comparing the whole array shows that no letter of any colour was spent.
  EXPECT_EQ(g.inventory, before);
  EXPECT_EQ(words(0), std::vector<std::string>{"BANANA"});
  EXPECT_EQ(g.bingo_words[0], 0);
}

TEST_F(BingoTest, RefreshIsOfferedOncePerDailyBonusAndReplacesOnlyTheChosenWord) {
  set_words(0, {"GUITAR", "BANANA", "CASTLE"});
  // At 0 the refresh is still on offer; using it sets the value to 1, and the next daily bonus
  // sets it back.
  g.refresh_words = 0;
  enter();
  EXPECT_EQ(kit.all<obj_collectibles_refresh>().size(), 3u);
  auto* b = button_of<obj_collectibles_refresh>("BANANA");
  ASSERT_NE(b, nullptr);
  kit.tap(b->x, b->y);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_REFRESH_WORD_PROMPT);
  tap_yes(kit);
  kit.step();
  auto open = words(0);
  ASSERT_EQ(open.size(), 3u);
  EXPECT_EQ(open[0], "GUITAR");
  EXPECT_EQ(open[2], "CASTLE");
  // The new word takes the old one's place in the list. It may be neither the word it replaces nor
  // one of those still open.
  EXPECT_NE(open[1], "BANANA");
  EXPECT_NE(open[1], "GUITAR");
  EXPECT_NE(open[1], "CASTLE");
  const auto& list = get_bingo_array_EN();
  EXPECT_NE(std::find(list.begin(), list.end(), open[1]), list.end());
  EXPECT_EQ(g.refresh_words, 1);
  EXPECT_TRUE(kit.all<obj_collectibles_refresh>().empty());
  // Entering the screen again must not bring the offer back, since refresh_words is still 1.
  enter();
  EXPECT_TRUE(kit.all<obj_collectibles_refresh>().empty());
  // The next daily bonus offers it again.
  give_daily_bonus(g, 1);
  EXPECT_EQ(g.refresh_words, 0);
  ASSERT_EQ(words(0).size(), 4u) << "the daily bonus also opens a new word";
  enter();
  EXPECT_EQ(kit.all<obj_collectibles_refresh>().size(), 4u) << "an offer on every open word";
}

TEST_F(BingoTest, TheScreenShowsTheCurrentLanguagesListOnly) {
  set_words(0, {"GUITAR", "BANANA"});
  set_words(1, {"SOMMER", "VINTER", "SYKKEL"});
  for (int lang : {0, 1}) {
    g.language = lang;
    enter();
    // The records of both languages exist in every scene visited here; what changes is which of
    // them are visible.
    for (auto* c : kit.all<obj_collectible>()) {
      EXPECT_EQ(c->visible, c->lang == lang) << c->word;
      if (c->lang == lang) {
        EXPECT_EQ(c->x, 540);
        // Rows are 200 apart starting at 760, so the third word, pos 2, stands at 1160.
        EXPECT_EQ(c->y, 760 + 200 * c->pos);
      }
    }
    EXPECT_EQ(kit.all<obj_collectibles_confirm>().size(), lang == 0 ? 10u : 15u);
    for (auto* b : kit.all<obj_collectibles_confirm>())
      EXPECT_EQ(g.rt.find_as<obj_collectible>(b->origin)->lang, lang);
  }
  // Elsewhere no record shows.
  kit.rt().goto_scene("room_menu");
  kit.step(2);
  for (auto* c : kit.all<obj_collectible>()) EXPECT_FALSE(c->visible);
}

TEST_F(BingoTest, AShortListOnlyNudgesAndTheRowsFollowTheScroll) {
  set_words(0, {"GUITAR", "BANANA"});
  enter();
  auto* down = kit.find<obj_collectibles_scroll_down>();
  ASSERT_NE(down, nullptr);
  kit.tap(down->x, down->y);
  // Two rows leave nothing to scroll to, so the target stays at 0.
  EXPECT_EQ(kit.find<obj_collectibles>()->target_scroll, 0);
  set_words(0, {"GUITAR", "BANANA", "CASTLE", "PENCIL", "RABBIT"});
  enter();
  down = kit.find<obj_collectibles_scroll_down>();
  kit.tap(down->x, down->y);
  // The scroll moves over several steps; ten are enough to cover one row of 200.
  kit.step(10);
  EXPECT_EQ(kit.find<obj_collectibles>()->current_scroll, 200);
  auto* r = record("PENCIL");
  // PENCIL has pos 3: 760 + 600 - 200 = 1160. Its buttons sit 40 below the row's own y and must
  // scroll with it.
  EXPECT_EQ(r->y, 760 + 200 * 3 - 200);
  EXPECT_EQ(button_of<obj_collectibles_confirm>("PENCIL", 4)->y, r->y + 40);
}

TEST_F(BingoTest, TheInventoryDialogPagesThroughTheFiveColours) {
  enter();
  auto* bag = kit.find<obj_button_inventory>();
  ASSERT_NE(bag, nullptr);
  kit.tap(bag->x, bag->y);
  auto* splash = kit.find<obj_inventory_splash>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(g.textbox, 1);
  EXPECT_EQ(splash->page, 0);
  auto* left = kit.find<obj_inventory_page_left>();
  auto* right = kit.find<obj_inventory_page_right>();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  kit.tap(left->x, left->y);
  // Left from page 0 wraps to the last colour, 4; the two taps to the right then wrap to 0 and go
  // on to 1.
  EXPECT_EQ(splash->page, 4);
  kit.tap(right->x, right->y);
  kit.tap(right->x, right->y);
  EXPECT_EQ(splash->page, 1);
  // The same bag closes it.
  kit.tap(bag->x, bag->y);
  kit.step();
  EXPECT_EQ(kit.find<obj_inventory_splash>(), nullptr);
  EXPECT_EQ(kit.find<obj_inventory_page_left>(), nullptr);
  EXPECT_EQ(g.textbox, 0);
}

TEST_F(BingoTest, BothLanguagesWordsAndStocksSurviveARestart) {
  set_words(0, {"GUITAR", "BANANA"});
  set_words(1, {"SOMMER", "VINTER", "SYKKEL"});
  // Neighbouring slots differ, and so do the same letters of neighbouring colours (slot 0 holds 0,
  // slot 26 holds 5), so stocks loaded into the wrong slot show up.
  for (int i = 0; i < max_item_kinds; ++i) g.inventory[i] = i % 7;
  g.bingo_words = {3, 4};
  g.refresh_words = 1;
  secure_save(g);
  kit.restart();
  Game& h = kit.game();
  EXPECT_EQ(words(0), (std::vector<std::string>{"GUITAR", "BANANA"}));
  EXPECT_EQ(words(1), (std::vector<std::string>{"SOMMER", "VINTER", "SYKKEL"}));
  for (int i = 0; i < max_item_kinds; ++i) EXPECT_EQ(h.inventory[i], i % 7) << i;
  EXPECT_EQ(h.bingo_words[0], 3);
  EXPECT_EQ(h.bingo_words[1], 4);
  EXPECT_EQ(h.refresh_words, 1);
}

TEST_F(BingoTest, ADamagedSaveLoadsPlayableWordsAndClampedStocks) {
  // Starts from a complete save and damages single keys, so what is checked below comes from those
  // keys.
  SaveMap m = save_build_map(g);
  m.set("NumBingo_0", 4);
  m.set("Bingo_0_0", "GUITAR");
  m.set("Bingo_0_1", "XYZZY");   // not a word of the list
  m.set("Bingo_0_2", "GUITAR");  // open twice
  m.set("Bingo_0_3", "guitar");
  m.set("NumBingo_1", 40);  // more than ever open
  for (int i = 0; i < 40; ++i) m.set("Bingo_1_" + std::to_string(i), "SOMMER");
  m.set("Item_0", -5);
  // Far beyond a 32-bit integer, so a plain conversion could end up negative.
  m.set("Item_1", 1e12);
  load_from_map(g, m);
  kit.step();
  auto open = words(0);
  // Four words were announced and four are open: the unknown word, the repeat and the lower-case
  // one give way to other words of the list.
  ASSERT_EQ(open.size(), 4u);
  EXPECT_EQ(open[0], "GUITAR");
  EXPECT_EQ(std::set<std::string>(open.begin(), open.end()).size(), 4u);
  for (const auto& w : open)
    EXPECT_NE(std::find(get_bingo_array_EN().begin(), get_bingo_array_EN().end(), w),
              get_bingo_array_EN().end())
        << w;
  auto no = words(1);
  // Forty copies of one word come out as ten different words, the most that may be open.
  EXPECT_EQ(no.size(), static_cast<size_t>(max_bingo_words));
  EXPECT_EQ(std::set<std::string>(no.begin(), no.end()).size(), no.size());
  EXPECT_EQ(g.inventory[0], 0);
  EXPECT_GE(g.inventory[1], 0);
  enter();
  // Four open English words with five colours each; the Norwegian ones get no buttons here.
  EXPECT_EQ(kit.all<obj_collectibles_confirm>().size(), 20u);
  kit.step(5);
}
