// The online panel against a real WebDAV server (Apache with mod_dav on
// 127.0.0.1): signing in, the states of the panel, upload and download
// between two data folders as two devices, and the copies it refuses.

#include "persistence/online_panel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "core/focus_ring.h"
#include "core/global_controller.h"
#include "kit/kit.h"
#include "kit/local_dav.h"
#include "kit/raw_server.h"
#include "kit/save_fixture.h"
#include "localisation/update_language.h"
#include "persistence/delete_data.h"
#include "persistence/online.h"
#include "persistence/save.h"
#include "persistence/sign_in_screen.h"
#include "platform/files/map_text.h"
#include "platform/files/secure_file.h"

namespace {

constexpr const char* user = "player";
constexpr const char* password = "Pw-7rT!cloud";

// Where the panel's controls stand.
// A tap on the online button or one of the panel's controls, where the
// panel puts it.
void tap(Kit& kit, OnlineControl control) {
  const ControlPlace at = online_control_place(control);
  kit.tap(at.x, at.y);
}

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
    tap(kit, OnlineControl::button);
    ASSERT_NE(panel(), nullptr);
    until([&] { return info() == panel_overview; });
  }
  void close_panel() {
    tap(kit, OnlineControl::button);
    ASSERT_EQ(panel(), nullptr);
  }
  // Nothing is asked before the first upload: there is nothing to replace.
  void upload() {
    const bool first = panel()->cloud_copy == cloud_copy_none;
    tap(kit, OnlineControl::upload);
    if (!first) {
      ASSERT_EQ(info(), panel_upload_offer);
      tap(kit, OnlineControl::yes);
      ASSERT_EQ(info(), panel_upload_warning);
      tap(kit, OnlineControl::yes);
    }
    ASSERT_EQ(info(), panel_uploading);
    until([&] { return info() == panel_overview; });
  }
  void download() {
    tap(kit, OnlineControl::download);
    ASSERT_EQ(info(), panel_download_offer);
    tap(kit, OnlineControl::yes);
    ASSERT_EQ(info(), panel_download_warning);
    tap(kit, OnlineControl::yes);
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
  tap(d.kit, OnlineControl::button);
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
  EXPECT_EQ(d.panel()->cloud_copy, cloud_copy_none);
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
  EXPECT_EQ(p->cloud_copy, cloud_copy_usable);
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

TEST_F(OnlinePanel, AnUploadOverACopyItHasNotSeenIsRefusedAndSaysWhy) {
  Device a, b;
  a.sign_in(server->address());
  b.sign_in(server->address());
  a.open_overview();
  b.open_overview();
  // Both saw no copy; B uploads first, so A's "none yet" is stale.
  b.earn(2, 2, "ZEBRA");
  b.upload();
  tap(a.kit, OnlineControl::upload);
  ASSERT_EQ(a.info(), panel_uploading);
  a.until([&] { return a.info() != panel_uploading; });
  EXPECT_EQ(a.info(), panel_failed);
  EXPECT_EQ(a.panel()->problem, problem_conflict);
  a.kit.step();
  const auto texts = a.kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), a.g().TXT_ONLINE_FAIL_CONFLICT), texts.end());
  // Closed and opened again, it refreshes and shows B's copy.
  a.close_panel();
  tap(a.kit, OnlineControl::button);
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
  // Turning automatic sign-in off keeps the session.
  tap(d.kit, OnlineControl::auto_login);
  EXPECT_EQ(d.g().auto_login, 0);
  EXPECT_TRUE(signed_in(d.g()));
  tap(d.kit, OnlineControl::auto_login);
  EXPECT_EQ(d.g().auto_login, 1);
  // Signing out turns it off, and the panel goes back to 0.
  tap(d.kit, OnlineControl::login);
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
    EXPECT_EQ(d.panel()->cloud_copy, cloud_copy_not_ours) << bad;
    // Not offered: the panel says what the cloud holds.
    tap(d.kit, OnlineControl::download);
    EXPECT_EQ(d.info(), panel_failed) << bad;
    EXPECT_EQ(d.panel()->problem, problem_not_ours) << bad;
    EXPECT_EQ(save_bytes(), before) << bad;
    EXPECT_EQ(d.g().level_cleared[3], 2) << bad;
    d.close_panel();
  }
  // Megabytes: refused by the service, and said so.
  put_cloud_copy("{\"Cash\":\"" + std::string(3u << 20, 'x') + "\"}");
  tap(d.kit, OnlineControl::button);
  d.until([&] { return d.info() != panel_refreshing; });
  EXPECT_EQ(d.info(), panel_failed);
  EXPECT_EQ(d.panel()->problem, problem_not_ours);
  d.close_panel();
  // Points beyond what the game can earn are shown held to its bounds.
  for (auto [points, shown] :
       {std::pair{"1e300", 150}, {"-1e300", 0}, {"4e9", 150}, {"-4e9", 0}, {"7.9", 7}}) {
    put_cloud_copy(std::string("{\"TrophyPoints\":") + points + "}");
    d.open_overview();
    EXPECT_EQ(d.panel()->trophy2, shown) << points;
    d.close_panel();
  }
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
  tap(d.kit, OnlineControl::button);
  tap(d.kit, OnlineControl::login);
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
    tap(d.kit, OnlineControl::button);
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

