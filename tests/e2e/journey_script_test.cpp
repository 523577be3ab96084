// The first-session journey driven through the real binary by an input
// script (made by tools/make_journey_script.py), then a second run on the
// same data directory; and the first level's tutorial shown once, across runs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

// Plays one process of the game and returns the state it dumped at its end. Calls with the same
// dir share dir/data, so a later call starts from what an earlier one saved, while state.json is
// written anew. The fixed seed keeps the board the same, which the script's taps at set frames and
// places rely on.
nlohmann::json run(const std::string& dir, const std::string& args) {
  std::string out = dir + "/state.json";
  std::string cmd = std::string(GLYPHFALL_BINARY) + " --headless --seed 7 --data-dir " + dir +
                    "/data " + args + " --dump-state " + out + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(out);
  // A missing dump becomes a null value, so the caller's own checks fail rather than the parser.
  return text ? nlohmann::json::parse(*text) : nlohmann::json{};
}

TEST(JourneyScript, MenuToMedalAndBackThroughTheBinary) {
  std::string dir = make_temp_dir("glyphfall-journey-");
  std::string script = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script";
  nlohmann::json after = run(dir, "--frames 1000 --script " + script);
  // Stops here on a null result, since the lines below index into globals.
  ASSERT_TRUE(after.contains("globals"));
  EXPECT_EQ(after["scene"], "room_select");
  const auto& g = after["globals"];
  int medal = g["level_cleared"][1];
  EXPECT_GE(medal, 1);
  EXPECT_GE(g["level_highscore"][1].get<int>(), 3000);
  // Integer division: a score of 3450 must leave 345 in cash.
  EXPECT_EQ(g["cash"].get<int>(), g["level_highscore"][1].get<int>() / 10);
  bool level_two_open = false;
  // Stays false when the dump has no button for level 2, so a missing button fails like a locked
  // one.
  for (const auto& i : after["instances"])
    if (i["kind"] == "obj_button_level" && i["level"] == 2) level_two_open = i["lock_level"] == 0;
  EXPECT_TRUE(level_two_open);
  EXPECT_EQ(g["tutorial"][0], 1) << "the journey paged through the basic tutorial";

  // No script this time, so nothing is played and the values below can only come from the saved
  // files.
  nlohmann::json again = run(dir, "--frames 3");
  EXPECT_EQ(again["scene"], "room_menu");
  EXPECT_EQ(again["globals"]["level_cleared"][1], medal);
  EXPECT_EQ(again["globals"]["level_highscore"][1], g["level_highscore"][1]);
  // Only one level has a medal, so the total equals that medal.
  EXPECT_EQ(again["globals"]["trophy_points"], medal);
  remove_tree(dir);
}

// The journey's script up to (not including) the line starting with `stop`.
std::string journey_until(const std::string& stop) {
  // rfind with position 0 matches only at the start of a line. If no line starts with stop, the
  // whole script is returned.
  std::ifstream in(std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script");
  std::string line, out;
  while (std::getline(in, line) && line.rfind(stop, 0) != 0) out += line + "\n";
  return out;
}

// Counts by the pages field rather than by kind, so a tutorial of another kind is noticed too.
size_t tutorials_in(const nlohmann::json& state) {
  size_t n = 0;
  for (const auto& i : state["instances"])
    if (i.contains("pages")) ++n;
  return n;
}

TEST(JourneyScript, TheFirstLevelsTutorialShowsOnceAcrossRuns) {
  std::string dir = make_temp_dir("glyphfall-tutorial-");
  std::string into_level = dir + "/into-level.script";
  std::string paged = dir + "/paged.script";
  // Each stream is a temporary that closes at the end of its statement, so the script is complete
  // on disk before the game reads it.
  std::ofstream(into_level) << journey_until("# The basic tutorial");
  std::ofstream(paged) << journey_until("# move 1");

  // Frame 44: in level 1, before the first tap on the tutorial's next button.
  nlohmann::json shown = run(dir, "--frames 44 --script " + into_level);
  ASSERT_EQ(shown["scene"], "room_level");
  ASSERT_EQ(tutorials_in(shown), 1u);
  for (const auto& i : shown["instances"])
    if (i.contains("pages")) {
      EXPECT_EQ(i["kind"], "obj_tutorial_basic");
      EXPECT_EQ(i["page"], 1);
      EXPECT_EQ(i["pages"], 5);
    }
  EXPECT_EQ(shown["globals"]["textbox"], 1);
  EXPECT_EQ(shown["globals"]["tutorial"][0], 0) << "not seen until it closes";

  // Closed unread in that run, it shows again; five taps on next close it.
  nlohmann::json read = run(dir, "--frames 90 --script " + paged);
  ASSERT_EQ(read["scene"], "room_level");
  EXPECT_EQ(tutorials_in(read), 0u);
  EXPECT_EQ(read["globals"]["textbox"], 0);
  EXPECT_EQ(read["globals"]["tutorial"][0], 1);
  EXPECT_EQ(read["globals"]["tutorial"][20], 1) << "nor the free-mode tutorial after it";

  // Same script and frame count as the first run, so the tutorial's absence comes from the saved
  // flag alone.
  nlohmann::json again = run(dir, "--frames 44 --script " + into_level);
  ASSERT_EQ(again["scene"], "room_level");
  EXPECT_EQ(tutorials_in(again), 0u) << "seen in an earlier run";
  EXPECT_EQ(again["globals"]["textbox"], 0);
  remove_tree(dir);
}

}  // namespace
