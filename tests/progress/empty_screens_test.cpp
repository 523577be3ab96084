// Screens with nothing in them say so: the rewards grid without boxes and
// the statistics table before anything is played; a locked achievement says
// what it is for and how far the player has come.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/textbox.h"
#include "economy/rewards.h"
#include "economy/rewards_screen.h"
#include "kit/kit.h"
#include "progress/achievements.h"

namespace {
bool shows(Kit& kit, const std::string& text) {
  kit.step();
  auto texts = kit.canvas().texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}  // namespace

TEST(EmptyScreens, SayWhyTheyAreEmptyUntilTheyAreNot) {
  Kit rewards(KitOptions{.first_scene = "room_rewards", .tutorials_seen = true});
  EXPECT_TRUE(shows(rewards, rewards.game().TXT_REWARDS_EMPTY));
  add_reward(rewards.game(), reward_type_daily_bonus, 0);
  EXPECT_FALSE(shows(rewards, rewards.game().TXT_REWARDS_EMPTY));
  // Opening the last box empties the grid, but its message waits until the
  // box's panel closes: behind the see-through panel it would show through.
  auto* tile = rewards.find<obj_reward_tile>();
  ASSERT_NE(tile, nullptr);
  rewards.tap(tile->x, tile->y);
  ASSERT_NE(rewards.find<obj_reward_splash>(), nullptr);
  ASSERT_TRUE(rewards.game().rewards_list.empty());
  EXPECT_FALSE(shows(rewards, rewards.game().TXT_REWARDS_EMPTY));
  textbox_close(rewards.game());
  EXPECT_TRUE(shows(rewards, rewards.game().TXT_REWARDS_EMPTY));

  Kit stats(KitOptions{.first_scene = "room_statistics", .tutorials_seen = true});
  EXPECT_TRUE(shows(stats, stats.game().TXT_STATISTICS_EMPTY));
  stats.game().level_cleared[1] = 1;
  stats.game().level_highscore[1] = 3200;
  EXPECT_FALSE(shows(stats, stats.game().TXT_STATISTICS_EMPTY));
}

TEST(EmptyScreens, ALockedAchievementNamesItsGoal) {
  Kit kit(KitOptions{.first_scene = "room_achievements", .tutorials_seen = true});
  kit.step(2);
  std::string first = get_ach_desc(kit.game(), 0) + "\n0/100";
  EXPECT_TRUE(shows(kit, first));
}