// The reason the panel gives for a problem, in the game's current language.
const std::string& reason_of(Game& g, int problem) {
  switch (problem) {
    case problem_conflict:
      return g.TXT_ONLINE_FAIL_CONFLICT;
    case problem_wrong_password:
      return g.TXT_ONLINE_FAIL_PASSWORD;
    case problem_refused:
      return g.TXT_ONLINE_FAIL_REFUSED;
    case problem_too_slow:
      return g.TXT_ONLINE_FAIL_TOO_SLOW;
    case problem_not_ours:
      return g.TXT_ONLINE_FAIL_NOT_OURS;
    case problem_no_copy:
      return g.TXT_ONLINE_CLOUD_NONE;
    case problem_not_kept:
      return g.TXT_ONLINE_FAIL_NOT_KEPT;
    default:
      return g.TXT_ONLINE_FAIL_NO_CONNECTION;
  }
}

// The panel ended its wait with `problem`, and the frame shows why (a
// refusal with the server's status after the reason), with no spinner.
void expect_said(Device& d, int problem, const std::string& detail = "") {
  ASSERT_EQ(d.info(), panel_failed);
  EXPECT_EQ(d.panel()->problem, problem);
  EXPECT_EQ(d.panel()->problem_detail, detail);
  d.kit.step();
  std::string want = reason_of(d.g(), problem);
  if (!detail.empty()) want += " (" + detail + ")";
  const auto texts = d.kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  EXPECT_EQ(d.kit.all<obj_button_cloud_use_right>().size(), 0u);
  for (const DrawCall& c : d.kit.canvas().calls_of(DrawCall::Kind::sprite))
    EXPECT_FALSE(c.name == "spr_online_icons" && c.image == 2) << "a spinner";
}

