// The daily date check through the real binary: the first-session journey
// plays level 1 to its result, and on the way back to level select the game
// fetches the time page of a local server whose date is two days after the
// saved one: the streak restarts at 1 and a daily bonus waits in the rewards.
// Without a time host, a run a day plays a level to its end on the device's
// date that --clock gives, and the streak follows the days.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/rewards.h"
#include "kit/kit.h"
#include "kit/local_web.h"
#include "persistence/save.h"
#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

int daily_bonuses(const nlohmann::json& state) {
  int daily = 0;
  for (const auto& id : state["globals"]["rewards_list"])
    for (const auto& i : state["instances"])
      if (i["kind"] == "obj_reward" && i["id"] == id && i["type"] == reward_type_daily_bonus)
        ++daily;
  return daily;
}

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

// One run a day: level 7, a time level, runs out its 60 seconds untouched,
// Return answers each result dialog, and the way back to level select
// checks the date. The device's date is the run's --clock.
TEST(DateCheckJourney, ADayARunFollowsTheDevicesDate) {
  std::string dir = make_temp_dir("glyphfall-days-");
  std::string data = dir + "/data";
  {
    // A player past the tutorials, last counted on 29 December.
    Kit kit(KitOptions{.data_dir = data});
    kit.step();
    Game& g = kit.game();
    g.tutorial.fill(1);
    g.datetime = DateTime{2026, 12, 29};
    secure_save(g);
  }
  std::string script = dir + "/timeout.script";
  {
    std::ofstream out(script);
    for (int frame = 1860; frame <= 2040; frame += 30) out << frame << " key return\n";
  }
  struct Day {
    const char* name;
    const char* clock;    // the device's date and time
    const char* page;     // the time page's date, or none
    int streak;           // after the run
    const char* counted;  // the stored date after the run
    int bonuses;          // daily bonuses waiting, all told
  };
  const Day days[] = {
      {"same day", "2026-12-29T20:00:00", nullptr, 0, "2026-12-29T00:00:00", 0},
      {"next day", "2026-12-30T08:00:00", nullptr, 1, "2026-12-30T00:00:00", 1},
      {"clock turned back", "2026-12-20T08:00:00", nullptr, 1, "2026-12-30T00:00:00", 1},
      {"forward again to the next real day", "2026-12-31T23:00:00", nullptr, 2,
       "2026-12-31T00:00:00", 2},
      {"over the year's end", "2027-01-01T00:30:00", nullptr, 3, "2027-01-01T00:00:00", 3},
      {"a gap", "2027-01-04T10:00:00", nullptr, 1, "2027-01-04T00:00:00", 4},
      // The device says the next day; the page, two days on, wins.
      {"a page that answers", "2027-01-05T10:00:00", "20270107", 1, "2027-01-07T00:00:00", 5},
      {"far in the past", "1970-01-01T12:00:00", nullptr, 1, "2027-01-07T00:00:00", 5},
      {"far in the future", "9999-12-31T12:00:00", nullptr, 1, "9999-12-31T00:00:00", 6},
      {"back from the future", "2027-01-08T10:00:00", nullptr, 1, "9999-12-31T00:00:00", 6},
  };
  for (const Day& d : days) {
    SCOPED_TRACE(d.name);
    std::atomic<int> asked{0};
    std::unique_ptr<LocalWebHost> page;
    std::string host;
    if (d.page) {
      std::string date = d.page;
      page = std::make_unique<LocalWebHost>("/Oslo", [&asked, date](httplib::Response& res) {
        ++asked;
        res.set_content(time_page(date), "text/html");
      });
      host = page->address();
    }
    std::string cmd = "no_proxy=127.0.0.1 GLYPHFALL_TIME_HOST=" + host + " " + GLYPHFALL_BINARY +
                      " --headless --seed 3 --level 7 --frames 2100 --clock " + d.clock +
                      " --data-dir " + data + " --script " + script + " --dump-state " + dir +
                      "/state.json 2>/dev/null";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    auto text = read_whole_file(dir + "/state.json");
    ASSERT_TRUE(text);
    nlohmann::json state = nlohmann::json::parse(*text);
    EXPECT_EQ(state["scene"], "room_select") << "the level ended and the way back was taken";
    EXPECT_EQ(asked.load(), d.page ? 1 : 0);
    EXPECT_EQ(state["globals"]["days_in_a_row"], d.streak);
    EXPECT_EQ(state["globals"]["datetime"], d.counted);
    EXPECT_EQ(daily_bonuses(state), d.bonuses);
  }
  remove_tree(dir);
}

}  // namespace
