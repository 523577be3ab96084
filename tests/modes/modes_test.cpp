// Mode select and the three modes: free mode, junior mode, the bonus level
// and its reward.

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "levels/ctrl_level.h"
#include "modes/bonus_reward.h"
#include "levels/info_row.h"
#include "modes/junior.h"
#include "modes/mode_select.h"
#include "progress/achievement.h"
#include "wordplay/word_buttons.h"

namespace {

// Mode select for a player who has seen the tutorials (the free-mode one
// would open over the modes' first frames).
KitOptions mode_select() { return KitOptions{.first_scene = "room_mode", .tutorials_seen = true}; }

TEST(ModeSelect, FiveEntriesAndTheirDialogs) {
  Kit kit(mode_select());
  kit.step(2);
  EXPECT_EQ(kit.all<obj_button_mode_main_game>().size(), 1u);
  EXPECT_EQ(kit.all<parent_button_mode>().size(), 4u);
  ASSERT_TRUE(kit.tap_on<obj_button_mode_free>());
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
  ASSERT_TRUE(kit.tap_on<obj_button_mode_bonus>());
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_NO_TICKETS);
  tap_ok(kit);
  kit.game().tickets = 2;
  ASSERT_TRUE(kit.tap_on<obj_button_mode_bonus>());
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
  ASSERT_TRUE(kit.tap_on<obj_button_mode_junior>());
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

// Once the hundredth tile has come, the bonus level ends when the board is
// empty or when the tiles left can make no word of three letters; while a
// word can still be made, or new tiles can still come, it goes on.
TEST(BonusLevel, EndsWhenTheLastTilesCanMakeNoWord) {
  struct Case {
    const char* name;
    int created;
    std::vector<std::string> left;
    bool over;
    bool emptied;
  };
  const Case cases[] = {
      {"two letters that make nothing", 100, {"W", "H"}, true, false},
      {"four letters that make nothing", 100, {"X", "Q", "Z", "J"}, true, false},
      {"letters that still make a word", 100, {"T", "A", "C"}, false, false},
      {"an empty board", 100, {}, true, true},
      {"more tiles to come", 60, {"W", "H"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit kit(play_options(1, -1));
    settle_board(kit);
    Game& g = kit.game();
    ASSERT_EQ(g.level_type, 5);
    auto* ctrl = kit.find<ctrl_level>();
    ASSERT_NE(ctrl, nullptr);
    ctrl->letters_created = c.created;
    std::vector<parent_letter*> tiles = kit.all<parent_letter>();
    ASSERT_GE(tiles.size(), c.left.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (i < c.left.size())
        tiles[i]->letter = c.left[i];
      else
        kit.rt().destroy(tiles[i]);
    }
    const int64_t before = g.allornothing;
    g.score = 9400;
    kit.step(3);
    ASSERT_EQ(ctrl->game_over, c.over ? 1 : 0);
    if (!c.over) {
      EXPECT_EQ(open_dialog(kit), nullptr);
      continue;
    }
    ASSERT_NE(open_dialog(kit), nullptr);
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_BONUS_LEVEL_RESULTS);
    EXPECT_EQ(open_dialog(kit)->msg_text,
              c.emptied ? g.TXT_DESC_LEVEL_COMPLETED_LETTERS : bonus_letters_used_text(g));
    EXPECT_EQ(g.allornothing, before + (c.emptied ? 1 : 0)) << "only an emptied board counts";
    obj_achievement* achievement = nullptr;
    for (auto* a : kit.all<obj_achievement>())
      if (a->identifier == "ALLORNOTHING") achievement = a;
    ASSERT_NE(achievement, nullptr);
    EXPECT_EQ(achievement->count, g.allornothing) << "its achievement reads the count just made";
    // Its OK leads on to the reward panel and back to mode select.
    tap_ok(kit);
    EXPECT_NE(kit.find<obj_all_or_nothing_reward>(), nullptr);
  }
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
