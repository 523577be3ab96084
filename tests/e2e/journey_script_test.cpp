// The first-session journey driven through the real binary by an input
// script (made by tools/make_journey_script.py), then a second run on the
// same data directory.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

nlohmann::json run(const std::string& dir, const std::string& args) {
  std::string out = dir + "/state.json";
  std::string cmd = std::string(GLYPHFALL_BINARY) + " --headless --seed 7 --data-dir " + dir +
                    "/data " + args + " --dump-state " + out + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(out);
  return text ? nlohmann::json::parse(*text) : nlohmann::json{};
}

TEST(JourneyScript, MenuToMedalAndBackThroughTheBinary) {
  std::string dir = make_temp_dir("glyphfall-journey-");
  std::string script = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script";
  nlohmann::json after = run(dir, "--frames 1000 --script " + script);
  ASSERT_TRUE(after.contains("globals"));
  EXPECT_EQ(after["scene"], "room_select");
  const auto& g = after["globals"];
  int medal = g["level_cleared"][1];
  EXPECT_GE(medal, 1);
  EXPECT_GE(g["level_highscore"][1].get<int>(), 3000);
  EXPECT_EQ(g["cash"].get<int>(), g["level_highscore"][1].get<int>() / 10);
  bool level_two_open = false;
  for (const auto& i : after["instances"])
    if (i["kind"] == "obj_button_level" && i["level"] == 2) level_two_open = i["lock_level"] == 0;
  EXPECT_TRUE(level_two_open);

  nlohmann::json again = run(dir, "--frames 3");
  EXPECT_EQ(again["scene"], "room_menu");
  EXPECT_EQ(again["globals"]["level_cleared"][1], medal);
  EXPECT_EQ(again["globals"]["level_highscore"][1], g["level_highscore"][1]);
  EXPECT_EQ(again["globals"]["trophy_points"], medal);
  remove_tree(dir);
}

}  // namespace