std::string http(const std::string& status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

const std::string folder_found = http("207 Multi-Status", "Content-Type: application/xml\r\n",
                                      "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\"/>");
const std::string no_copy = http("404 Not Found", "", "");

// A device in `language` whose session's transfers give up after a second.
std::unique_ptr<Device> device_in(int language) {
  auto d = std::make_unique<Device>(language);
  update_language(d->g(), language == 1 ? "no-NB" : "en-GB");
  d->g().plat.web.service_limits.total_seconds = 1;
  return d;
}

// The panel with no copy in the cloud: it says so instead of a date and
// points, offers no download, and the first upload asks nothing.
TEST_F(OnlinePanel, WithNoCopyInTheCloudItSaysSoAndAsksNothingBeforeTheFirstUpload) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    LocalDavServer empty(user, password);
    ASSERT_TRUE(empty.available()) << empty.why();
    Device d(language);
    update_language(d.g(), language == 1 ? "no-NB" : "en-GB");
    d.sign_in(empty.address());
    d.open_overview();
    EXPECT_EQ(d.panel()->cloud_copy, cloud_copy_none);
    d.kit.step();
    auto texts = d.kit.canvas().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), d.g().TXT_ONLINE_CLOUD_NONE), texts.end());
    // Only this device's copy has a date.
    const std::string today = std::to_string(d.panel()->datetime1.year) + ".";
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const std::string& t) { return t.rfind(today, 0) == 0; }),
              1);
    tap(d.kit, OnlineControl::download);
    EXPECT_EQ(d.info(), panel_failed);
    EXPECT_EQ(d.panel()->problem, problem_no_copy);
    EXPECT_EQ(d.kit.all<obj_button_cloud_use_right>().size(), 0u);
    tap(d.kit, OnlineControl::upload);
    EXPECT_EQ(d.info(), panel_fetch_for_upload);
    d.until([&] { return d.info() == panel_overview; });
    EXPECT_EQ(d.panel()->cloud_copy, cloud_copy_usable);
    // Now there is one to replace: the next upload asks twice.
    tap(d.kit, OnlineControl::upload);
    EXPECT_EQ(d.info(), panel_upload_offer);
  }
}

// Signing out forgets the password and keeps where and as whom; deleting
// the data forgets the account and ends the session; a kept password is
// never shown, only replaced.
TEST_F(OnlinePanel, SignOutAndDeleteDataForgetTheAccountAndAKeptPasswordIsNeverShown) {
  Device d;
  d.sign_in(server->address());
  d.open_overview();
  tap(d.kit, OnlineControl::login);
  EXPECT_FALSE(signed_in(d.g()));
  auto kept = stored_cloud_account(d.g());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->url, server->address());
  EXPECT_EQ(kept->user, user);
  EXPECT_EQ(kept->password, "");
  // Sign in taps open the screen filled in with what is kept, to type the
  // password again.
  tap(d.kit, OnlineControl::login);
  auto* screen = d.kit.find<obj_sign_in_screen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->account.url, server->address());
  EXPECT_EQ(screen->focus, field_password);
  d.kit.tap(320, 1340);  // Cancel
  d.close_panel();

  d.sign_in(server->address());
  delete_data(d.g());
  EXPECT_FALSE(signed_in(d.g()));
  EXPECT_FALSE(d.g().plat.files.exists(cloud_account_file));
  EXPECT_FALSE(stored_cloud_account(d.g()));

  // A kept password (the sign-in worked, the server was away later).
  std::string error;
  ASSERT_TRUE(store_cloud_account(d.g(), CloudAccount{server->address(), user, password}, &error));
  tap(d.kit, OnlineControl::button);
  tap(d.kit, OnlineControl::login);
  screen = d.kit.find<obj_sign_in_screen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->password_stored);
  d.kit.tap(870, 1000);  // where Show is
  d.kit.tap(400, 1000);
  for (const std::string& t : d.kit.canvas().texts())
    EXPECT_EQ(t.find(password), std::string::npos) << t;
  const auto texts = d.kit.canvas().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), d.g().TXT_CLOUD_PASSWORD_STORED), texts.end());
  // Typing replaces it.
  d.kit.text("other");
  d.kit.step();
  EXPECT_FALSE(screen->password_stored);
  EXPECT_EQ(screen->account.password, "other");
}

