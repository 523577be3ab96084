// The advert between levels and the offer of the ad-free edition after it:
// where the advert scene leads, each way it ends (once), the offer's slide
// over the next screen, and the player never kept waiting for an advert.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/advertising.h"
#include "core/buy_noads.h"
#include "core/global_controller.h"
#include "core/scene_names.h"
#include "core/textbox.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"

namespace {

// The offer links to a store: these tests name one for the run (the
// default build names none, and then makes no offer).
class StoreHost {
 public:
  explicit StoreHost(const char* host = "http://127.0.0.1:9") {
    setenv("GLYPHFALL_STORE_HOST", host, 1);
  }
  ~StoreHost() { unsetenv("GLYPHFALL_STORE_HOST"); }
};

KitOptions ads_level(const std::string& edition = "ads", const std::string& assets = "") {
  return KitOptions{.first_scene = "room_level",
                    .level = 1,
                    .assets_dir = assets,
                    .tutorials_seen = true,
                    .edition = edition};
}

// The interstitial loads on a real thread from the level's start.
bool wait_until_ready(Kit& kit) {
  for (int i = 0; i < 2000; ++i) {
    if (interstitial_ready(kit.game())) return true;
    kit.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

int date_checks(const std::vector<std::string>& trace) {
  return static_cast<int>(std::count(trace.begin(), trace.end(), "start_date_check"));
}

size_t drawn(Kit& kit, const std::string& sprite) {
  auto calls = kit.canvas().calls_of(DrawCall::Kind::sprite);
  return std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.name == sprite; });
}

// A level finished with an advert ready: the first frame shows the advert.
void finish_level_into_advert(Kit& kit, int level_type) {
  ASSERT_TRUE(wait_until_ready(kit));
  kit.game().level_type = level_type;
  return_to_level_select(kit.game());
  kit.step();
  ASSERT_EQ(kit.rt().scene(), room::advertisement);
}

TEST(AdvertScene, TheAdvertShowsTwoSecondsThenTheOfferSlidesInOverLevelSelect) {
  StoreHost store;
  std::vector<std::string> trace;  // outlives the game that writes it
  Kit kit(ads_level());
  kit.game().call_trace = &trace;
  finish_level_into_advert(kit, 0);
  EXPECT_EQ(date_checks(trace), 0) << "the date check waits for the advert";
  for (int frame = 1; frame < 60; ++frame) {
    EXPECT_EQ(kit.canvas().calls().back().name, "spr_house_interstitial_en") << frame;
    kit.step();
    ASSERT_EQ(kit.rt().scene(), room::advertisement) << frame;
  }
  kit.step();
  ASSERT_EQ(kit.rt().scene(), "room_select");
  EXPECT_EQ(date_checks(trace), 1);
  EXPECT_EQ(drawn(kit, "spr_house_interstitial_en"), 0u);

  auto* offer = kit.find<object_buy_noads>();
  ASSERT_NE(offer, nullptr) << "it outlives the change to level select";
  EXPECT_EQ(offer->depth, -100);
  std::vector<double> ys;
  while (kit.find<object_buy_noads>() && ys.size() < 400) {
    ys.push_back(kit.find<object_buy_noads>()->y);
    kit.step();
  }
  // In by 5 px a frame from just above the screen to y 140, where the whole
  // panel shows, three seconds there, out the same way.
  ASSERT_EQ(ys.front(), -120);
  auto top = std::find(ys.begin(), ys.end(), 140.0);
  ASSERT_NE(top, ys.end());
  EXPECT_EQ(top - ys.begin(), 52);
  EXPECT_EQ(std::count(ys.begin(), ys.end(), 140.0), 90);
  for (size_t i = 1; i < ys.size(); ++i) {
    double step = ys[i] - ys[i - 1];
    EXPECT_TRUE(step == 5 || step == 0 || step == -5) << i;
  }
  EXPECT_EQ(ys.back(), -125);
  EXPECT_EQ(ys.size(), 53u + 89 + 53);
}

TEST(AdvertScene, TheOfferDrawsItselfAndATapOpensTheAdFreeEditionsStorePage) {
  StoreHost store;
  Kit kit(ads_level());
  finish_level_into_advert(kit, 0);
  kit.step(60 + 60);
  auto* offer = kit.find<object_buy_noads>();
  ASSERT_NE(offer, nullptr);
  ASSERT_EQ(offer->stage, 1);
  EXPECT_EQ(drawn(kit, "spr_textbox_achievement"), 1u);
  EXPECT_EQ(drawn(kit, "spr_icon_store_90x90"), 1u);
  auto texts = kit.canvas().calls_of(DrawCall::Kind::text);
  auto title = std::find_if(texts.begin(), texts.end(), [&](const DrawCall& c) {
    return c.name == kit.game().TXT_NOADS_TITLE;
  });
  ASSERT_NE(title, texts.end());
  EXPECT_EQ(title->x, 215);
  EXPECT_EQ(title->y, 115);
  // Left of the cloud button, which keeps its taps.
  EXPECT_LT(offer->x + offer->mask.right, 945);

  kit.tap(700, 170);
  EXPECT_EQ(kit.game().plat.opened_links, std::vector<std::string>{ad_free_store_link()});
  EXPECT_EQ(ad_free_store_link(),
            "http://127.0.0.1:9/store/apps/details?id=" GLYPHFALL_FULL_PACKAGE);

  // Made for the screen after the advert, it goes with that screen.
  kit.rt().goto_scene("room_mode");
  kit.step();
  EXPECT_EQ(kit.find<object_buy_noads>(), nullptr);
}

// However the advert scene ends, it ends once, where the finished level leads.
TEST(AdvertScene, EachWayOutLeavesOnceToWhereTheLevelLeads) {
  StoreHost store;
  struct Case {
    const char* what;
    int level_type;
    int pause_at;       // frame of the advert at which the app goes away; -1 never
    int stop_timer_at;  // frame at which frame timer 2 stops; -1 never
    int left_after;     // frames of the advert scene before it is gone
    const char* leads_to;
  };
  for (const Case& c : {
           Case{"the two seconds pass", 0, -1, -1, 60, "room_select"},
           Case{"after free mode", 6, -1, -1, 60, "room_mode"},
           Case{"the app goes to the background", 0, 10, -1, 10, "room_select"},
           Case{"paused as the two seconds end", 0, 60, -1, 60, "room_select"},
           Case{"its timer stops", 0, -1, 5, 5, "room_select"},
       }) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> trace;
    Kit kit(ads_level());
    kit.game().call_trace = &trace;
    finish_level_into_advert(kit, c.level_type);
    auto* controller = kit.find<global_controller>();
    int frames = 1;
    while (kit.rt().scene() == room::advertisement && frames < 200) {
      if (frames == c.pause_at) kit.game().plat.device.paused_since_last_frame = true;
      if (frames == c.stop_timer_at) controller->alarm[global_controller::timer_advert] = -1;
      kit.step();
      ++frames;
    }
    EXPECT_EQ(frames - 1, c.left_after);
    EXPECT_EQ(kit.rt().scene(), c.leads_to);
    EXPECT_EQ(kit.all<object_buy_noads>().size(), 1u);
    EXPECT_EQ(date_checks(trace), c.level_type == 6 ? 0 : 1);
    EXPECT_FALSE(kit.game().plat.device.paused_since_last_frame) << "each frame sees it once";
    kit.step(5);
    EXPECT_EQ(kit.rt().scene(), c.leads_to);
    EXPECT_EQ(kit.all<object_buy_noads>().size(), 1u);
  }
}

