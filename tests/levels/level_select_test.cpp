// Unlocking, the level dialog, tickets and where the list opens.

#include "levels/level_select.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/level_fixture.h"
#include "levels/level_targets.h"

namespace {

KitOptions select_options() {
  KitOptions o;
  o.first_scene = "room_select";
  return o;
}

// A zero in lock_level or lock_points means that condition does not hold the level back. Levels 2
// and 5 wait for a medal on the level just before them, while the rows for level 11 and up look at
// level 5 instead: a medal there and 20 points open level 11, though level 10 has none. The points
// come on top, 5 for level 6 and 125 for level 46.
TEST(UnlockRules, PreviousLevelAndTrophyPoints) {
  // The rules read only the Game, so no scene is started.
  Kit kit(KitOptions{.start = false});
  Game& g = kit.game();
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> medals;
    int points;
    int level, lock_level, lock_points;
  };
  const Case cases[] = {
      {"new game, level 1", {}, 0, 1, 0, 0},
      {"new game, level 2", {}, 0, 2, 1, 0},
      {"new game, level 5", {}, 0, 5, 4, 0},
      {"level 2 after a bronze on 1", {{1, 1}}, 1, 2, 0, 0},
      {"level 6 with 4 points", {{5, 1}}, 4, 6, 0, 5},
      {"level 6 with 5 points", {{5, 1}}, 5, 6, 0, 0},
      {"level 11 with 25 points, no medal on 5", {{1, 3}}, 25, 11, 5, 0},
      {"level 11 with 20 points", {{5, 2}}, 20, 11, 0, 0},
      {"level 46 with 124 points", {{5, 3}}, 124, 46, 0, 125},
      {"level 50 with 125 points", {{5, 3}}, 125, 50, 0, 0},
  };
  for (const Case& c : cases) {
    // Medals of the previous row would otherwise stay and open levels in this one.
    g.level_cleared.fill(0);
    for (auto [level, medal] : c.medals) g.level_cleared[level] = medal;
    g.trophy_points = c.points;
    EXPECT_EQ(get_lock_level(g, c.level), c.lock_level) << c.what;
    EXPECT_EQ(get_lock_points(g, c.level), c.lock_points) << c.what;
  }
}

// The offset is (level - 1) * 200, so level 7 gives 1200 and level 50 gives 9800. Free mode's -2
// has no row in the list and opens it at the top.
TEST(LevelSelect, OpensAtTheLevelLastPlayed) {
  struct Case {
    int current_level;
    double scroll;
  };
  for (Case c : {Case{1, 0}, Case{-2, 0}, Case{7, 1200}, Case{50, 9800}}) {
    Kit kit(KitOptions{.first_scene = "room_select", .start = false});
    kit.game().start();
    kit.game().current_level = c.current_level;
    kit.step();
    EXPECT_EQ(kit.game().target_scroll, c.scroll) << c.current_level;
    // The shown offset equals the target from the first frame, so the list opens in place instead
    // of sliding there.
    EXPECT_EQ(kit.game().current_scroll, c.scroll) << c.current_level;
    kit.step();
    auto* top = level_button(kit, c.current_level < 1 ? 1 : c.current_level);
    EXPECT_EQ(top->y, 760) << "the level stands in the top row";
  }
}

TEST(LevelSelect, TappingLevelsOpensTheirDialogOrTheirLock) {
  Kit kit(select_options());
  kit.step(2);
  Game& g = kit.game();
  EXPECT_EQ(kit.all<obj_button_level>().size(), 50u);
  auto* one = level_button(kit, 1);
  kit.tap(one->x, one->y);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_LEVEL_LOWER + " 1");
  EXPECT_EQ(open_dialog(kit)->msg_text, g.TXT_DESC_MOVES);
  EXPECT_EQ(g.level_check, 1);
  EXPECT_EQ(kit.find<obj_button_answer_yes>()->button_title, g.TXT_PLAY_LOWER);
  tap_no(kit);
  EXPECT_EQ(open_dialog(kit), nullptr);
  auto* two = level_button(kit, 2);
  kit.tap(two->x, two->y);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_LOCKED);
  // The text names level 1, whose missing medal is what locks level 2.
  EXPECT_EQ(open_dialog(kit)->msg_text,
            g.TXT_DESC_LOCKED_LEVEL_PART_1 + "1" + g.TXT_DESC_LOCKED_LEVEL_PART_2);
  tap_ok(kit);
  kit.tap(one->x, one->y);
  // Yes on the dialog of an open level starts it; the locked level's dialog had only an OK to
  // close it.
  tap_yes(kit);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_level");
  EXPECT_EQ(g.current_level, 1);
}

