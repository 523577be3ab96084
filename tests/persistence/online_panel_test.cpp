// The online panel against a real WebDAV server (Apache with mod_dav on
// 127.0.0.1): signing in, the states of the panel, upload and download
// between two data folders as two devices, and the copies it refuses.

#include "persistence/online_panel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "core/global_controller.h"
#include "kit/kit.h"
#include "kit/local_dav.h"
#include "persistence/online.h"
#include "persistence/save.h"
#include "persistence/sign_in_screen.h"
#include "platform/files/map_text.h"
#include "platform/files/secure_file.h"

namespace {

constexpr const char* user = "player";
constexpr const char* password = "Pw-7rT!cloud";

// Where the panel's controls stand.
constexpr double online_x = 990, online_y = 90;
constexpr double control_x = 200, login_y = 640, auto_login_y = 760, download_y = 880,
                 upload_y = 1000;
constexpr double choice_y = 1420, no_x = 340, yes_x = 740;

// One device: a game on its own data folder, on the main menu.
struct Device {
  explicit Device(int language = 0) : kit(KitOptions{}) {
    kit.step();
    kit.game().language = language;
  }
  Game& g() { return kit.game(); }
  obj_online_splash* panel() { return kit.find<obj_online_splash>(); }
  int info() { return panel() ? panel()->info : -1; }

