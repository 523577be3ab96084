// The ad-supported edition's banner has a strip of its own under the scene,
// as a phone layout keeps one: it covers no button of any screen, a tap in
// the strip reaches nothing, and the interstitial covers the strip too. The
// ad-free edition's display is the scene alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/advertising.h"
#include "core/global_controller.h"
#include "core/scene_names.h"
#include "kit/kit.h"

namespace {

const SpriteInfo& banner_sprite(Kit& kit) {
  return *kit.game().plat.sprites.find("spr_house_banner_en");
}

std::vector<DrawCall> sprites_named(Kit& kit, const std::string& prefix) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (c.name.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

TEST(BannerStrip, TheBannerLiesBelowTheSceneClearOfEveryButton) {
  // Each screen and the button of its bottom row.
  const std::pair<const char*, std::string> screens[] = {{"room_menu", "obj_button_exit"},
                                                         {"room_select", "obj_button_back"},
                                                         {"room_mode", "obj_button_back"},
                                                         {"room_level", "obj_button_quit"}};
  for (const auto& [scene, bottom] : screens) {
    SCOPED_TRACE(scene);
    Kit kit(KitOptions{.first_scene = scene, .level = 1, .tutorials_seen = true, .edition = "ads"});
    kit.step(2);
    const SpriteInfo& sprite = banner_sprite(kit);
    const DeviceInfo& device = kit.game().plat.device;
    EXPECT_EQ(device.display_height, scene_height + sprite.height);
    auto b = sprites_named(kit, "spr_house_banner");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_GE(b[0].y, scene_height);
    EXPECT_EQ(b[0].y + sprite.height, device.display_height);
    EXPECT_EQ(b[0].x, (1080 - sprite.width) / 2);
    // The strip is black but for the banner, whatever the scene has below its edge.
    const auto& calls = kit.canvas().calls();
    auto strip = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
      return c.kind == DrawCall::Kind::rect && c.x <= 0 && c.y <= scene_height && c.x2 >= 1080 &&
             c.y2 >= device.display_height && c.color == colors::black && c.alpha == 1;
    });
    auto banner = std::find_if(calls.begin(), calls.end(),
                               [](const DrawCall& c) { return c.name == "spr_house_banner_en"; });
    EXPECT_LT(strip, banner);

    bool bottom_seen = false;
    for (GameObject* t : kit.all<GameObject>()) {
      // What answers the pointer there; below the scene's edge (the rest of a list) is not on it.
      if (t->mask.empty() || t->y >= scene_height) continue;
      bottom_seen = bottom_seen || t->kind_name() == bottom;
      bool covered = t->y + t->mask.bottom > b[0].y &&
                     t->y + t->mask.top < b[0].y + sprite.height && t->x + t->mask.right > b[0].x &&
                     t->x + t->mask.left < b[0].x + sprite.width;
      EXPECT_FALSE(covered) << t->kind_name() << " at " << t->x << ", " << t->y;
    }
    EXPECT_TRUE(bottom_seen) << bottom;

    // A tap on the banner, below the scene, reaches nothing.
    kit.tap(540, scene_height + sprite.height / 2.0);
    kit.step(5);
    EXPECT_EQ(kit.rt().scene(), scene);
    EXPECT_EQ(kit.game().textbox, 0);
    EXPECT_FALSE(kit.rt().ended());
  }
}

TEST(BannerStrip, TheAdFreeDisplayIsTheSceneAlone) {
  Kit kit(KitOptions{.first_scene = "room_menu", .edition = "noads"});
  kit.step(2);
  EXPECT_EQ(kit.game().plat.device.display_height, scene_height);
}

TEST(BannerStrip, TheInterstitialCoversTheBannerAndItsStrip) {
  Kit kit(KitOptions{
      .first_scene = "room_level", .level = 1, .tutorials_seen = true, .edition = "ads"});
  for (int i = 0; i < 2000 && !interstitial_ready(kit.game()); ++i) {
    kit.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(interstitial_ready(kit.game()));
  return_to_level_select(kit.game());
  kit.step();
  ASSERT_EQ(kit.rt().scene(), room::advertisement);

  const int display_h = kit.game().plat.device.display_height;
  const auto& calls = kit.canvas().calls();
  size_t banner = calls.size(), cover = calls.size(), advert = calls.size();
  for (size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    if (c.name.rfind("spr_house_banner", 0) == 0) banner = i;
    if (c.kind == DrawCall::Kind::rect && c.x <= 0 && c.y <= 0 && c.x2 >= 1080 &&
        c.y2 >= display_h && c.alpha == 1)
      cover = i;
    if (c.name == "spr_house_interstitial_en") advert = i;
  }
  ASSERT_LT(banner, calls.size());
  ASSERT_LT(advert, calls.size());
  EXPECT_GT(cover, banner) << "the strip is covered over the banner";
  EXPECT_LT(cover, calls.size());
  EXPECT_LT(cover, advert);
  EXPECT_EQ(calls[advert].y, (display_h - scene_height) / 2) << "centred on the display";
}

}  // namespace
