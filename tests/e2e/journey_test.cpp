// A player's first session, through taps only: main menu, mode select,
// level select, level 1 with its basic tutorial paged through, played to a
// medal, the result flow, and back in level select with the medal shown and
// level 2 open; then a new run on the same files shows the same.

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "kit/word_finder.h"
#include "levels/level_select.h"
#include "menus/main_menu_buttons.h"
#include "modes/mode_select.h"
#include "tutorials/tutorial_scenes.h"
#include "wordplay/word_buttons.h"

namespace {

TEST(Journey, FirstMedalOnLevelOneOpensLevelTwo) {
  Kit kit(KitOptions{.seed = 20261223});
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_menu");
  ASSERT_TRUE(kit.tap_on<obj_button_play>());
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_mode");
  ASSERT_TRUE(kit.tap_on<obj_button_mode_main_game>());
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_select");
  kit.step(2);
  auto* one = level_button(kit, 1);
  kit.tap(one->x, one->y);
  tap_yes(kit);
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_level");
  auto* basic = kit.find<obj_tutorial_basic>();
  ASSERT_NE(basic, nullptr) << "a new player's first level explains the game";
  ASSERT_EQ(basic->pages, 5);
  for (int page = 1; page <= 5; ++page) {
    ASSERT_TRUE(kit.tap_on<obj_tutorial_button_next>());
    kit.step();
  }
  EXPECT_EQ(kit.find<parent_tutorial>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
  settle_board(kit);

  // Ten moves: play the longest word the board holds each time.
  for (int move = 0; move < 10 && !open_dialog(kit); ++move) {
    std::vector<Cell> word = find_word(kit, 9);
    ASSERT_FALSE(word.empty()) << "no word on the board at move " << move;
    for (const Cell& c : word) press_cell(kit, c);
    auto* confirm = kit.find<obj_button_confirm>();
    kit.tap(confirm->x, confirm->y);
    settle_board(kit);
  }
  ASSERT_TRUE(wait_for_dialog(kit))
      << "score " << kit.game().score << ", moves " << kit.find<ctrl_level>()->moves << ", word '"
      << kit.game().word << "'";
  int64_t score = kit.game().score;
  EXPECT_GE(score, 3000) << "enough for a medal";
  int medal = score >= 6000 ? 3 : score >= 4500 ? 2 : 1;
  for (int i = 0; i < 5 && open_dialog(kit); ++i) {
    kit.step(5);
    tap_ok(kit);
  }
  kit.step(2);
  ASSERT_EQ(kit.rt().scene(), "room_select");
  EXPECT_EQ(kit.game().level_cleared[1], medal);
  EXPECT_EQ(kit.game().level_highscore[1], score);
  EXPECT_EQ(kit.game().cash, score / 10);
  EXPECT_EQ(level_button(kit, 2)->lock_level, 0) << "level 2 is open";
  auto medals = kit.canvas().calls_of(DrawCall::Kind::sprite);
  bool medal_drawn = false;
  for (const auto& c : medals)
    if (c.name == "spr_medal_90x90" && c.image == medal - 1 && c.x == 780) medal_drawn = true;
  EXPECT_TRUE(medal_drawn) << "level 1's button shows its medal";

  kit.restart();
  kit.step();
  EXPECT_EQ(kit.game().level_cleared[1], medal);
  EXPECT_EQ(kit.game().level_highscore[1], score);
  EXPECT_EQ(kit.game().cash, score / 10);
  EXPECT_EQ(kit.game().trophy_points, medal) << "statistics recomputed from the save";
  EXPECT_EQ(kit.game().tutorial[0], 1) << "the basic tutorial stays seen";
}

}  // namespace
