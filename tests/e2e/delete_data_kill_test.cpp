// Delete data through the real binary: settings, the data button, both yes
// answers, the "All your data has been deleted" dialog, OK and Back. The
// game is killed at each replacing of a file and each flush to disk in turn
// (strace); once a kill keeps the deletion, every later kill keeps it too,
// and a kill at the last save of the run (long after the dialog) never
// brings the progress back.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/binary_run.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"

namespace {

// Main menu scrolled to its end, Settings, the data button, yes, yes (the
// dialog says the data is gone), OK, Back.
constexpr const char* delete_script =
    "5 key end\n60 tap 540 1260\n80 tap 540 1500\n90 tap 780 1050\n100 tap 780 1050\n"
    "130 tap 540 1050\n150 tap 540 1700\n";

nlohmann::json progress_in(const std::string& data_dir, const std::string& dump) {
  const nlohmann::json state = state_at_start(data_dir, dump);
  EXPECT_FALSE(state.is_null()) << "a start on " << data_dir;
  if (state.is_null()) return {};
  const auto& g = state["globals"];
  return {{"cash", g["cash"]}, {"level_cleared", g["level_cleared"]}};
}

// Plays the script on a fresh copy, under strace with the options `strace`
// when they are given; true when strace killed the game.
bool play(const std::string& prepared, const std::string& work, const std::string& script,
          const std::string& strace) {
  RunEnd end =
      run_game_on_copy(prepared, work, "--headless --frames 170 --script " + script, strace);
  EXPECT_TRUE(end.killed || end.finished) << end.command;
  return end.killed;
}

int count_lines(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("+++")) ++n;
  return n;
}

TEST(DeleteDataKillE2E, AKillAfterTheDialogNeverBringsTheProgressBack) {
  ASSERT_TRUE(strace_installed()) << "strace is needed (scripts/install-deps installs it)";
  TempDir dir;
  const std::string prepared = dir.file("prepared"), work = dir.file("work");
  const std::string script = dir.file("delete.script");
  std::ofstream(script) << delete_script;
  {
    Kit kit(KitOptions{.data_dir = prepared});
    kit.step();
    Game& g = kit.game();
    g.tutorial.fill(1);
    g.cash = 1234;
    for (int i = 1; i <= 5; ++i) g.level_cleared[i] = 3;
    secure_save(g);
  }
  const nlohmann::json before = progress_in(prepared, dir.file("dump.json"));
  play(prepared, work, script, "");
  const nlohmann::json deleted = progress_in(work, dir.file("dump.json"));
  ASSERT_EQ(deleted["cash"], 0) << "the script deletes the data";
  ASSERT_NE(before, deleted);

  for (const char* call : {"rename", "fsync"}) {
    SCOPED_TRACE(call);
    play(prepared, work, script, "-o " + dir.file("calls.log") + " -e trace=" + call);
    const int calls = count_lines(dir.file("calls.log"));
    ASSERT_GT(calls, 2);
    bool gone = false;
    for (int n = 1; n <= calls; ++n) {
      EXPECT_TRUE(play(prepared, work, script, kill_at(call, n, false))) << n;
      nlohmann::json kept = progress_in(work, dir.file("dump.json"));
      EXPECT_TRUE(kept == before || kept == deleted) << n << " kept " << kept.dump();
      if (gone || n == calls) {
        EXPECT_EQ(kept, deleted) << "killed at " << call << " " << n << " of " << calls
                                 << ": the progress came back";
      }
      gone = gone || kept == deleted;
    }
  }
}

}  // namespace
