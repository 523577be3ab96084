// Delete data through the real binary: settings, the data button, both yes
// answers, the "All your data has been deleted" dialog, OK and Back. The
// game is killed at each replacing of a file and each flush to disk in turn
// (strace); once a kill keeps the deletion, every later kill keeps it too,
// and a kill at the last save of the run (long after the dialog) never
// brings the progress back.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "platform/files/file_area.h"

namespace {

namespace fs = std::filesystem;

// Main menu scrolled to its end, Settings, the data button, yes, yes (the
// dialog says the data is gone), OK, Back.
constexpr const char* delete_script =
    "5 key end\n60 tap 540 1260\n80 tap 540 1500\n90 tap 780 1050\n100 tap 780 1050\n"
    "130 tap 540 1050\n150 tap 540 1700\n";

nlohmann::json progress_in(const std::string& data_dir, const std::string& dump) {
  std::string cmd = std::string(GLYPHFALL_BINARY) + " --headless --frames 1 --data-dir " +
                    data_dir + " --dump-state " + dump + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(dump);
  if (!text) return {};
  const auto g = nlohmann::json::parse(*text)["globals"];
  return {{"cash", g["cash"]}, {"level_cleared", g["level_cleared"]}};
}

// Plays the script on a fresh copy; true when strace killed the game.
bool play(const std::string& prepared, const std::string& work, const std::string& script,
          const std::string& strace) {
  fs::remove_all(work);
  fs::copy(prepared, work, fs::copy_options::recursive);
  std::string cmd =
      (strace.empty()
           ? std::string()
           : "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 " + strace + " ") +
      GLYPHFALL_BINARY + " --headless --frames 170 --data-dir " + work + " --script " + script +
      " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  bool killed = WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL;
  EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << cmd;
  return killed;
}

int count_lines(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("+++")) ++n;
  return n;
}

TEST(DeleteDataKillE2E, AKillAfterTheDialogNeverBringsTheProgressBack) {
  ASSERT_EQ(std::system("strace -V >/dev/null 2>&1"), 0)
      << "strace is needed (scripts/install-deps installs it)";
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
    play(prepared, work, script, "strace -o " + dir.file("calls.log") + " -e trace=" + call);
    const int calls = count_lines(dir.file("calls.log"));
    ASSERT_GT(calls, 2);
    bool gone = false;
    for (int n = 1; n <= calls; ++n) {
      EXPECT_TRUE(play(prepared, work, script,
                       "strace -o /dev/null -e inject=" + std::string(call) +
                           ":signal=SIGKILL:when=" + std::to_string(n)))
          << n;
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