  // Runs frames until `done` holds and no web request is left running.
  void until(const std::function<bool()>& done) {
    for (int i = 0; i < 100000; ++i) {
      if (done() && g().plat.web.running() == 0) return;
      kit.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "the game never got there";
  }
  void sign_in(const std::string& address) {
    std::string error;
    ASSERT_TRUE(store_cloud_account(g(), CloudAccount{address, user, password}, &error)) << error;
    start_sign_in(g());
    until([&] { return signed_in(g()); });
  }
  // Opens the panel, signed in: it refreshes both copies and shows them.
  void open_overview() {
    kit.tap(online_x, online_y);
    ASSERT_NE(panel(), nullptr);
    until([&] { return info() == panel_overview; });
  }
  void close_panel() {
    kit.tap(online_x, online_y);
    ASSERT_EQ(panel(), nullptr);
  }
  void upload() {
    kit.tap(control_x, upload_y);
    ASSERT_EQ(info(), panel_upload_offer);
    kit.tap(yes_x, choice_y);
    ASSERT_EQ(info(), panel_upload_warning);
    kit.tap(yes_x, choice_y);
    ASSERT_EQ(info(), panel_uploading);
    until([&] { return info() == panel_overview; });
  }
  void download() {
    kit.tap(control_x, download_y);
    ASSERT_EQ(info(), panel_download_offer);
    kit.tap(yes_x, choice_y);
    ASSERT_EQ(info(), panel_download_warning);
    kit.tap(yes_x, choice_y);
    until([&] { return info() == panel_overview; });
  }
  // Progress as a player earns it, through the save map's loader.
  void earn(int level, int medal, const std::string& bingo_word) {
    SaveMap m = save_build_map(g());
    m.set("Trophy_" + std::to_string(level), medal);
    m.set("TrophyPoints", medal);
    m.set("NumBingo_0", 1);
    m.set("Bingo_0_0", bingo_word);
    m.set("DateTime", "20250305");
    load_from_map_no_lang(g(), m);
    secure_save(g());
  }
  Kit kit;
};

class OnlinePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LocalDavServer::installed()) GTEST_SKIP() << "no Apache httpd with mod_dav installed";
    server = std::make_unique<LocalDavServer>(user, password);
    ASSERT_TRUE(server->available()) << server->why();
  }
  void put_cloud_copy(const std::string& text) {
    std::ofstream out(server->served_path("glyphfall/cloud-copy.json"),
                      std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::unique_ptr<LocalDavServer> server;
};

TEST_F(OnlinePanel, SigningInWithThePanelOpenRefreshesItUntouched) {
  Device d;
  std::string error;
  ASSERT_TRUE(store_cloud_account(d.g(), CloudAccount{server->address(), user, password}, &error));
  d.kit.tap(online_x, online_y);
  ASSERT_EQ(d.info(), panel_idle);
  start_sign_in(d.g());
  std::vector<int> seen{d.info()};
  d.until([&] {
    if (d.info() != seen.back()) seen.push_back(d.info());
    return d.info() == panel_overview;
  });
  EXPECT_EQ(seen, (std::vector<int>{panel_idle, panel_refreshing, panel_overview}));
  // No copy yet: none points, today.
  EXPECT_EQ(d.panel()->trophy2, 0);
  EXPECT_EQ(d.panel()->datetime2.year, d.g().plat.clock->now().year);
  EXPECT_FALSE(d.panel()->cloud_copy_usable);
  EXPECT_EQ(d.kit.dump().find(password), std::string::npos);
}

TEST_F(OnlinePanel, UploadThenSyncShowsTheSameCopyOnBothSides) {
  Device d;
  d.sign_in(server->address());
  d.earn(4, 3, "QUARTZ");
  d.open_overview();
  d.upload();
  auto* p = d.panel();
  EXPECT_EQ(p->trophy1, 3);
  EXPECT_EQ(p->trophy2, 3);
  EXPECT_EQ(p->datetime1, p->datetime2);
  EXPECT_EQ(p->datetime2, (DateTime{2025, 3, 5}));
  EXPECT_TRUE(p->cloud_copy_usable);
}

TEST_F(OnlinePanel, TwoDevicesShareOneAccountAndEachKeepsItsLanguage) {
  Device a(0), b(1);
  a.sign_in(server->address());
  b.sign_in(server->address());
  a.earn(7, 3, "QUARTZ");
  a.open_overview();
  a.upload();

  b.open_overview();
  EXPECT_EQ(b.panel()->trophy2, 3);
  b.download();
  EXPECT_EQ(b.g().level_cleared[7], 3);
  EXPECT_EQ(b.g().trophy_points, 3);
  ASSERT_EQ(b.g().bingo_list[0].size(), 1u);
  EXPECT_EQ(b.g().language, 1);
  // The download is B's save now, in B's language.
  SaveMap saved;
  std::string error;
  ASSERT_EQ(read_secure_map(b.g().plat.files, save_file_name, &saved, &error), SecureRead::ok);
  EXPECT_EQ(map_find_value_default(saved, "Trophy_7", 0.0), 3);
  EXPECT_EQ(map_find_value_default(saved, "Language", 0.0), 1);
  // The bingo word A holds (the loader keeps only words of the bingo lists).
  std::string word = map_find_value_default(save_build_map(a.g()), "Bingo_0_0", std::string());
  EXPECT_FALSE(word.empty());
  EXPECT_EQ(map_find_value_default(saved, "Bingo_0_0", std::string()), word);
}

TEST_F(OnlinePanel, AnUploadOverACopyItHasNotSeenIsRefusedAndTheNextSyncShowsIt) {
  Device a, b;
  a.sign_in(server->address());
  b.sign_in(server->address());
  a.open_overview();
  b.open_overview();
  // A has confirmed once; meanwhile B uploads.
  a.kit.tap(control_x, upload_y);
  a.kit.tap(yes_x, choice_y);
  ASSERT_EQ(a.info(), panel_upload_warning);
  b.earn(2, 2, "ZEBRA");
  b.upload();
  a.kit.tap(yes_x, choice_y);
  ASSERT_EQ(a.info(), panel_uploading);
  int64_t save = a.kit.find<global_controller>()->save_check_string;
  a.until([&] { return true; });
  // Refused: the panel waits, as for any unavailable service.
  EXPECT_EQ(a.info(), panel_uploading);
  EXPECT_EQ(a.kit.find<global_controller>()->save_check_string, save);
  // Closed in state 7 and opened again, it refreshes and shows B's copy.
  a.close_panel();
  a.kit.tap(online_x, online_y);
  EXPECT_TRUE(a.info() == panel_idle || a.info() == panel_refreshing) << a.info();
  a.until([&] { return a.info() == panel_overview; });
  EXPECT_EQ(a.panel()->trophy2, 2);
  EXPECT_EQ(a.panel()->trophy1, 0);
}

TEST_F(OnlinePanel, LoginAndAutoSignInButtonsFollowTheirRules) {
  Device d;
  d.g().auto_login = 1;
  d.sign_in(server->address());
  d.open_overview();
  // A pending sync: the login button does nothing.
  for (int pending : {panel_fetch_for_download, panel_fetch_for_upload, panel_refreshing}) {
    d.panel()->info = pending;
    d.kit.tap(control_x, login_y);
    EXPECT_TRUE(signed_in(d.g())) << pending;
  }
  d.until([&] { return true; });
  d.panel()->info = panel_overview;
  // Turning automatic sign-in off keeps the session.
  d.kit.tap(control_x, auto_login_y);
  EXPECT_EQ(d.g().auto_login, 0);
  EXPECT_TRUE(signed_in(d.g()));
  d.kit.tap(control_x, auto_login_y);
  EXPECT_EQ(d.g().auto_login, 1);
  // Signing out turns it off, and the panel goes back to 0.
  d.kit.tap(control_x, login_y);
  EXPECT_FALSE(signed_in(d.g()));
  EXPECT_EQ(d.g().auto_login, 0);
  d.kit.step();
  EXPECT_EQ(d.info(), panel_idle);
  // It is saved so.
  d.kit.restart();
  d.kit.step();
  EXPECT_EQ(d.g().auto_login, 0);
}

TEST_F(OnlinePanel, ACopyThatIsNoSaveChangesNothingAndOneOutOfRangeIsClamped) {
  Device d;
  d.sign_in(server->address());
  d.earn(3, 2, "QUARTZ");
  auto save_bytes = [&] { return d.g().plat.files.read(save_file_name).value_or(""); };
  for (const std::string& bad :
       {std::string("not a save at all"), std::string("{\"Cash\": 12, \"Trophy_3\": "),
        std::string("[1, 2, 3]")}) {
    put_cloud_copy(bad);
    std::string before = save_bytes();
    d.open_overview();
    EXPECT_FALSE(d.panel()->cloud_copy_usable) << bad;
    d.download();
    EXPECT_EQ(save_bytes(), before) << bad;
    EXPECT_EQ(d.g().level_cleared[3], 2) << bad;
    d.close_panel();
  }
  // Megabytes: refused by the service; the panel waits.
  put_cloud_copy("{\"Cash\":\"" + std::string(3u << 20, 'x') + "\"}");
  d.kit.tap(online_x, online_y);
  d.until([&] { return true; });
  EXPECT_EQ(d.info(), panel_refreshing);
  d.close_panel();
  // Values beyond what the game writes come in held to its bounds.
  put_cloud_copy("{\"Cash\":1e300,\"Trophy_3\":99,\"Tickets\":-5,\"Language\":1}");
  d.open_overview();
  d.download();
  EXPECT_EQ(d.g().cash, d.g().max_cash);
  EXPECT_EQ(d.g().level_cleared[3], 3);
  EXPECT_EQ(d.g().tickets, 0);
  EXPECT_EQ(d.g().language, 0);
}

TEST_F(OnlinePanel, TheSignInScreenTakesTypedTextAndShowsTheServersAnswer) {
  Device d;
  d.kit.tap(online_x, online_y);
  d.kit.tap(control_x, login_y);
  auto* screen = d.kit.find<obj_sign_in_screen>();
  ASSERT_NE(screen, nullptr);
  auto type = [&](const std::string& text) {
    RawInput typed{RawInputKind::text};
    typed.text = text;
    d.kit.rt().input().push(typed);
    d.kit.step();
  };
  d.kit.tap(540, 600);
  type(server->address());
  d.kit.tap(540, 800);
  type(user);
  d.kit.tap(400, 1000);
  type("wrong");
  EXPECT_EQ(d.kit.dump().find("wrong"), std::string::npos);
  d.kit.tap(760, 1340);
  d.until([&] { return !screen->waiting; });
  EXPECT_EQ(screen->answer, d.g().TXT_CLOUD_REFUSED);
  EXPECT_FALSE(signed_in(d.g()));
  RawInput backspace{RawInputKind::key};
  backspace.key.key = InputKey::backspace;
  for (int i = 0; i < 5; ++i) d.kit.rt().input().push(backspace);
  type(password);
  d.kit.tap(760, 1340);
  d.until([&] { return signed_in(d.g()) && d.kit.find<obj_sign_in_screen>() == nullptr; });
  // Kept for the next run, sealed and owner-only.
  struct stat st {};
  ASSERT_EQ(stat((d.kit.data_dir() + "/" + cloud_account_file).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string kept = d.g().plat.files.read(cloud_account_file).value_or("");
  EXPECT_EQ(kept.find(password), std::string::npos);
  EXPECT_EQ(d.kit.dump().find(password), std::string::npos);
  auto stored = stored_cloud_account(d.g());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->password, password);
  // The panel refreshes on its own once signed in.
  d.until([&] { return d.info() == panel_overview; });
}

TEST_F(OnlinePanel, AResumeWhileSignedOutStartsAgainOrStopsTheSpinner) {
  for (int auto_login : {0, 1}) {
    Device d;
    std::string error;
    ASSERT_TRUE(store_cloud_account(d.g(), CloudAccount{server->address(), user, "stale"}, &error));
    d.g().auto_login = auto_login;
    d.kit.tap(online_x, online_y);
    d.kit.find<obj_button_login>()->logging_in = 1;
    d.g().plat.device.app_paused = true;
    d.kit.step();
    d.g().plat.device.app_paused = false;
    d.kit.step();
    EXPECT_EQ(d.info(), panel_idle);
    EXPECT_EQ(d.kit.find<obj_button_login>()->logging_in, auto_login);
    EXPECT_EQ(d.g().plat.online.signing_in(), auto_login == 1);
    d.until([&] { return true; });
  }
}

}  // namespace

namespace {

TEST(OnlineButton, ShowsTheNetworkAndOpensThePanelOnlyWhereItMay) {
  Kit kit;
  kit.step();
  auto* button = kit.find<obj_button_online>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->visible);
  // No network: the button does not open the panel.
  kit.game().plat.device.online = false;
  kit.tap(online_x, online_y);
  EXPECT_EQ(kit.find<obj_online_splash>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
  // With it, the panel opens with its four controls; losing it closes all.
  kit.game().plat.device.online = true;
  kit.tap(online_x, online_y);
  ASSERT_NE(kit.find<obj_online_splash>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 1);
  EXPECT_EQ(kit.all<obj_button_login>().size(), 1u);
  EXPECT_EQ(kit.all<obj_button_cloud_upload>().size(), 1u);
  kit.game().plat.device.online = false;
  kit.step(2);
  EXPECT_EQ(kit.find<obj_online_splash>(), nullptr);
  EXPECT_EQ(kit.find<obj_button_login>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
  // Hidden where a level is played, back on the other screens.
  kit.game().rt.goto_scene("room_level");
  kit.step(2);
  EXPECT_FALSE(kit.find<obj_button_online>()->visible);
  kit.game().rt.goto_scene("room_settings");
  kit.step(2);
  EXPECT_TRUE(kit.find<obj_button_online>()->visible);
}

}  // namespace
