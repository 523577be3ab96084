/*
 * Runs the start scene in a kit and checks what it draws, then how its title object answers a
 * short tap and a long hold at the same spot.
 */
#include "core/start_scene.h"

#include <gtest/gtest.h>

#include "kit/kit.h"

TEST(StartScene, DrawsTheTitleTilesAndAnswersATap) {
  Kit kit;
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_start");
  auto* title = kit.find<obj_start_title>();
  ASSERT_NE(title, nullptr);
  auto sprites = kit.canvas().calls_of(DrawCall::Kind::sprite);
  ASSERT_EQ(sprites.size(), 18u) << "nine tiles, each a face and a glyph";
  EXPECT_EQ(sprites[0].name, "spr_letter");
  EXPECT_EQ(sprites[0].image, 0);
  // Each tile draws its face before its glyph, and glyph images count from A, so G is image 6.
  EXPECT_EQ(sprites[1].name, "spr_letters");
  EXPECT_EQ(sprites[1].image, 'G' - 'A');

  kit.tap(540, 1500);
  EXPECT_EQ(title->taps, 1);
  EXPECT_EQ(title->first_color, 1);
  ASSERT_EQ(kit.audio().plays().size(), 1u);
  EXPECT_EQ(kit.audio().plays()[0].name, "sound_letter_tap_b");
  // The first tile's face now follows first_color.
  EXPECT_EQ(kit.canvas().calls_of(DrawCall::Kind::sprite)[0].image, 1);
}

TEST(StartScene, AHeldPressIsNoTap) {
  Kit kit;
  kit.step();
  kit.hold(540, 1500, 20);
  EXPECT_EQ(kit.find<obj_start_title>()->taps, 0);
  EXPECT_TRUE(kit.audio().plays().empty());
}
