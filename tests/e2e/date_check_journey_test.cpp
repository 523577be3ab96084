// The daily date check through the real binary: the first-session journey
// plays level 1 to its result, and on the way back to level select the game
// fetches the time page of a local server whose date is two days after the
// saved one: the streak restarts at 1 and a daily bonus waits in the rewards.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/rewards.h"
#include "kit/kit.h"
#include "kit/local_web.h"
#include "persistence/save.h"
#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

TEST(DateCheckJourney, ALevelTwoDaysLaterRestartsTheStreakWithADailyBonus) {
  std::string dir = make_temp_dir("glyphfall-datecheck-");
  std::string data = dir + "/data";
  {
    // A streak of four, last counted on the day the run's clock starts.
    Kit kit(KitOptions{.data_dir = data});
    kit.step();
    Game& g = kit.game();
    g.datetime = DateTime{default_headless_date.year, default_headless_date.month,
                          default_headless_date.day};
    g.days_in_a_row = 4;
    secure_save(g);
  }

  std::atomic<int> asked{0};
  std::string cmd;
  int status = 0;
  {
    LocalWebHost host("/Oslo", [&](httplib::Response& res) {
      ++asked;
      res.set_content(time_page("20260103"), "text/html");
    });
    std::string script = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script";
    cmd = "no_proxy=127.0.0.1 GLYPHFALL_TIME_HOST=" + host.address() + " " + GLYPHFALL_BINARY +
          " --headless --seed 7 --frames 1000 --data-dir " + data + " --script " + script +
          " --dump-state " + dir + "/state.json 2>/dev/null";
    status = std::system(cmd.c_str());
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(dir + "/state.json");
  ASSERT_TRUE(text);
  nlohmann::json state = nlohmann::json::parse(*text);

  EXPECT_EQ(state["scene"], "room_select");
  const auto& g = state["globals"];
  EXPECT_GE(g["level_cleared"][1].get<int>(), 1) << "the journey finished level 1";
  EXPECT_EQ(asked.load(), 1) << "one check after one level";
  EXPECT_EQ(g["days_in_a_row"], 1);
  EXPECT_EQ(g["datetime"], "2026-01-03T00:00:00");
  int daily = 0;
  for (const auto& id : g["rewards_list"])
    for (const auto& i : state["instances"])
      if (i["kind"] == "obj_reward" && i["id"] == id && i["type"] == reward_type_daily_bonus &&
          i["tier"] == 0)
        ++daily;
  EXPECT_EQ(daily, 1);
  bool toast = false;
  for (const auto& i : state["instances"])
    toast = toast || (i["kind"] == "obj_achievement_toast" && i["type"] == 1 && i["count"] == 1);
  EXPECT_TRUE(toast) << "the day's toast";
  remove_tree(dir);
}

}  // namespace