TEST(AdvertScene, ADialogHoldsTheOffersSlideInButNotItsSlideOut) {
  Kit kit(KitOptions{.first_scene = "room_select", .tutorials_seen = true, .edition = "ads"});
  kit.step(2);
  Game& g = kit.game();
  auto* offer = kit.rt().create<object_buy_noads>(0, 0);
  kit.step(10);
  ASSERT_EQ(offer->stage, 0);
  EXPECT_EQ(offer->y, -75);
  textbox_open(g, "Title", textbox_ok, "Text");
  kit.step(40);
  EXPECT_EQ(offer->y, -75) << "held while the dialog is open";
  EXPECT_EQ(drawn(kit, "spr_icon_store_90x90"), 0u) << "and not drawn";
  kit.tap(540, 10);
  EXPECT_TRUE(g.plat.opened_links.empty()) << "nor does it answer a tap";
  textbox_close(g);
  kit.step();
  EXPECT_EQ(offer->y, -70);
  EXPECT_EQ(drawn(kit, "spr_icon_store_90x90"), 1u);

  for (int i = 0; i < 200 && offer->stage != 2; ++i) kit.step();
  ASSERT_EQ(offer->stage, 2);
  double y = offer->y;
  textbox_open(g, "Title", textbox_ok, "Text");
  kit.step(10);
  EXPECT_EQ(offer->y, y - 50) << "the slide out goes on under a dialog";
  EXPECT_EQ(drawn(kit, "spr_icon_store_90x90"), 0u);
  kit.step(50);
  EXPECT_EQ(kit.find<object_buy_noads>(), nullptr);
}