// What Apache answers when the sync or the upload cannot work, each on a
// server of its own: the reason, never the spinner for good.
TEST(OnlinePanelFailures, AgainstApacheEachFailureSaysWhy) {
  if (!LocalDavServer::installed()) GTEST_SKIP() << "no Apache httpd with mod_dav installed";
  struct Case {
    const char* name;
    std::function<void(LocalDavServer&)> before;  // once the overview is shown
    bool upload;                                  // else a download
    int problem;
    std::string detail;
  };
  auto copy_at = [](LocalDavServer& s, const std::string& text) {
    std::ofstream(s.served_path("glyphfall/cloud-copy.json"), std::ios::trunc) << text;
  };
  const Case cases[] = {
      {"the password changed on the server",
       [](LocalDavServer& s) { ASSERT_TRUE(s.set_password(user, "changed-since")); }, false,
       problem_wrong_password, ""},
      {"a copy the server may not read",
       [&](LocalDavServer& s) {
         copy_at(s, "{}");
         chmod(s.served_path("glyphfall/cloud-copy.json").c_str(), 0);
       },
       false, problem_refused, "403"},
      {"not a Glyphfall copy", [&](LocalDavServer& s) { copy_at(s, "<html>hello</html>"); }, false,
       problem_not_ours, ""},
      {"the server is gone", [](LocalDavServer& s) { s.stop(); }, false, problem_no_connection, ""},
      {"a folder the server may not write",
       [](LocalDavServer& s) { chmod(s.served_path("glyphfall").c_str(), 0555); }, true,
       problem_refused, "500"},
      {"the server is gone before the upload", [](LocalDavServer& s) { s.stop(); }, true,
       problem_no_connection, ""},
  };
  for (const Case& c : cases) {
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (language ? " in Norwegian" : " in English"));
      LocalDavServer s(user, password);
      ASSERT_TRUE(s.available()) << s.why();
      auto d = device_in(language);
      d->sign_in(s.address());
      d->open_overview();
      c.before(s);
      if (c.upload) {
        tap(d->kit, OnlineControl::upload);  // the first: nothing to ask
      } else {
        d->close_panel();
        tap(d->kit, OnlineControl::button);
      }
      d->until([&] {
        return d->info() != panel_idle && d->info() != panel_refreshing &&
               d->info() != panel_uploading;
      });
      if (!c.upload && d->info() == panel_overview) tap(d->kit, OnlineControl::download);
      expect_said(*d, c.problem, c.detail);
    }
  }
}

// Every answer that is not the copy ends the sync's wait, and every failed
// upload ends the upload's, with the reason in the player's language; from
// a server that answers what no well-behaved one would.
TEST(OnlinePanelFailures, EveryAnswerThatIsNotTheCopyEndsTheWaitWithItsReason) {
  RawServer server;
  struct Case {
    const char* name;
    std::vector<std::string> answers;  // after the sign-in's
    bool upload;                       // the last answer is the upload's
    int problem;
    std::string detail;
  };
  const std::string big(2u << 20, 'x');
  const Case cases[] = {
      {"500", {http("500 Internal Server Error", "", "oops")}, false, problem_refused, "500"},
      {"401",
       {http("401 Unauthorized", "WWW-Authenticate: Basic realm=\"dav\"\r\n", "")},
       false,
       problem_wrong_password,
       ""},
      {"403", {http("403 Forbidden", "", "")}, false, problem_refused, "403"},
      {"206",
       {http("206 Partial Content", "Content-Range: bytes 0-1/9\r\n", "{}")},
       false,
       problem_refused,
       "206"},
      {"207", {folder_found}, false, problem_refused, "207"},
      {"304",
       {"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n"},
       false,
       problem_refused,
       "304"},
      {"a redirect to another server",
       {http("302 Found", "Location: http://127.0.0.1:9/dav/glyphfall/cloud-copy.json\r\n", "")},
       false,
       problem_refused,
       "302"},
      {"too large", {http("200 OK", "", big)}, false, problem_not_ours, ""},
      {"cut short",
       {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n{\"Cash\":"},
       false,
       problem_no_connection,
       ""},
      {"a closed connection", {""}, false, problem_no_connection, ""},
      {"too slow", {stalled_answer}, false, problem_too_slow, ""},
      {"upload 412",
       {no_copy, http("412 Precondition Failed", "", "")},
       true,
       problem_conflict,
       ""},
      {"upload 500",
       {no_copy, http("500 Internal Server Error", "", "")},
       true,
       problem_refused,
       "500"},
      {"upload to a closed connection", {no_copy, ""}, true, problem_no_connection, ""},
      {"upload too slow", {no_copy, stalled_answer}, true, problem_too_slow, ""},
  };
  for (const Case& c : cases) {
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (language ? " in Norwegian" : " in English"));
      std::vector<std::string> answers{folder_found};
      answers.insert(answers.end(), c.answers.begin(), c.answers.end());
      server.set_answers(answers);
      auto d = device_in(language);
      d->sign_in(server.origin() + "/dav/");
      tap(d->kit, OnlineControl::button);
      if (c.upload) {
        d->until([&] { return d->info() == panel_overview; });
        tap(d->kit, OnlineControl::upload);
        ASSERT_EQ(d->info(), panel_uploading);
      }
      d->until([&] { return d->info() != panel_refreshing && d->info() != panel_uploading; });
      expect_said(*d, c.problem, c.detail);
      // Sign out still works, and the panel goes back to its start.
      tap(d->kit, OnlineControl::login);
      EXPECT_FALSE(signed_in(d->g()));
      d->kit.step();
      EXPECT_EQ(d->info(), panel_idle);
    }
  }
}

