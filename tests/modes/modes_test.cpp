// Mode select and the three modes: free mode, junior mode, the bonus level
// and its reward.

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "modes/bonus_reward.h"
#include "modes/info_row.h"
#include "modes/junior.h"
#include "modes/mode_select.h"
#include "wordplay/word_buttons.h"

namespace {

template <class T>
void tap_kind(Kit& kit) {
  auto* b = kit.find<T>();
  ASSERT_NE(b, nullptr);
  kit.tap(b->x, b->y);
}

// Mode select for a player who has seen the tutorials (the free-mode one
// would open over the modes' first frames).
KitOptions mode_select() { return KitOptions{.first_scene = "room_mode", .tutorials_seen = true}; }

TEST(ModeSelect, FourEntriesAndTheirDialogs) {
  Kit kit(mode_select());
  kit.step(2);
  EXPECT_EQ(kit.all<obj_button_mode_main_game>().size(), 1u);
  EXPECT_EQ(kit.all<parent_button_mode>().size(), 3u);
  tap_kind<obj_button_mode_free>(kit);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_FREE_MODE_LOWER);
  EXPECT_EQ(open_dialog(kit)->msg_text, kit.game().TXT_DESC_FREE_MODE);
  tap_yes(kit);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_level");
  EXPECT_EQ(kit.game().level_type, 6);
}

TEST(ModeSelect, TheBonusLevelNeedsATicket) {
  Kit kit(mode_select());
  kit.step(2);
  // The bonus entry is the fourth row: bring it into view first.
  kit.find<ctrl_mode>()->target_scroll = 240;
  kit.step(10);
  tap_kind<obj_button_mode_bonus>(kit);
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_NO_TICKETS);
  tap_ok(kit);
  kit.game().tickets = 2;
  tap_kind<obj_button_mode_bonus>(kit);
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_BONUS_LOWER);
  tap_yes(kit);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_level");
  EXPECT_EQ(kit.game().level_type, 5);
  EXPECT_EQ(kit.game().tickets, 1) << "one ticket is spent";
}

TEST(ModeSelect, ABonusLevelStartedWithoutATicketTakesNone) {
  Kit kit(play_options(1, -1));
  kit.step();
  EXPECT_EQ(kit.game().level_type, 5);
  EXPECT_EQ(kit.game().tickets, 0);
}

TEST(JuniorMode, ThreeColoursLargeTilesAndCash) {
  Kit kit(mode_select());
  kit.step(2);
  kit.find<ctrl_mode>()->target_scroll = 240;
  kit.step(10);
  tap_kind<obj_button_mode_junior>(kit);
  tap_yes(kit);
  kit.step(40);
  ASSERT_EQ(kit.rt().scene(), "room_junior");
  auto tiles = kit.all<obj_letter_168x168>();
  ASSERT_GE(tiles.size(), 25u);
  for (auto* t : tiles) {
    EXPECT_GE(t->letter_color, 1);
    EXPECT_LE(t->letter_color, 3);
  }
  // A one-colour word: 200 a letter, a tenth of it in cash.
  const char* word = "CAT";
  for (int i = 0; i < 3; ++i) {
    auto* t = tiles[i];
    t->letter = std::string(1, word[i]);
    t->letter_color = 2;
    kit.tap(t->x, t->y);
  }
  EXPECT_EQ(kit.game().word, "CAT");
  auto* confirm = kit.find<obj_button_confirm>();
  kit.tap(confirm->x, confirm->y);
  EXPECT_EQ(kit.game().score, 600);
  EXPECT_EQ(kit.game().cash, 60);
}

TEST(BonusReward, PrizeBoxesByScore) {
  struct Case {
    int64_t score;
    size_t boxes;
    int different_at_least;
  };
  for (Case c : {Case{10000, 14, 5}, Case{9900, 9, 1}, Case{800, 0, 0}}) {
    Kit kit(play_options(1, -1));
    kit.step();
    kit.game().score = c.score;
    auto* panel = kit.rt().create<obj_all_or_nothing_reward>(540, 960);
    EXPECT_EQ(kit.game().rewards_list.size(), c.boxes) << c.score;
    EXPECT_GE(panel->differentprizes, c.different_at_least) << c.score;
    kit.step();
    auto texts = kit.canvas().texts();
    const std::string& title =
        c.boxes ? kit.game().TXT_ALL_OR_NOTHING_REWARD : kit.game().TXT_ALL_OR_NOTHING_NO_REWARD;
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << c.score;
  }
}

TEST(InfoRow, ShowsTheModesOwnHighScore) {
  for (int level : {-2, -3}) {
    Kit kit(play_options(1, level));
    kit.game().highscore_freemode = 1111;
    kit.game().highscore_junior = 2222;
    kit.step(2);
    auto texts = kit.canvas().texts();
    std::string want = level == -2 ? "1111" : "2222";
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << level;
  }
}

}  // namespace
