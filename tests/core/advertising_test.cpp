// The advertising set-up: the ad-supported edition shows its banner at the
// bottom centre of the display (in its strip under the scene) from the start;
// the ad-free edition none.

#include "core/advertising.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "localisation/update_language.h"

namespace {

std::vector<DrawCall> banners(Kit& kit) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::sprite))
    if (c.name.rfind("spr_house_banner", 0) == 0) out.push_back(c);
  return out;
}

TEST(AdvertisingSetup, OnlyTheAdSupportedEditionShowsTheBannerAtTheBottomCentre) {
  {
    Kit kit(KitOptions{.edition = "ads"});
    kit.step(2);
    EXPECT_EQ(kit.game().ad_banner_id, "house-banner-3");
    auto b = banners(kit);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x, (1080 - 960) / 2);
    EXPECT_EQ(b[0].y, 1920) << "in its strip under the scene";
    kit.game().end();
    EXPECT_FALSE(kit.game().plat.adverts->banner_shown()) << "the game's end takes it away";
  }
  {
    DeviceInfo wide;
    wide.display_width = 1440;
    wide.display_height = 2560;
    Kit kit(KitOptions{.device = wide, .edition = "ads"});
    kit.step();
    auto b = banners(kit);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x, (1440 - 960) / 2);
    EXPECT_EQ(b[0].y, 2560 - 150);
  }
  {
    Kit kit(KitOptions{.edition = "noads"});
    kit.step(2);
    EXPECT_TRUE(banners(kit).empty());
    EXPECT_EQ(kit.game().ad_banner_id, "");
  }
}

// The banner is placed before the save is read: a Norwegian player's first
// sight of it, and every change of language, shows it in their language.
TEST(AdvertisingSetup, TheBannerIsInThePlayersLanguage) {
  TempDir data;
  std::filesystem::copy_file(std::string(GLYPHFALL_SOURCE_DIR) + "/assets/dict/words-no-NB.zip",
                             data.file("words-no-NB.zip"));
  DeviceInfo norwegian;
  norwegian.language = "nb";
  Kit kit(KitOptions{.device = norwegian, .data_dir = data.path(), .edition = "ads"});
  kit.step(2);
  ASSERT_EQ(kit.game().language, 1);
  auto b = banners(kit);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].name, "spr_house_banner_no");
  EXPECT_EQ(b[0].y, 1920);

  kit.game().language = 0;
  update_language(kit.game(), "en-GB");
  kit.step();
  b = banners(kit);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].name, "spr_house_banner_en");
}

}  // namespace
