// The real binary against a data folder and assets that are not what the
// game left there: FIFOs in place of its files, a shared folder, a key others
// can read, a malformed key variable. Every run is bounded by `timeout`, so a
// start-up that waits on a FIFO fails the test instead of hanging it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "platform/files/file_area.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int timed_out = 124;  // timeout's exit status

struct RunResult {
  int status;
  std::string err;
};

// A short headless run; its exit status and standard error.
RunResult run_binary(const TempDir& scratch, const std::string& args, int frames = 3) {
  const std::string err = scratch.file("stderr");
  std::string cmd = "timeout 60 " + std::string(GLYPHFALL_BINARY) + " --headless --frames " +
                    std::to_string(frames) + " " + args + " 2>" + err + " </dev/null";
  int status = std::system(cmd.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_whole_file(err).value_or("")};
}

mode_t mode_of(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// The game's assets, each entry linked, with a FIFO in place of one language
// file.
void assets_with_fifo(const std::string& root, const std::string& fifo) {
  for (const auto& e : fs::directory_iterator(Kit::assets_dir())) {
    if (e.path().filename() == "lang") continue;
    fs::create_symlink(e.path(), root + "/" + e.path().filename().string());
  }
  fs::create_directory(root + "/lang");
  for (const auto& e : fs::directory_iterator(Kit::assets_dir() + "/lang"))
    if (e.path().filename() != fifo)
      fs::create_symlink(e.path(), root + "/lang/" + e.path().filename().string());
  ASSERT_EQ(::mkfifo((root + "/lang/" + fifo).c_str(), 0600), 0);
}

TEST(HostileFilesE2E, AFifoInPlaceOfAFileIsUnreadableNotWaitedOn) {
  struct Case {
    const char* fifo;  // in the data folder, or under lang/ of the assets
    bool asset;
    const char* kept;  // where the FIFO is moved aside to; none for an asset
  };
  for (Case c :
       {Case{"save.dat", false, "save.dat.unreadable-20260101-120000"},
        Case{"save.key", false, "save.key.unreadable"}, Case{"en-GB.ini", true, nullptr}}) {
    SCOPED_TRACE(c.fifo);
    TempDir data, assets, scratch;
    std::string args = "--data-dir " + data.path();
    if (c.asset) {
      assets_with_fifo(assets.path(), c.fifo);
      args += " --assets-dir " + assets.path();
    } else {
      ASSERT_EQ(::mkfifo(data.file(c.fifo).c_str(), 0600), 0);
    }
    RunResult r = run_binary(scratch, args);
    ASSERT_NE(r.status, timed_out) << "the start waited on the FIFO";
    EXPECT_EQ(r.status, 0) << r.err;
    if (c.kept) {
      EXPECT_TRUE(S_ISFIFO(mode_of(data.file(c.kept)))) << r.err;
      EXPECT_NE(r.err.find("kept it as " + std::string(c.kept)), std::string::npos) << r.err;
    }
    // A plain, readable save took its place.
    SaveMap m;
    std::string error;
    EXPECT_EQ(read_secure_map(FileArea(data.path()), "save.dat", &m, &error), SecureRead::ok)
        << error;
  }
}

TEST(HostileFilesE2E, AFolderThatExistsKeepsItsModeAndANewOneIsOwnerOnly) {
  TempDir base, scratch;
  const std::string shared = base.file("shared");
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  RunResult r = run_binary(scratch, "--data-dir " + shared);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(mode_of(shared) & 07777, 01777u) << "the sticky bit and the mode stay";
  EXPECT_TRUE(fs::exists(shared + "/save.dat"));

  const std::string fresh = base.file("made/by/game");
  r = run_binary(scratch, "--data-dir " + fresh);
  EXPECT_EQ(r.status, 0) << r.err;
  for (const std::string& folder : {base.file("made"), base.file("made/by"), fresh})
    EXPECT_EQ(mode_of(folder) & 07777, 0700u) << folder;
}

// Each warning stands once in a run, however many saves the run makes (a
// start alone saves three times).
TEST(HostileFilesE2E, KeyWarningsAreGivenOncePerRun) {
  TempDir data, scratch;
  ASSERT_EQ(run_binary(scratch, "--data-dir " + data.path()).status, 0);
  const std::string key = data.file("save.key");
  {
    ScopedEnv env(save_key_variable, "not-a-key");
    RunResult r = run_binary(scratch, "--data-dir " + data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_of(r.err, "GLYPHFALL_SAVE_KEY is not 64 hexadecimal digits"), 1u) << r.err;
    EXPECT_EQ(count_of(r.err, "\n"), 1u) << r.err;
  }
  ScopedEnv env(save_key_variable, std::nullopt);
  ASSERT_EQ(::chmod(key.c_str(), 0644), 0);
  RunResult r = run_binary(scratch, "--data-dir " + data.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_of(r.err, "save.key could be read by other users"), 1u) << r.err;
  EXPECT_EQ(mode_of(key) & 0777, 0600u) << "ours, so tightened";
  EXPECT_EQ(read_whole_file(data.file("save.dat.unreadable-20260101-120000")), std::nullopt)
      << "the loose key still opens the save";

  // A key that belongs to someone else is not ours to change: warned, once.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the key to another user";
  ASSERT_EQ(::chmod(key.c_str(), 0644), 0);
  ASSERT_EQ(::chown(key.c_str(), 65534, 65534), 0);
  r = run_binary(scratch, "--data-dir " + data.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_of(r.err, "belongs to another user"), 1u) << r.err;
  EXPECT_EQ(mode_of(key) & 0777, 0644u);
}

// A medal the game cannot give made the trophy sum overflow, and the ticket
// step of level select then counted up to it for ever.
TEST(HostileFilesE2E, AHugeSavedMedalLeavesLevelSelectWorking) {
  TempDir data, scratch;
  SaveMap m;
  m.set("Trophy_1", 2147483647.0);
  std::string error;
  ASSERT_TRUE(write_secure_map(FileArea(data.path()), "save.dat", m, &error)) << error;
  // Play, then the levels: level select's first frames.
  ASSERT_TRUE(FileArea(scratch.path()).write("script", "5 tap 540 780\n15 tap 540 780\n", nullptr));
  RunResult r = run_binary(scratch,
                           "--script " + scratch.file("script") + " --dump-state " +
                               scratch.file("dump.json") + " --data-dir " + data.path(),
                           30);
  ASSERT_NE(r.status, timed_out) << "level select did not get through its frames";
  EXPECT_EQ(r.status, 0) << r.err;
  std::string dump = read_whole_file(scratch.file("dump.json")).value_or("");
  EXPECT_NE(dump.find("\"scene\": \"room_select\""), std::string::npos) << dump.substr(0, 500);
  EXPECT_NE(dump.find("\"trophy_points\": 3,"), std::string::npos);
}

}  // namespace