// A sprite folder whose house adverts are damaged (the interstitial) or
// gone (the banner), beside the game's other assets.
class BrokenAdverts : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const std::string real = Kit::assets_dir();
    for (const char* d : {"dict", "fonts", "lang", "sounds"})
      fs::create_directory_symlink(real + "/" + d, assets.file(d));
    fs::create_directory(assets.file("sprites"));
    for (const auto& e : fs::directory_iterator(real + "/sprites")) {
      std::string name = e.path().filename();
      if (name.rfind("spr_house_", 0) == 0) continue;
      fs::create_symlink(e.path(), assets.file("sprites/" + name));
    }
    for (const char* lang : {"en", "no"})
      std::ofstream(assets.file(std::string("sprites/spr_house_interstitial_") + lang + ".png"))
          << "\x89PNG\r\n\x1a\n cut short";
  }
  TempDir assets;
};

// Not ready, the advert never keeps the player: the finished level goes
// straight to level select, and the game says once what is wrong.
TEST_F(BrokenAdverts, NoAdvertIsReadyNoBannerShowsAndTheLevelGoesStraightToLevelSelect) {
  testing::internal::CaptureStderr();
  std::string log;
  {
    Kit kit(ads_level("ads", assets.path()));
    Game& g = kit.game();
    for (int level = 0; level < 2; ++level) {
      for (int i = 0; i < 100; ++i) {
        kit.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_FALSE(interstitial_ready(g));
      EXPECT_FALSE(g.plat.adverts->banner_shown());
      return_to_level_select(g);
      kit.step();
      EXPECT_EQ(kit.rt().scene(), "room_select");
      EXPECT_EQ(kit.find<object_buy_noads>(), nullptr);
      // The banner is asked for again after the network returns.
      reshow_banner(*kit.find<global_controller>());
      kit.rt().goto_scene("room_level");
      kit.step();
    }
    log = testing::internal::GetCapturedStderr();
  }
  auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("glyphfall: advert: no banner"), 1) << log;
  EXPECT_EQ(count("glyphfall: advert: no interstitial"), 1) << log;
}

TEST(AdvertScene, TheAdFreeEditionHasNoAdvertNorOffer) {
  Kit kit(ads_level("noads"));
  Game& g = kit.game();
  for (int i = 0; i < 100; ++i) {
    kit.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(interstitial_ready(g)) << "nothing was loaded";
  return_to_level_select(g);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_select");
  kit.step(40);
  EXPECT_EQ(kit.find<object_buy_noads>(), nullptr);
  EXPECT_EQ(drawn(kit, "spr_icon_store_90x90"), 0u);
}

// A build that names no store makes no offer: there is nothing to link to.
TEST(AdvertScene, WithoutAStoreHostTheAdvertMakesNoOffer) {
  StoreHost none("");
  Kit kit(ads_level());
  finish_level_into_advert(kit, 0);
  kit.step(60 + 40);
  EXPECT_EQ(kit.rt().scene(), "room_select");
  EXPECT_EQ(kit.find<object_buy_noads>(), nullptr);
  EXPECT_EQ(drawn(kit, "spr_icon_store_90x90"), 0u);
}

}  // namespace