// Sign out works in every state of the panel, a request still pending
// included: its late answer changes nothing, and the password is forgotten
// while the server and user name stay for the next sign-in.
TEST(OnlinePanelFailures, SignOutWorksInEveryState) {
  RawServer server;
  const std::string copy = http("200 OK", "ETag: \"1\"\r\n", R"({"TrophyPoints":4})");
  struct Case {
    int state;
    std::vector<std::string> answers;  // after the sign-in's
    std::function<void(Device&)> reach;
  };
  auto overview = [](Device& d) { d.until([&] { return d.info() == panel_overview; }); };
  auto tapped = [&](std::vector<OnlineControl> taps) {
    return [=](Device& d) {
      d.until([&] { return d.info() == panel_overview; });
      for (OnlineControl control : taps) tap(d.kit, control);
    };
  };
  const Case cases[] = {
      {panel_refreshing, {stalled_answer}, [](Device&) {}},
      {panel_overview, {copy}, overview},
      {panel_download_offer, {copy}, tapped({OnlineControl::download})},
      {panel_upload_offer, {copy}, tapped({OnlineControl::upload})},
      {panel_download_warning, {copy}, tapped({OnlineControl::download, OnlineControl::yes})},
      {panel_upload_warning, {copy}, tapped({OnlineControl::upload, OnlineControl::yes})},
      {panel_uploading,
       {copy, stalled_answer},
       tapped({OnlineControl::upload, OnlineControl::yes, OnlineControl::yes})},
      {panel_failed,
       {http("500 Internal Server Error", "", "")},
       [](Device& d) { d.until([&] { return d.info() == panel_failed; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    std::vector<std::string> answers{folder_found};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    server.set_answers(answers);
    auto d = device_in(0);
    const std::string address = server.origin() + "/dav/";
    d->sign_in(address);
    tap(d->kit, OnlineControl::button);
    c.reach(*d);
    ASSERT_EQ(d->info(), c.state);
    tap(d->kit, OnlineControl::login);
    EXPECT_FALSE(signed_in(d->g()));
    d->until([&] { return true; });
    EXPECT_EQ(d->info(), panel_idle);
    EXPECT_EQ(d->kit.all<obj_button_cloud_use_right>().size(), 0u);
    auto kept = stored_cloud_account(d->g());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->url, address);
    EXPECT_EQ(kept->user, user);
    EXPECT_EQ(kept->password, "");
    EXPECT_EQ(d->g().plat.files.read(cloud_account_file).value_or("").find(password),
              std::string::npos);
  }
}

}  // namespace

namespace {

// The keyboard alone: Tab walks the open panel's buttons and Return presses
// them; on the sign-in screen Tab and Shift+Tab move between the fields and
// its buttons, so each text goes where it belongs, and a click chooses a
// field; Escape closes the screen, then the panel.
TEST(OnlineKeyboard, TabWalksThePanelAndTheSignInScreenAndEscapeClosesThem) {
  ScopedEnv no_url(cloud_url_variable, std::nullopt);
  Kit kit;
  kit.step();
  tap(kit, OnlineControl::button);
  ASSERT_NE(kit.find<obj_online_splash>(), nullptr);
  auto* ring = kit.find<obj_focus_ring>();
  ASSERT_NE(ring, nullptr);
  const InstanceId order[] = {
      kit.find<obj_button_login>()->id, kit.find<obj_button_auto_login>()->id,
      kit.find<obj_button_cloud_download>()->id, kit.find<obj_button_cloud_upload>()->id};
  for (InstanceId want : order) {
    kit.key(InputKey::tab);
    kit.step();
    EXPECT_EQ(ring->focused, want);
  }
  kit.key(InputKey::tab, true);
  kit.key(InputKey::tab, true);
  kit.key(InputKey::tab, true);
  kit.step();
  ASSERT_EQ(ring->focused, order[0]);
  kit.key(InputKey::enter);
  kit.step();
  auto* screen = kit.find<obj_sign_in_screen>();
  ASSERT_NE(screen, nullptr) << "Return on Sign in opens the sign-in screen";
  EXPECT_EQ(screen->focus, field_server);

  auto yellow_box_at = [&](double y) {
    for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::rect))
      if (c.outline && c.color == colors::yellow && c.y < y && c.y2 > y) return true;
    return false;
  };
  kit.text("http://127.0.0.1:9/dav/");
  kit.key(InputKey::tab);
  kit.text("player");
  kit.key(InputKey::tab);
  kit.text("s3cret-pw");
  kit.step();
  EXPECT_EQ(screen->account.url, "http://127.0.0.1:9/dav/");
  EXPECT_EQ(screen->account.user, "player");
  EXPECT_EQ(screen->account.password, "s3cret-pw");
  EXPECT_EQ(screen->focus, field_password);
  EXPECT_TRUE(yellow_box_at(1000)) << "the password field is drawn in focus";
  EXPECT_FALSE(yellow_box_at(600));
  for (const std::string& t : kit.canvas().texts()) EXPECT_EQ(t.find("s3cret"), std::string::npos);
  // On to the buttons, round to the start, and back.
  for (int want : {field_show, field_cancel, field_submit, field_server}) {
    kit.key(InputKey::tab);
    kit.step();
    EXPECT_EQ(screen->focus, want);
  }
  kit.key(InputKey::tab, true);
  kit.step();
  EXPECT_EQ(screen->focus, field_submit);
  EXPECT_TRUE(yellow_box_at(1340)) << "the Sign in button is drawn in focus";
  // A click chooses a field.
  kit.tap(540, 800);
  EXPECT_EQ(screen->focus, field_user);
  kit.key_back();
  kit.step();
  EXPECT_EQ(kit.find<obj_sign_in_screen>(), nullptr);
  EXPECT_NE(kit.find<obj_online_splash>(), nullptr) << "Escape closes only the screen";
  kit.key_back();
  kit.step();
  EXPECT_EQ(kit.find<obj_online_splash>(), nullptr);
  EXPECT_EQ(kit.find<obj_button_login>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
}

TEST(OnlineButton, ShowsTheNetworkAndOpensThePanelOnlyWhereItMay) {
  Kit kit;
  kit.step();
  auto* button = kit.find<obj_button_online>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->visible);
  // No network: the button does not open the panel.
  kit.game().plat.device.online = false;
  tap(kit, OnlineControl::button);
  EXPECT_EQ(kit.find<obj_online_splash>(), nullptr);
  EXPECT_EQ(kit.game().textbox, 0);
  // With it, the panel opens with its four controls; losing it closes all.
  kit.game().plat.device.online = true;
  tap(kit, OnlineControl::button);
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
