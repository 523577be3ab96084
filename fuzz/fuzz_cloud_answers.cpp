// The cloud copy's WebDAV server: the input is what the server sends back
// to each request in turn (status line, headers, body; kit/raw_server.h
// says how they are split), served from 127.0.0.1 to the game's real
// transfers. Each round signs in (PROPFIND, MKCOL for a missing folder),
// opens the online panel, which syncs (GET), takes the copy through the
// panel's download buttons and then sends this device's up (PUT naming the
// version seen). A copy the panel refuses leaves the device as it was; one
// it takes saves and loads back the same; the copies drawn show points the
// game can earn; every request the game sends has whole header lines and an
// upload names the version it replaces.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_game.h"
#include "kit/save_fixture.h"
#include "persistence/online.h"
#include "persistence/online_panel.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "kit/raw_server.h"

namespace {
// Where the panel's controls stand.
constexpr double online_x = 990, online_y = 90;
constexpr double control_x = 200, download_y = 880, upload_y = 1000;
constexpr double choice_y = 1425, yes_x = 740;

void fail(const char* why) {
  std::fprintf(stderr, "fuzz_cloud_answers: %s\n", why);
  std::abort();
}

// Runs frames until no request is left and the last answers have been
// handed out (a result reaches the game the frame after its transfer
// ends). The server answers at once, so a few frames do; a transfer still
// running at the cap is left to the next round, whose answers it may take.
void settle(Kit& kit) {
  Game& g = kit.game();
  for (int i = 0, idle = 0; i < 5000 && idle < 3; ++i) {
    kit.step();
    idle = g.plat.web.running() != 0 || g.plat.online.signing_in() ? 0 : idle + 1;
  }
}

obj_online_splash* panel_at(Game& g, int info) {
  obj_online_splash* p = online_panel(g);
  return p && p->info == info ? p : nullptr;
}

// The copies as the panel draws them: points the game can earn, and the
// cloud's shown when there is one to take.
void check_copies_drawn(Kit& kit, const obj_online_splash& p) {
  for (int points : {p.trophy1, p.trophy2})
    if (points < 0 || points > 150) fail("a copy's points are beyond what the game can earn");
  if (p.cloud_copy != cloud_copy_usable) return;
  const auto texts = kit.canvas().texts();
  if (std::find(texts.begin(), texts.end(), std::to_string(p.trophy2)) == texts.end())
    fail("the panel does not show the cloud copy's points");
}

// Download, Yes and Yes: the panel's way of taking the cloud copy. A copy
// that cannot be taken is not offered.
void take_cloud_copy(Kit& kit) {
  Game& g = kit.game();
  obj_online_splash* p = panel_at(g, panel_overview);
  if (!p) return;
  check_copies_drawn(kit, *p);
  const bool usable = p->cloud_copy == cloud_copy_usable;
  const std::string file = g.plat.files.read(save_file_name).value_or("");
  const SaveMap device = save_build_map(g);
  const int language = g.language;
  kit.tap(control_x, download_y);
  if (!usable) {
    if (!panel_at(g, panel_failed)) fail("a copy that cannot be taken was offered");
    if (g.plat.files.read(save_file_name).value_or("") != file || !(save_build_map(g) == device))
      fail("a refused copy changed the device");
    return;
  }
  if (obj_online_splash* offer = panel_at(g, panel_download_offer))
    check_copies_drawn(kit, *offer);
  else
    fail("the download's offer did not come");
  kit.tap(yes_x, choice_y);
  if (!panel_at(g, panel_download_warning)) fail("the download's warning did not come");
  kit.tap(yes_x, choice_y);
  if (g.language != language) fail("the download changed this device's language");
  const SaveMap taken = save_build_map(g);
  secure_load(g);
  if (!(save_build_map(g) == taken)) fail("the copy taken does not load back the same");
}

// Upload, then Yes and Yes over a copy that is there; nothing is asked
// before the first one.
void send_device_copy(Kit& kit) {
  Game& g = kit.game();
  obj_online_splash* p = panel_at(g, panel_overview);
  if (!p) return;
  const bool first = p->cloud_copy == cloud_copy_none;
  kit.tap(control_x, upload_y);
  if (!first) {
    kit.tap(yes_x, choice_y);
    kit.tap(yes_x, choice_y);
  }
  if (!panel_at(g, panel_uploading)) fail("the upload did not start");
}

// Every header line whole (no stray line break or NUL from an answer's
// ETag or Location), and each upload with one version condition.
void check_requests(const std::vector<std::string>& requests) {
  for (const std::string& r : requests) {
    size_t end = r.find("\r\n\r\n");
    if (end == std::string::npos) continue;  // cut off by a transfer given up
    std::string head = r.substr(0, end + 2);
    int conditions = 0;
    for (size_t at = 0; at < head.size();) {
      size_t eol = head.find("\r\n", at);
      std::string line = head.substr(at, eol - at);
      if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        fail("a request header line holds a line break or NUL");
      if (line.rfind("If-Match: ", 0) == 0 || line == "If-None-Match: *") ++conditions;
      at = eol + 2;
    }
    if (head.rfind("PUT ", 0) == 0 && conditions != 1)
      fail("an upload does not name exactly one version it replaces");
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RawServer server;
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  // Each round starts from the same progress, away from every default.
  static const SaveMap start = [&] {
    setenv(cloud_url_variable, (server.origin() + "/dav/").c_str(), 1);
    setenv(cloud_user_variable, "player", 1);
    setenv(cloud_password_variable, "Pw-7rT!cloud", 1);
    set_every_saved_value(g);
    g.auto_login = 0;
    return save_build_map(g);
  }();
  server.set_answers_from(fuzz_text(data, size));
  load_from_map_no_lang(g, start);
  secure_save(g);

  start_sign_in(g);
  settle(kit);
  if (signed_in(g)) {
    kit.tap(online_x, online_y);
    settle(kit);
    take_cloud_copy(kit);
    settle(kit);
    send_device_copy(kit);
    settle(kit);
  }
  close_online_panel(g);
  sign_out(g);
  settle(kit);
  check_requests(server.requests());
  remove_kept_files(kit);
  return 0;
}
