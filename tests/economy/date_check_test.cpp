// The daily date check against a real time page on 127.0.0.1: a new day
// raises the streak and gives that day's bonus, a gap restarts it, the same
// day only saves, a date before the stored one changes nothing, and a page
// or request that holds no date lets the device's date count.

#include "economy/date_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <thread>

#include "core/global_controller.h"
#include "economy/reward.h"
#include "economy/rewards.h"
#include "kit/kit.h"
#include "kit/local_web.h"
#include "core/date_string.h"
#include "platform/net/web_download.h"
#include "progress/achievement_toast.h"

namespace {

const std::string& marker = time_page_marker;

LocalWebHost::Handler serve(std::string body) {
  return [body](httplib::Response& res) { res.set_content(body, "text/html"); };
}

class DateCheck : public ::testing::Test {
 protected:
  void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }
  void TearDown() override { unsetenv("GLYPHFALL_TIME_HOST"); }

  std::unique_ptr<Kit> level_select(DateTime stored, int streak,
                                    DateTime device = default_headless_date) {
    auto kit = std::make_unique<Kit>(
        KitOptions{.clock = device, .first_scene = "room_select", .tutorials_seen = true});
    kit->step(2);
    Game& g = kit->game();
    g.datetime = stored;
    g.days_in_a_row = streak;
    return kit;
  }

  // Finishes a level the way the result dialog does and waits for the
  // check's answer; false when none came within 20 seconds.
  static bool finish_level_and_check(Kit& kit) {
    Game& g = kit.game();
    g.level_type = 0;
    return_to_level_select(g);
    auto* c = kit.find<global_controller>();
    if (!c || c->get == 0) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (c->get != 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      kit.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kit.step();
    return true;
  }

  static std::vector<std::pair<int, int>> rewards(Kit& kit) {
    std::vector<std::pair<int, int>> out;
    for (InstanceId id : kit.game().rewards_list)
      if (auto* r = kit.rt().find_as<obj_reward>(id)) out.emplace_back(r->type, r->tier);
    return out;
  }
};

// The lines of `text` the game wrote as its own.
std::vector<std::string> game_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("glyphfall:", 0) == 0) out.push_back(line);
  return out;
}

constexpr DateTime march(int day, int hour = 0, int minute = 0) {
  return DateTime{2026, 3, day, hour, minute, 0};
}

// The stored date, the page's and the streak decide the bonus; the page's
// date is stored and saved unless it is before the stored day.
TEST_F(DateCheck, TheSpanDecidesTheStreakAndTheBonus) {
  struct Case {
    const char* name;
    DateTime stored;
    int streak;
    const char* page_date;
    int streak_after;
    std::vector<std::pair<int, int>> rewards_after;  // (type, tier)
    bool kept = true;                                // the page's date is stored and saved
  };
  const Case cases[] = {
      {"next day", march(9), 3, "20260310", 4, {{reward_type_daily_bonus, 1}}},
      {"next day, first of the streak", march(9), 0, "20260310", 1, {{reward_type_daily_bonus, 0}}},
      {"day 5", march(9), 4, "20260310", 5, {{reward_type_daily_bonus, 2}}},
      {"day 7", march(9), 6, "20260310", 7, {{reward_type_daily_bonus, 4}}},
      {"after day 7", march(9), 7, "20260310", 1, {{reward_type_daily_bonus, 0}}},
      {"a gap of two days", march(9), 5, "20260312", 1, {{reward_type_daily_bonus, 0}}},
      {"a gap over a year's end",
       DateTime{2025, 12, 30},
       2,
       "20260101",
       1,
       {{reward_type_daily_bonus, 0}}},
      {"across a month", DateTime{2026, 2, 28}, 2, "20260301", 3, {{reward_type_daily_bonus, 1}}},
      {"the same day", march(9), 3, "20260309", 3, {}},
      // A first run stores the moment it started; its first check is later
      // that day or the next, less than a whole day on.
      {"first run, same day", march(9, 14, 30), 0, "20260309", 0, {}},
      {"first run, next day", march(9, 14, 30), 0, "20260310", 0, {}},
      // A clock turned back (the stored date came from a later day)
      // gives nothing and keeps the later date, so its next day counts.
      {"stored later than the page", march(12), 3, "20260309", 3, {}, false},
      {"a year earlier", march(12), 3, "20250313", 3, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalWebHost host("/Oslo", serve(time_page(c.page_date)));
    setenv("GLYPHFALL_TIME_HOST", (host.address() + "/").c_str(), 1);
    auto kit = level_select(c.stored, c.streak);
    Game& g = kit->game();
    std::vector<std::string> calls;
    g.call_trace = &calls;
    ASSERT_TRUE(finish_level_and_check(*kit));
    g.call_trace = nullptr;
    EXPECT_EQ(kit->rt().scene(), "room_select");
    EXPECT_EQ(g.days_in_a_row, c.streak_after);
    EXPECT_EQ(rewards(*kit), c.rewards_after);
    const DateTime stored_after = c.kept ? string_to_datetime(c.page_date) : c.stored;
    EXPECT_EQ(format_datetime(g.datetime), format_datetime(stored_after));
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "secure_save") != calls.end(), c.kept);
    bool bonus = !c.rewards_after.empty();
    auto toasts = kit->all<obj_achievement_toast>();
    ASSERT_EQ(toasts.size(), bonus ? 1u : 0u);
    if (bonus) {
      EXPECT_EQ(toasts[0]->type, toast_type_daily_bonus);
      EXPECT_EQ(toasts[0]->count, c.streak_after);
      EXPECT_EQ(toasts[0]->title, g.TXT_DAILY_BONUS);
      EXPECT_EQ(toasts[0]->desc, g.TXT_DESC_DAILY_BONUS);
    }
    // What the check changed is on disk.
    if (!c.kept) continue;
    kit->restart();
    kit->step(2);
    EXPECT_EQ(kit->game().days_in_a_row, c.streak_after);
    EXPECT_EQ(format_datetime(kit->game().datetime), format_datetime(stored_after));
    EXPECT_EQ(rewards(*kit), c.rewards_after);
  }
}

