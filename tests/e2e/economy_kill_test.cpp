// A game killed at any save during a purchase or while opening boxes keeps
// the progress from before a step or after it, never half of one: no boxes
// or powers that were not paid for, no opened box without its contents. The
// real binary plays an input script under strace, which kills it at its n-th
// call of a file operation (the rename that puts a new save.dat in place,
// the fsync before it, every write and open), for every n until a run gets
// through, up to a number of kills in all; a second run on the same folder
// shows what was kept. GLYPHFALL_KILLS sets that number (200 by default, the
// long run 1000), split between the two scenarios.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/rewards.h"
#include "kit/binary_run.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "powers/powers.h"

namespace {

struct Scenario {
  const char* what;
  void (*prepare)(Game&);
  // Script lines ("frame tap x y") in steps; the game rests after each step.
  std::vector<std::vector<std::string>> steps;
  int frames;
  nlohmann::json after;  // some of the progress the whole script leaves
};

// The progress a purchase or an opening may change, as the dump shows it.
nlohmann::json progress_in(const std::string& data_dir, const std::string& dump) {
  nlohmann::json state = state_at_start(data_dir, dump);
  EXPECT_FALSE(state.is_null()) << "a start on " << data_dir;
  const auto& g = state["globals"];
  nlohmann::json out = {{"cash", g["cash"]},
                        {"tickets", g["tickets"]},
                        {"power_count", g["power_count"]},
                        {"letters", nlohmann::json::object()},
                        {"rewards", nlohmann::json::array()}};
  // The letters held, by inventory index, so a message stays readable.
  for (size_t i = 0; i < g["inventory"].size(); ++i)
    if (g["inventory"][i] != 0) out["letters"][std::to_string(i)] = g["inventory"][i];
  for (const auto& id : g["rewards_list"])
    for (const auto& i : state["instances"])
      if (i["kind"] == "obj_reward" && i["id"] == id)
        out["rewards"].push_back({i["type"], i["tier"]});
  return out;
}

// Writes the first `count` steps of the script.
void write_script(const std::string& path, const Scenario& s, size_t count) {
  std::ofstream out(path);
  for (size_t i = 0; i < count && i < s.steps.size(); ++i)
    for (const std::string& line : s.steps[i]) out << line << "\n";
}

// Runs the script on a fresh copy of the prepared folder, under strace when
// kill_at_call > 0 (killed at that call of `call` by any thread); true when the
// game was killed.
bool play(const std::string& prepared, const std::string& work, const std::string& script,
          int frames, const std::string& call, int kill_at_call) {
  RunEnd end = run_game_on_copy(
      prepared, work, "--headless --frames " + std::to_string(frames) + " --script " + script,
      kill_at_call > 0 ? kill_at(call, kill_at_call, true) : "");
  EXPECT_TRUE(end.killed || end.finished) << end.command;
  return end.killed;
}

// The kills each scenario gets.
int kills_each() { return wanted_kills(200) / 2; }

// The calls killed at, the save's own first.
const char* const kill_calls[] = {"rename", "fsync", "write", "openat", "close", "read"};

void check_every_kill(const Scenario& s) {
  SCOPED_TRACE(s.what);
  ASSERT_TRUE(strace_installed()) << "strace is needed (scripts/install-deps installs it)";
  TempDir dir;
  const std::string prepared = dir.file("prepared"), work = dir.file("work");
  {
    Kit kit(KitOptions{.data_dir = prepared});
    kit.step();
    Game& g = kit.game();
    g.tutorial.fill(1);  // no tutorial message in the way of the taps
    s.prepare(g);
    secure_save(g);
  }

  // What the disk may hold: the progress after each whole step.
  std::vector<nlohmann::json> allowed{progress_in(prepared, dir.file("dump.json"))};
  for (size_t n = 1; n <= s.steps.size(); ++n) {
    write_script(dir.file("prefix.script"), s, n);
    play(prepared, work, dir.file("prefix.script"), s.frames, "", 0);
    allowed.push_back(progress_in(work, dir.file("dump.json")));
  }
  for (const auto& [key, value] : s.after.items())
    ASSERT_EQ(allowed.back()[key], value) << key << " after the whole script";

  write_script(dir.file("whole.script"), s, s.steps.size());
  const int wanted = kills_each();
  int kills = 0;
  std::string where;
  for (const char* call : kill_calls) {
    int before = kills;
    for (int n = 1; kills < wanted; ++n) {
      bool killed = play(prepared, work, dir.file("whole.script"), s.frames, call, n);
      nlohmann::json kept = progress_in(work, dir.file("dump.json"));
      EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), kept) != allowed.end())
          << "killed at " << call << " " << n << " kept " << kept.dump() << "\nbefore the script "
          << allowed.front().dump() << "\nafter it " << allowed.back().dump();
      if (!killed) break;
      ++kills;
    }
    if (kills > before) where += " " + std::string(call) + " " + std::to_string(kills - before);
  }
  EXPECT_EQ(kills, wanted) << "the script has fewer places to be killed at";
  std::printf("%s: %d kills survived, at%s\n", s.what, kills, where.c_str());
}

// The shop from the main menu; three bombs bought; three mystery boxes bought.
const Scenario purchase{
    "purchase",
    [](Game& g) {
      g.cash = 100000;
      g.power_unlocked[power_bomb] = 1;
      add_reward(g, reward_type_prize_box, 2);
    },
    {{"5 tap 540 1020"},
     {"15 tap 540 760", "20 tap 660 960", "23 tap 660 960", "26 tap 660 960", "30 tap 780 1050"},
     {"34 tap 300 1050", "40 tap 540 960", "45 tap 660 960", "48 tap 660 960", "51 tap 660 960",
      "55 tap 780 1050"}},
    65,
    {{"cash", 100000 - 3 * 3000 - 3 * 10000},
     {"rewards", {{0, 2}, {1, 0}, {1, 0}, {1, 0}}},
     {"power_count", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}};

// The rewards from the main menu; the first box opened by its tile and
// collected; collect-all, closed after one box; collect-all on the last box,
// ended by OK.
const Scenario opening{"opening",
                       [](Game& g) {
                         g.cash = 500;
                         // A prize box of tier 0 gives these powers, so full stocks pay refunds.
                         for (int p : {power_timestop, power_restore, power_radar, power_apple})
                           g.power_count[p] = 99;
                         add_reward(g, reward_type_daily_bonus, 4);
                         add_reward(g, reward_type_mystery_box, 0);
                         add_reward(g, reward_type_prize_box, 0);
                       },
                       {{"5 tap 540 1260"},
                        {"15 tap 270 780", "20 tap 540 1110"},
                        {"25 tap 540 1400", "30 tap 300 1110"},
                        {"35 tap 540 1400", "40 tap 780 1110"}},
                       50,
                       {{"rewards", nlohmann::json::array()}}};

TEST(EconomyKillE2E, APurchaseIsKeptWholeOrNotAtAll) { check_every_kill(purchase); }

TEST(EconomyKillE2E, AnOpenedBoxIsNeverLostBeforeItsContentsAreCredited) {
  check_every_kill(opening);
}

}  // namespace
