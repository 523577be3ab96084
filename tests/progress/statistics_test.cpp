// Statistics: trophy points and counts from the medals, the time format, and
// the table screen.

#include "progress/statistics.h"

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "progress/statistics_screen.h"

// A medal's value is its points, so three golds, two silvers and one bronze make 9 + 4 + 1 = 14.
// The counts by type take gold only: level 3 raises type 1 and level 33 type 9, while the bronze
// on level 31 leaves type 8 at zero.
TEST(Statistics, MedalsCountIntoPointsAndGoldByType) {
  Kit kit(KitOptions{.start = false});
  Game& g = kit.game();
  for (int level : {1, 3, 33}) g.level_cleared[level] = 3;  // types 0, 1 and 9
  g.level_cleared[2] = g.level_cleared[4] = 2;
  g.level_cleared[31] = 1;  // type 8
  g.level_no_power[2] = 1;
  update_statistics(g);
  EXPECT_EQ(g.trophy_points, 3 * 3 + 2 * 2 + 1);
  EXPECT_EQ(g.gold_medals, 3);
  EXPECT_EQ(g.silver_medals, 2);
  EXPECT_EQ(g.bronze_medals, 1);
  EXPECT_EQ(g.no_power, 1);
  EXPECT_EQ(g.gold_by_type[1], 1);
  EXPECT_EQ(g.gold_by_type[9], 1);
  EXPECT_EQ(g.gold_by_type[0], 0) << "gold on a moves level has no type count";
  EXPECT_EQ(g.gold_by_type[8], 0);
}

TEST(Statistics, PlayTimeFormat) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // 425 is 7 * 60 + 5, and the leading field gets no padding. 3725 is 3600 + 2 * 60 + 5, so the
  // minutes take two digits once there is an hour. From 35999 on, the text stays at 9:59:59.
  for (Case c : {Case{0, "0:00"}, Case{59, "0:59"}, Case{425, "7:05"}, Case{600, "10:00"},
                 Case{3725, "1:02:05"}, Case{35999, "9:59:59"}, Case{36000, "9:59:59"},
                 Case{99999, "9:59:59"}})
    EXPECT_EQ(format_play_time(c.seconds), c.text) << c.seconds;
}

TEST(StatisticsScreen, LinesAndHeadingsOpenTheirDialogs) {
  Kit kit(KitOptions{.first_scene = "room_statistics", .start = false});
  Game& g = kit.game();
  g.start();
  kit.step(2);
  EXPECT_EQ(kit.all<obj_statistic_level>().size(), 50u);
  // A level never completed: only the sound.
  kit.tap(540, 720 + 45);
  EXPECT_EQ(open_dialog(kit), nullptr);
  EXPECT_EQ(kit.audio().plays().back().name, "sound_button_menu");
  // A completed hybrid level shows its type's description.
  g.level_cleared[31] = 2;
  // Level 31 lies 30 rows of 90 below level 1, so this scroll brings it to the spot tapped before.
  // The steps after it let the list get there.
  kit.find<obj_statistics>()->target_scroll = 90 * 30;
  kit.step(40);
  kit.tap(540, 720 + 45);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_LEVEL_LOWER + " 31");
  EXPECT_EQ(open_dialog(kit)->msg_text, g.TXT_DESC_HYBRID_MOVES);
  tap_ok(kit);
  auto* heading = kit.find<obj_info_moves>();
  kit.tap(heading->x, heading->y);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_INFO_MOVES);
  EXPECT_EQ(g.text_answer, 3);
}