TEST(LevelSelect, OfflineAdEditionRefusesEveryLevel) {
  Kit kit(select_options());
  kit.step(2);
  // Both values change after the scene is up, so the refusal has to be decided at the tap. Level 1
  // is used because no lock could be the cause.
  kit.game().ads = "ads";
  kit.game().plat.device.online = false;
  auto* one = level_button(kit, 1);
  kit.tap(one->x, one->y);
  EXPECT_EQ(open_dialog(kit)->msg_question, kit.game().TXT_NO_INTERNET);
}

// The new threshold is the first multiple of 15 strictly above the points: 40 gives 45, and 60
// gives 75 rather than 60. One visit pays one ticket even when several thresholds were passed, as
// with 40 points against 15. At 99 tickets the count stands still but the threshold still moves
// on.
TEST(Tickets, OnePerVisitAndTheThresholdMovesPastThePoints) {
  struct Case {
    int points, next_before, tickets_before;
    int tickets, next_after, text_button;
  };
  for (Case c : {Case{40, 15, 0, 1, 45, 1}, Case{150, 150, 3, 4, 165, 0},
                 Case{60, 45, 99, 99, 75, 1}, Case{14, 15, 0, 0, 15, -1}}) {
    Kit kit(KitOptions{.first_scene = "room_select", .start = false});
    Game& g = kit.game();
    g.start();
    g.trophy_points = c.points;
    g.next_bonus_level = c.next_before;
    g.tickets = c.tickets_before;
    g.tutorial[17] = 1;
    kit.step();
    EXPECT_EQ(g.tickets, c.tickets) << c.points;
    EXPECT_EQ(g.next_bonus_level, c.next_after) << c.points;
    // A text_button of -1 marks the row that earns nothing: 14 points are one short of 15.
    if (c.text_button < 0) {
      EXPECT_EQ(open_dialog(kit), nullptr);
      continue;
    }
    ASSERT_NE(open_dialog(kit), nullptr);
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_FIRST_TICKET);
    EXPECT_EQ(g.text_button, c.text_button) << c.points;
    // With tutorial 17 already seen the dialog carries answer 6; the first ticket ever carries 5
    // and leads on to more pages.
    EXPECT_EQ(g.text_answer, 6);
  }
}

TEST(Tickets, TheFirstTicketHasThreePages) {
  Kit kit(KitOptions{.first_scene = "room_select", .start = false});
  Game& g = kit.game();
  g.start();
  g.trophy_points = 20;
  kit.step();
  // The mark is set as soon as the first page opens, not after the last one is closed.
  EXPECT_EQ(g.tutorial[17], 1);
  EXPECT_EQ(g.text_answer, 5);
  tap_ok(kit);
  EXPECT_EQ(open_dialog(kit)->msg_text, g.TXT_FIRST_TICKET_DESC_2);
  tap_ok(kit);
  // From 20 points the next multiple of 15 is 30.
  EXPECT_EQ(open_dialog(kit)->msg_text,
            g.TXT_NEXT_TICKET_POMBLE_POINTS_PART_1 + "30" + g.TXT_NEXT_TICKET_POMBLE_POINTS_PART_2);
  tap_ok(kit);
  EXPECT_EQ(open_dialog(kit), nullptr);
}

}  // namespace

// The level dialog and the score bar give the medal targets as numbers, from
// the level's row; the dialog's row goes with the dialog.
TEST(LevelSelect, TheTargetsShowAsNumbersInTheDialogAndOnTheScoreBar) {
  // Compares whole drawn strings, so a target inside a longer text does not count.
  auto shows = [](Kit& kit, const std::string& s) {
    auto texts = kit.canvas().texts();
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  };
  Kit kit(select_options());
  kit.step(2);
  auto* one = level_button(kit, 1);
  kit.tap(one->x, one->y);
  kit.step();
  for (const char* target : {"3000", "4500", "6000"}) EXPECT_TRUE(shows(kit, target)) << target;
  tap_no(kit);
  // The canvas holds what was last drawn, so a frame must pass before the row can be gone from it.
  kit.step();
  EXPECT_FALSE(shows(kit, "4500")) << "closing the dialog takes the row away";
  EXPECT_EQ(kit.find<obj_level_targets>(), nullptr);

  Kit level(play_options(1, 9));
  settle_board(level);
  for (const char* target : {"6000", "18000", "24000"}) EXPECT_TRUE(shows(level, target)) << target;
}
