// A game killed anywhere while a new day is counted keeps the day whole or
// not at all: the new date, the streak and the day's bonus box (and its
// bingo word) reach the disk together, so the next level of that day never
// pays the day a second time. The real binary plays level 1 to its end;
// on the way back to level select it reads a local time page. A reference
// run under strace lists every call the game makes after the page's answer
// came in (that is the step), and the game is then killed at each of them in
// turn; a second run on the same folder shows what was kept. The streaks
// and gaps of the cases give the many kills; GLYPHFALL_KILLS sets how many
// (100 by default, the long run every case).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/binary_run.h"
#include "kit/kit.h"
#include "kit/local_web.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"

namespace {

struct Call {
  std::string name;
  int nth;  // the how-many-th call of that name in the run
};

// What a new day changes, as the dump shows it.
nlohmann::json day_in(const std::string& data_dir, const std::string& dump) {
  nlohmann::json state = state_at_start(data_dir, dump);
  EXPECT_FALSE(state.is_null()) << "a start on " << data_dir;
  const auto& g = state["globals"];
  nlohmann::json out = {{"datetime", g["datetime"]},
                        {"days_in_a_row", g["days_in_a_row"]},
                        {"bingo_words", nlohmann::json::array()},
                        {"rewards", nlohmann::json::array()}};
  auto instance = [&](const nlohmann::json& id) {
    for (const auto& i : state["instances"])
      if (i["id"] == id) return i;
    return nlohmann::json::object();
  };
  for (const char* list : {"bingo_list_0", "bingo_list_1"})
    for (const auto& id : g[list]) out["bingo_words"].push_back(instance(id).value("word", ""));
  for (const auto& id : g["rewards_list"]) {
    nlohmann::json r = instance(id);
    out["rewards"].push_back({r["type"], r["tier"]});
  }
  return out;
}

// The journey on a fresh copy of the prepared folder; under strace with the
// options `strace` when they are given. True when the game was killed.
bool play(const std::string& prepared, const std::string& work, const std::string& host,
          const std::string& strace) {
  std::string script = std::string(GLYPHFALL_SOURCE_DIR) + "/tests/e2e/data/journey.script";
  // The answer reaches the game at a fixed frame, so every run makes the same
  // calls in the same order (only the waits for the network vary).
  RunEnd end = run_game_on_copy(
      prepared, work, "--headless --net-lockstep --seed 7 --frames 1000 --script " + script, strace,
      "no_proxy=127.0.0.1 GLYPHFALL_TIME_HOST=" + host);
  EXPECT_TRUE(end.killed || end.finished) << end.command;
  return end.killed;
}

// Every call of the game's own thread after the time page's answer was
// read, by name and count, from strace's log of the whole run. Waits on the
// network vary in number from run to run, and the exit is no place to lose
// anything, so they are left out.
std::vector<Call> calls_after_answer(const std::string& log) {
  std::ifstream in(log);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    size_t paren = line.find('(');
    if (paren == std::string::npos || line.starts_with("+++") || line.starts_with("---")) continue;
    names.push_back(line.substr(0, paren));
  }
  size_t answer = names.size();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == "recvfrom") answer = i;
  std::map<std::string, int> seen;
  std::vector<Call> out;
  for (size_t i = 0; i < names.size(); ++i) {
    int nth = ++seen[names[i]];
    if (i <= answer) continue;
    const std::string& n = names[i];
    if (n == "poll" || n == "futex" || n == "clock_nanosleep" || n == "exit_group" || n == "exit")
      continue;
    out.push_back({n, nth});
  }
  return out;
}

struct Day {
  int streak;        // the stored streak
  std::string page;  // the time page's date; the stored one is 2026-01-01
};

TEST(DailyBonusKillE2E, ANewDayIsKeptWholeOrNotAtAll) {
  ASSERT_TRUE(strace_installed()) << "strace is needed (scripts/install-deps installs it)";
  // The next day at every streak (the last wraps to day 1), and gaps that
  // restart the streak.
  std::vector<Day> days;
  for (const char* page : {"20260102", "20260104"})
    for (int streak = 0; streak <= 7; ++streak) days.push_back({streak, page});

  const int wanted = wanted_kills(100);
  int kills = 0, cases = 0;
  for (const Day& day : days) {
    if (kills >= wanted) break;
    SCOPED_TRACE("streak " + std::to_string(day.streak) + ", page " + day.page);
    ++cases;
    TempDir dir;
    const std::string prepared = dir.file("prepared"), work = dir.file("work");
    {
      Kit kit(KitOptions{.data_dir = prepared});
      kit.step();
      Game& g = kit.game();
      g.datetime = DateTime{default_headless_date.year, default_headless_date.month,
                            default_headless_date.day};
      g.days_in_a_row = day.streak;
      secure_save(g);
    }
    LocalWebHost host("/Oslo", [&](httplib::Response& res) {
      res.set_content(time_page(day.page), "text/html");
    });

    const nlohmann::json before = day_in(prepared, dir.file("dump.json"));
    play(prepared, work, host.address(), "-o " + dir.file("reference.log"));
    const nlohmann::json after = day_in(work, dir.file("dump.json"));
    ASSERT_NE(after["datetime"], before["datetime"]) << "the day was counted";
    ASSERT_NE(after["rewards"], before["rewards"]) << "the day's box was given";

    const std::vector<Call> calls = calls_after_answer(dir.file("reference.log"));
    ASSERT_GT(calls.size(), 10u) << "the step's calls were found in the log";
    for (const Call& c : calls) {
      if (kills >= wanted) break;
      bool killed = play(prepared, work, host.address(), kill_at(c.name, c.nth, false));
      EXPECT_TRUE(killed) << c.name << " " << c.nth << " is a call of the run";
      if (!killed) continue;
      ++kills;
      nlohmann::json kept = day_in(work, dir.file("dump.json"));
      EXPECT_TRUE(kept == before || kept == after)
          << "killed at " << c.name << " " << c.nth << " kept " << kept.dump()
          << "\nbefore the day " << before.dump() << "\nafter it " << after.dump();
    }
  }
  EXPECT_GE(kills, std::min(wanted, 300)) << "the step has fewer calls to be killed at";
  std::printf("daily bonus: %d kills survived over %d days\n", kills, cases);
}

}  // namespace
