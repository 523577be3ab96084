// The real binary in a network namespace of its own (unshare -rn), where the
// desktop's network monitor finds no route: the ad-supported edition pauses
// level 1 behind the no-internet panel once no dialog is open, and the
// ad-free edition plays on. A route in the namespace counts as online.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "platform/files/file_area.h"

namespace {

bool namespaces_allowed() { return std::system("unshare -rn true >/dev/null 2>&1") == 0; }

// A save of a player past every tutorial, or a fresh folder.
void prepare(const std::string& data_dir, bool tutorials_seen) {
  if (!tutorials_seen) return;
  Kit kit(KitOptions{.data_dir = data_dir});
  kit.step();
  kit.game().tutorial.fill(1);
  secure_save(kit.game());
}

// Runs level 1 for five seconds in a namespace prepared by `setup` (shell
// commands run there first).
nlohmann::json play_level_one(const TempDir& dir, const std::string& setup,
                              const std::string& edition) {
  std::string out = dir.file("state.json");
  std::string game = std::string(GLYPHFALL_BINARY) + " --headless --seed 3 --edition " + edition +
                     " --level 1 --frames 150 --data-dir " + dir.file("data") + " --dump-state " +
                     out;
  std::string cmd = "unshare -rn sh -c '" + setup + "exec " + game + "' 2>" + dir.file("err");
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << cmd << "\n"
      << read_whole_file(dir.file("err")).value_or("");
  auto text = read_whole_file(out);
  return text ? nlohmann::json::parse(*text) : nlohmann::json{};
}

size_t count_of(const nlohmann::json& state, const std::string& kind) {
  size_t n = 0;
  for (const auto& i : state["instances"])
    if (i["kind"] == kind) ++n;
  return n;
}

TEST(Offline, TheAdSupportedEditionPausesLevelOneWithoutANetworkTheAdFreeOnePlaysOn) {
  if (!namespaces_allowed()) GTEST_SKIP() << "this machine refuses unshare -rn";
  const std::string route = "ip link set lo up && ip route add default dev lo && ";
  struct Case {
    const char* what;
    const char* edition;
    std::string setup;
    bool tutorials_seen;
    bool paused;
  };
  for (const Case& c : {
           Case{"no route", "ads", "", true, true},
           Case{"no route, ad-free", "noads", "", true, false},
           Case{"no route, the tutorial open", "ads", "", false, false},
           Case{"a default route", "ads", route, true, false},
       }) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    prepare(dir.file("data"), c.tutorials_seen);
    nlohmann::json state = play_level_one(dir, c.setup, c.edition);
    ASSERT_TRUE(state.contains("globals"));
    EXPECT_EQ(state["scene"], "room_level");
    EXPECT_EQ(count_of(state, "obj_no_internet"), c.paused ? 1u : 0u);
    EXPECT_EQ(count_of(state, "obj_button_quit_to_menu"), c.paused ? 1u : 0u);
    EXPECT_EQ(state["globals"]["pause_no_internet"], c.paused ? 1 : 0);
    EXPECT_EQ(count_of(state, "obj_tutorial_basic"), c.tutorials_seen ? 0u : 1u);
    if (!c.tutorials_seen) {
      EXPECT_EQ(state["globals"]["textbox"], 1) << "the tutorial holds the pause back";
    }
  }
}

}  // namespace
