// A game killed anywhere while it takes the cloud copy keeps this device's
// progress or the cloud's, always in this device's language and within the
// game's bounds: never the copy as it came from a device in another
// language. The real binary signs in to a real WebDAV server (Apache on
// 127.0.0.1), opens the online panel and downloads, under strace, which
// kills it at its n-th call of a file operation, for every n from the end
// of its start until a run gets through. save.dat is read as
// the kill left it, then a second run shows what the game makes of it.
// GLYPHFALL_KILLS sets how many kills in all (60 by default, the long run
// 1000). The same download on a read-only data folder says that it could
// not be kept, and changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/binary_run.h"
#include "kit/kit.h"
#include "kit/local_dav.h"
#include "kit/save_fixture.h"
#include "persistence/online.h"
#include "persistence/online_panel.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* user = "player";
constexpr const char* password = "Pw-7rT!cloud";

// Made on a device in Norwegian, with values no build writes.
const char* const cloud_copy =
    R"({"Language":1,"Cash":1e300,"Tickets":7,"Trophy_3":3,"Trophy_4":2,"DateTime":"20250305"})";

// Opens the panel, signs in with the environment's account, waits for the
// overview, then Download, Yes and (at frame 36) Yes again. The game waits
// for the network at every frame (--net-lockstep), so the frames are exact.
const char* const script =
    "5 tap 990 90\n"
    "10 tap 200 640\n"
    "24 tap 200 880\n"
    "30 tap 740 1425\n";
const char* const last_yes = "36 tap 740 1425\n";
constexpr int frames = 50;

std::string run_arguments(const std::string& script_file, int run_frames = frames) {
  return "--headless --net-lockstep --frames " + std::to_string(run_frames) + " --script " +
         script_file;
}

// The script with every step `by` frames later.
std::string later(const std::string& steps, int by) {
  std::istringstream in(steps);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::size_t space = line.find(' ');
    out += std::to_string(std::stoi(line.substr(0, space)) + by) + line.substr(space) + "\n";
  }
  return out;
}

// What a start on the folder shows of the progress the download changes.
nlohmann::json progress_in(const std::string& data_dir, const std::string& dump) {
  const nlohmann::json state = state_at_start(data_dir, dump);
  EXPECT_FALSE(state.is_null()) << "a start on " << data_dir;
  if (state.is_null()) return {};
  const auto& g = state["globals"];
  return {{"language", g["language"]},
          {"cash", g["cash"]},
          {"tickets", g["tickets"]},
          {"trophy_3", g["level_cleared"][3]},
          {"trophy_4", g["level_cleared"][4]}};
}

// save.dat as the kill left it: in this device's language, every value
// within the game's bounds ("" when it holds none that are not).
std::string wrong_in_file(const std::string& data_dir) {
  SaveMap m;
  std::string error;
  if (read_secure_map(FileArea(data_dir), save_file_name, &m, &error) != SecureRead::ok)
    return "";  // a first start or a half-made file: judged by the next run
  std::string wrong;
  if (map_find_value_default(m, "Language", -1.0) != 0) wrong += "the cloud's language; ";
  if (map_find_value_default(m, "Cash", 0.0) > 9999999) wrong += "cash beyond the game's; ";
  return wrong;
}

// The calls killed at: the save's own first, then those of the files and
// the connection to the server.
const char* const kill_calls[] = {"rename",   "fsync", "write",      "openat",
                                  "close",    "read",  "connect",    "sendto",
                                  "recvfrom", "poll",  "newfstatat", "unlink"};

class CloudDownloadE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LocalDavServer::installed()) GTEST_SKIP() << "no Apache httpd with mod_dav installed";
    server = std::make_unique<LocalDavServer>(user, password);
    ASSERT_TRUE(server->available()) << server->why();
    fs::create_directories(server->served_path("glyphfall"));
    std::ofstream(server->served_path("glyphfall/cloud-copy.json")) << cloud_copy;
    env.emplace_back(std::make_unique<ScopedEnv>(cloud_url_variable, server->address()));
    env.emplace_back(std::make_unique<ScopedEnv>(cloud_user_variable, user));
    env.emplace_back(std::make_unique<ScopedEnv>(cloud_password_variable, password));
    // This device: English, some progress of its own.
    Kit kit(KitOptions{.data_dir = dir.file("prepared")});
    kit.step();
    Game& g = kit.game();
    g.tutorial.fill(1);
    g.language = 0;
    g.cash = 500;
    g.level_cleared[3] = 1;
    secure_save(g);
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name)) << text;
  }
  // A fresh copy of the prepared folder.
  std::string fresh_folder() {
    copy_folder_afresh(dir.file("prepared"), dir.file("work"));
    return dir.file("work");
  }
  // The script on a fresh copy of the prepared folder, under strace with
  // `strace_options` unless they are empty.
  RunEnd run_on_copy(const std::string& script_file, const std::string& strace_options) {
    return run_game_on_copy(dir.file("prepared"), dir.file("work"),
                            run_arguments(dir.file(script_file)), strace_options);
  }
  // How often the calls of the script's run are made by its main thread, by
  // name.
  std::map<std::string, int> calls_made(const std::string& script_file, const std::string& log) {
    run_on_copy(script_file, "-f -o " + log + " -e trace=rename,fsync,write,openat,close,read");
    std::map<std::string, int> counts;
    std::ifstream in(log);
    std::string line, main_pid;
    const std::regex call(R"(^(\d+) +([a-z0-9_]+)\()");
    for (std::smatch m; std::getline(in, line);) {
      if (!std::regex_search(line, m, call)) continue;
      if (main_pid.empty()) main_pid = m[1];
      if (m[1] == main_pid) ++counts[m[2]];
    }
    return counts;
  }
  TempDir dir;
  std::unique_ptr<LocalDavServer> server;
  std::vector<std::unique_ptr<ScopedEnv>> env;
};

