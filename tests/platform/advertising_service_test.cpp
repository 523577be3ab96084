// The house adverts: loading ahead of showing, the banner in place, the
// interstitial for its two seconds, and images that will not load.

#include "platform/services/advertising_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "kit/kit.h"
#include "platform/files/default_dir.h"

namespace {

std::vector<DrawCall> sprites_drawn(Kit& kit, const std::string& prefix) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (c.name.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

// Steps frames until the loader has finished; the loader is a real thread.
void step_until_ready(Kit& kit, AdvertisingService& ads) {
  for (int i = 0; i < 2000 && !ads.interstitial_ready(); ++i) {
    kit.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(HouseAdverts, AnInterstitialIsReadyOnlyAfterItsLoadAndShowsForTwoSeconds) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  AdvertisingService& ads = *kit.game().plat.adverts;
  EXPECT_FALSE(ads.interstitial_ready()) << "nothing loaded yet";
  ads.load_interstitial();
  EXPECT_FALSE(ads.interstitial_ready()) << "without its unit the service loads nothing";
  kit.step(3);
  EXPECT_FALSE(ads.interstitial_ready());

  ads.initialise("house-interstitial");
  ads.load_interstitial();
  EXPECT_FALSE(ads.interstitial_ready()) << "ready follows the load, not the same moment";
  step_until_ready(kit, ads);
  ASSERT_TRUE(ads.interstitial_ready());

  ads.show_interstitial();
  EXPECT_FALSE(ads.interstitial_ready()) << "a shown advert is used up";
  for (int frame = 0; frame < AdvertisingService::interstitial_frames; ++frame) {
    kit.step();
    auto shown = sprites_drawn(kit, "spr_house_interstitial_en");
    ASSERT_EQ(shown.size(), 1u) << "frame " << frame;
    EXPECT_EQ(kit.canvas().calls().back().name, "spr_house_interstitial_en")
        << "drawn above the scene";
  }
  kit.step();
  EXPECT_TRUE(sprites_drawn(kit, "spr_house_interstitial").empty());
  ads.show_interstitial();
  kit.step();
  EXPECT_TRUE(sprites_drawn(kit, "spr_house_interstitial").empty()) << "nothing was ready";
}

TEST(HouseAdverts, TheBannerStandsWhereItIsMovedInThePlayersLanguage) {
  Kit kit(KitOptions{.first_scene = "room_menu"});
  AdvertisingService& ads = *kit.game().plat.adverts;
  ads.add_banner("house-banner", 1);
  ASSERT_EQ(ads.banner_width(), 960);
  ASSERT_EQ(ads.banner_height(), 150);
  ads.move_banner((1080 - ads.banner_width()) / 2, 1920 - ads.banner_height());
  kit.step();
  auto banner = sprites_drawn(kit, "spr_house_banner");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].name, "spr_house_banner_en");
  EXPECT_EQ(banner[0].x, 60);
  EXPECT_EQ(banner[0].y, 1770);

  kit.game().language = 1;
  kit.step();
  banner = sprites_drawn(kit, "spr_house_banner");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].name, "spr_house_banner_en") << "the banner in place stays";
  ads.remove_banner();
  ads.add_banner("house-banner", 1);
  kit.step();
  banner = sprites_drawn(kit, "spr_house_banner");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].name, "spr_house_banner_no");

  ads.remove_banner();
  kit.step();
  EXPECT_TRUE(sprites_drawn(kit, "spr_house_banner").empty());
  EXPECT_EQ(ads.banner_width(), 0);
}

// A damaged interstitial and a missing banner: neither shows, each says so
// once, and the game goes on.
TEST(HouseAdverts, ImagesThatWillNotLoadLeaveNoAdvertAndOneLogLine) {
  std::string dir = make_temp_dir("glyphfall-adverts-");
  std::ofstream(dir + "/manifest.json") << R"({"sprites": [
  {"name": "spr_house_banner_en", "file": "gone.png", "frames": 1, "width": 960,
   "height": 150, "xorigin": 0, "yorigin": 0},
  {"name": "spr_house_interstitial_en", "file": "bad.png", "frames": 1, "width": 1080,
   "height": 1920, "xorigin": 0, "yorigin": 0}]})";
  std::ofstream(dir + "/bad.png") << "\x89PNG\r\n\x1a\n not really";
  SpriteSheet sheet;
  std::string error;
  ASSERT_TRUE(sheet.load(dir, &error)) << error;
  Kit kit(KitOptions{.first_scene = "room_menu"});
  testing::internal::CaptureStderr();
  {
    AdvertisingService ads(sheet, [] { return std::string("en"); });
    ads.initialise("house-interstitial");
    ads.add_banner("house-banner", 1);
    ads.load_interstitial();
    for (int i = 0; i < 200; ++i) {
      ads.draw(kit.canvas(), 1080, 1920);
      EXPECT_FALSE(ads.interstitial_ready());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ads.show_interstitial();
    kit.canvas().clear();
    ads.draw(kit.canvas(), 1080, 1920);
    EXPECT_TRUE(kit.canvas().calls().empty());
    EXPECT_FALSE(ads.banner_shown());
    EXPECT_FALSE(ads.interstitial_shown());
  }  // the loader has finished once the service is gone
  std::string log = testing::internal::GetCapturedStderr();
  // One line of ours for each image (the PNG decoder may add its own).
  int ours = 0;
  for (size_t at = log.find("glyphfall: advert:"); at != std::string::npos;
       at = log.find("glyphfall: advert:", at + 1))
    ++ours;
  EXPECT_EQ(ours, 2) << log;
  EXPECT_NE(log.find("no banner"), std::string::npos) << log;
  EXPECT_NE(log.find("no interstitial"), std::string::npos) << log;
  remove_tree(dir);
}

}  // namespace
