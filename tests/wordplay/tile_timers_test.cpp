// A tile's power animations: timer 0 recolours it, timers 1-2 shake it and
// slide it off, timers 3-4 hide and remove it; presses wait meanwhile.

#include <gtest/gtest.h>

#include "kit/board_fixture.h"

TEST(TileTimers, RecolourShakeSlideHideAndRemove) {
  Kit kit(play_options());
  settle_board(kit);
  parent_letter* t = tile_at(kit, {3, 6});
  t->future_color = (t->letter_color + 1) % 5;
  t->alarm[0] = 1;
  kit.step();
  EXPECT_EQ(t->letter_color, t->future_color);

  t->alarm[1] = 15;
  std::vector<double> shake;
  for (int i = 0; i < 14; ++i) {
    kit.step();
    shake.push_back(t->x_offset);
  }
  // n counts 14, 13, ...: offsets alternate in sign and grow to the 14 px mark.
  EXPECT_DOUBLE_EQ(shake[0], ((14 % 2) - 0.5) * (15 - 14) * 2);
  EXPECT_DOUBLE_EQ(shake[13], ((1 % 2) - 0.5) * (15 - 1) * 2);
  EXPECT_LT(shake[12] * shake[13], 0) << "the shake alternates";
  press_cell(kit, {3, 6});
  EXPECT_EQ(t->tap, 0) << "a tile being blown away ignores presses";
  kit.step(3);
  EXPECT_GT(t->x_offset, 0) << "now sliding off to the right";
  kit.step(20);
  EXPECT_NEAR(t->x_offset, 960, 60);

  t->alarm[3] = 1;
  InstanceId id = t->id;
  kit.step();
  EXPECT_FALSE(t->visible);
  kit.step(6);
  EXPECT_EQ(kit.rt().find(id), nullptr);
}