TEST_F(CloudDownloadE2E, AKillNeverLeavesTheCloudsLanguageOrItsValuesBehind) {
  ASSERT_TRUE(strace_installed()) << "strace is needed (scripts/install-deps installs it)";
  write("before.script", "");
  write("whole.script", std::string(script) + last_yes);
  const nlohmann::json before = progress_in(dir.file("prepared"), dir.file("dump.json"));
  const std::string work = dir.file("work");
  ASSERT_TRUE(run_on_copy("whole.script", "").finished) << "the whole script runs";
  const nlohmann::json after = progress_in(work, dir.file("dump.json"));
  ASSERT_EQ(after["tickets"], 7) << "the whole script did not download: " << after.dump();
  ASSERT_EQ(after["language"], 0);
  ASSERT_EQ(after["cash"], 9999999);

  // Every call the run makes once the game has started: the sign-in, the
  // sync, the download and the saves after it. A run that only starts ends
  // with a save of its own, so from a few calls before its count.
  std::map<std::string, int> start = calls_made("before.script", dir.file("strace.log"));
  const int wanted = wanted_kills(60);
  int kills = 0, bad = 0;
  std::string where;
  for (const char* name : kill_calls) {
    const int first = std::max(1, start[name] - 12);
    int here = 0;
    for (int n = first; kills < wanted; ++n) {
      const RunEnd end = run_on_copy("whole.script", kill_at(name, n, true));
      const bool killed = end.killed;
      ASSERT_TRUE(killed || end.finished) << end.command;
      std::string wrong = wrong_in_file(work);
      nlohmann::json kept = progress_in(work, dir.file("dump.json"));
      if (!wrong.empty() || (kept != before && kept != after)) {
        ++bad;
        ADD_FAILURE() << "killed at " << name << " " << n << ": " << wrong << "kept " << kept.dump()
                      << "\nbefore " << before.dump() << "\nafter " << after.dump();
      }
      if (!killed) break;
      ++kills;
      ++here;
    }
    where += " " + std::string(name) + " " + std::to_string(here);
  }
  std::printf("cloud download: %d kills, %d bad, at%s\n", kills, bad, where.c_str());
  EXPECT_GE(kills, std::min(wanted, 100)) << "the download has fewer places to be killed at";
}

// On a folder the game may read but not write, the start-up save fails and
// the game says so in a notice at the foot of the screen, over the panel's
// Yes; the player lets it go (four seconds and its fade) and downloads. The
// download is not kept: the panel says so, no second notice comes, and the
// device's progress stays as it was, in memory as on disk.
TEST_F(CloudDownloadE2E, ADownloadThatCannotBeKeptSaysSoAndChangesNothing) {
  if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no user namespaces here";
  constexpr int notice_gone = 190;
  write("whole.script", later(std::string(script) + last_yes, notice_gone));
  const std::string work = fresh_folder();
  const std::string saved = read_whole_file(work + "/" + save_file_name).value_or("");
  const std::string dump = dir.file("readonly.json");
  std::string cmd = "unshare -rm sh -c 'mount --bind " + work + " " + work +
                    " && mount -o remount,bind,ro " + work + " && " + game_binary() + " " +
                    run_arguments(dir.file("whole.script"), frames + notice_gone) + " --data-dir " +
                    work + " --dump-state " + dump + "' >/dev/null 2>" + dir.file("err");
  ASSERT_EQ(std::system(cmd.c_str()), 0) << read_whole_file(dir.file("err")).value_or("");
  auto text = read_whole_file(dump);
  ASSERT_TRUE(text);
  nlohmann::json state = nlohmann::json::parse(*text);
  EXPECT_EQ(state["globals"]["cash"], 500);
  EXPECT_EQ(state["globals"]["tickets"], 0);
  bool said = false;
  for (const auto& i : state["instances"])
    if (i["kind"] == "obj_online_splash") {
      EXPECT_EQ(i["info"], panel_failed);
      EXPECT_EQ(i["problem"], problem_not_kept);
      said = true;
    }
  EXPECT_TRUE(said) << "the panel was not open at the end";
  EXPECT_EQ(read_whole_file(work + "/" + save_file_name).value_or(""), saved);
  const std::string err = read_whole_file(dir.file("err")).value_or("");
  EXPECT_EQ(count_of(err, "progress not saved"), 1u) << err;
  EXPECT_EQ(count_of(err, "the cloud copy could not be saved here"), 1u) << err;
}

}  // namespace