// A page or a request that gives no date writes one line saying why and lets
// the device's date count instead; the next level asks the page again, and
// a page that answers wins over the device.
TEST_F(DateCheck, NoPageDateCountsTheDevicesDateAndTheNextLevelAsksAgain) {
  struct Case {
    const char* name;
    LocalWebHost::Handler answer;  // empty: no server, or a silent one
    const char* says;              // part of the line written
  };
  auto status = [](int code) {
    return [code](httplib::Response& res) {
      res.status = code;
      res.set_content(time_page("20260310"), "text/html");
    };
  };
  const std::string good = time_page("20260310");
  // A valid date in front of megabytes: the page is refused whole.
  const std::string huge = good + std::string(5u << 20, ' ');
  const Case cases[] = {
      {"no marker", serve("<html><body>Oslo 20260310</body></html>"), "no marker"},
      {"ends before the date", serve(good.substr(0, good.find(marker) + 60)), "ends before"},
      {"not digits", serve(time_page("2026-3-1")), "not eight digits"},
      {"no calendar day", serve(time_page("20261340")), "no day of the calendar"},
      {"not found", status(404), "status 404"},
      {"unavailable", status(503), "status 503"},
      {"no server", nullptr, "failed"},
      {"silent server", nullptr, "failed"},
      {"cut short",
       [good](httplib::Response& res) {
         res.set_content_provider(good.size() * 2, "text/html",
                                  [good](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(good.data(), good.size());
                                    return false;
                                  });
       },
       "failed"},
      {"megabytes announced", serve(huge), "failed"},
      {"megabytes streamed",
       [huge](httplib::Response& res) {
         res.set_chunked_content_provider("text/html", [huge](size_t, httplib::DataSink& sink) {
           for (size_t at = 0; at < huge.size(); at += 64 * 1024)
             if (!sink.write(huge.data() + at, std::min<size_t>(64 * 1024, huge.size() - at)))
               return false;
           sink.done();
           return true;
         });
       },
       "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<LocalWebHost> host;
    SilentHost silent;
    bool stalls = std::string(c.name) == "silent server";
    if (c.answer) host = std::make_unique<LocalWebHost>("/Oslo", c.answer);
    std::string address = host ? host->address() : stalls ? silent.address() : closed_address();
    setenv("GLYPHFALL_TIME_HOST", address.c_str(), 1);
    auto kit = level_select(march(9), 3, march(10, 18));
    Game& g = kit->game();
    // A short stall window keeps the stalled case to about a second.
    g.plat.web.page_limits.low_speed_seconds = 1;
    std::vector<std::string> calls;
    g.call_trace = &calls;
    testing::internal::CaptureStderr();
    bool answered = finish_level_and_check(*kit);
    std::vector<std::string> lines = game_lines(testing::internal::GetCapturedStderr());
    g.call_trace = nullptr;
    ASSERT_TRUE(answered);
    // The device says 10 March: the next day.
    EXPECT_EQ(g.days_in_a_row, 4);
    EXPECT_EQ(format_datetime(g.datetime), format_datetime(march(10)));
    EXPECT_EQ(rewards(*kit), (std::vector<std::pair<int, int>>{{reward_type_daily_bonus, 1}}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "give_daily_bonus"), 1);
    // One line says why (the web layer's own, for a failed request), the
    // last that the device's date counted.
    ASSERT_GE(lines.size(), 1u);
    ASSERT_LE(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_NE(lines.front().find(c.says), std::string::npos) << lines.front();
    EXPECT_NE(lines.back().find("the device's date counts"), std::string::npos) << lines.back();

    // The next finished level asks the page again, and this time it answers
    // 12 March, two days on, while the device still says 10 March.
    std::atomic<int> asked{0};
    LocalWebHost next("/Oslo", [&](httplib::Response& res) {
      ++asked;
      res.set_content(time_page("20260312"), "text/html");
    });
    setenv("GLYPHFALL_TIME_HOST", next.address().c_str(), 1);
    ASSERT_TRUE(finish_level_and_check(*kit));
    EXPECT_EQ(asked.load(), 1);
    EXPECT_EQ(g.days_in_a_row, 1) << "the page's gap, not the device's same day";
    EXPECT_EQ(format_datetime(g.datetime), format_datetime(march(12)));
    EXPECT_EQ(rewards(*kit).size(), 2u);
  }
}

// Only the answer to the running check counts: a result with another
// request number, or one that is not a page, is left alone.
TEST_F(DateCheck, OtherResultsAreIgnored) {
  auto kit = level_select(march(9), 3);
  Game& g = kit->game();
  auto* c = kit->find<global_controller>();
  ASSERT_NE(c, nullptr);
  const std::string good = time_page("20260310");
  c->get = 7;
  date_check_result(g, 8, page_received, 200, good);
  date_check_result(g, 7, download_progress, 0, "10 20");
  date_check_result(g, 7, download_finished, 200, good);
  EXPECT_EQ(c->get, 7);
  EXPECT_EQ(g.days_in_a_row, 3);
  date_check_result(g, 7, page_received, 200, good);
  EXPECT_EQ(c->get, 0);
  EXPECT_EQ(g.days_in_a_row, 4);
  // Answered once: the same result again is another request's.
  date_check_result(g, 7, page_received, 200, good);
  EXPECT_EQ(g.days_in_a_row, 4);
}

// The ad-supported edition, with no advert ready, checks on its way back too.
TEST_F(DateCheck, BothEditionsCheck) {
  for (const char* edition : {"ads", "noads"}) {
    SCOPED_TRACE(edition);
    LocalWebHost host("/Oslo", serve(time_page("20260310")));
    setenv("GLYPHFALL_TIME_HOST", host.address().c_str(), 1);
    auto kit = level_select(march(9), 1);
    kit->game().ads = edition;
    ASSERT_TRUE(finish_level_and_check(*kit));
    EXPECT_EQ(kit->rt().scene(), "room_select");
    EXPECT_EQ(kit->game().days_in_a_row, 2);
    EXPECT_EQ(rewards(*kit), (std::vector<std::pair<int, int>>{{reward_type_daily_bonus, 0}}));
  }
}

// With no time host the check asks no one: the device's date counts at once,
// by the same rule as a page's. The device's clock turned back gives
// nothing and changes nothing, and the next real day still counts; a year
// the save cannot keep changes nothing either.
TEST_F(DateCheck, WithoutATimeHostTheDevicesDateCounts) {
  setenv("GLYPHFALL_TIME_HOST", "", 1);
  struct Case {
    const char* name;
    DateTime device;
    int streak_after;
    DateTime stored_after;
    size_t rewards_after;
  };
  // Stored: 9 March, streak 3. Each case runs on from the one before.
  const Case days[] = {
      {"same day", march(9, 23, 59), 3, march(9), 0},
      {"next day", march(10, 0, 1), 4, march(10), 1},
      {"clock back", march(2, 12), 4, march(10), 1},
      {"far past", DateTime{1969, 12, 31, 12}, 4, march(10), 1},
      {"clock forward to the next real day", march(11, 9), 5, march(11), 2},
      {"a gap", march(14, 9), 1, march(14), 3},
      {"far future", DateTime{10000, 1, 1, 12}, 1, march(14), 3},
  };
  auto kit = level_select(march(9), 3);
  Game& g = kit->game();
  for (const Case& c : days) {
    SCOPED_TRACE(c.name);
    kit->clock().set_start(c.device);
    g.level_type = 0;
    return_to_level_select(g);
    EXPECT_EQ(kit->find<global_controller>()->get, 0) << "no request";
    EXPECT_EQ(g.plat.web.running(), 0u);
    kit->step();
    EXPECT_EQ(g.days_in_a_row, c.streak_after);
    EXPECT_EQ(format_datetime(g.datetime), format_datetime(c.stored_after));
    EXPECT_EQ(rewards(*kit).size(), c.rewards_after);
  }
}

TEST_F(DateCheck, TheTimeHostComesFromTheEnvironmentOrTheBuild) {
  unsetenv("GLYPHFALL_TIME_HOST");
  EXPECT_EQ(time_page_url(), std::string(GLYPHFALL_TIME_HOST) + "/Oslo");
  setenv("GLYPHFALL_TIME_HOST", "http://127.0.0.1:9//", 1);
  EXPECT_EQ(time_page_url(), "http://127.0.0.1:9/Oslo");
}
}  // namespace
