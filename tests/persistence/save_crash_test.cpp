// A save killed at any moment leaves a whole save.dat: the state before it or
// the state it was writing, never a broken file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>

#include "economy/collectible.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"

namespace {

void say(int fd, char what, int64_t value) {
  std::string line = what + std::to_string(value) + "\n";
  ssize_t n = ::write(fd, line.data(), line.size());
  (void)n;
}

// Saves states `first`, first + 1, ... until killed: cash and a bingo word
// that must agree, so a file mixing two saves would show.
[[noreturn]] void save_forever(Game& g, int64_t first, int fd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ::alarm(30);  // never outlive a test that went wrong
  auto* marker = g.rt.find_as<obj_collectible>(g.bingo_list[0].at(0));
  for (int64_t v = first;; ++v) {
    g.cash = v;
    marker->word = "MARK" + std::to_string(v);
    say(fd, 'b', v);
    secure_save(g);
    say(fd, 'd', v);
  }
}

struct Report {
  int64_t begun = -1, done = -1;
};

Report read_report(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, n);
  Report r;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.size() > 1) (line[0] == 'b' ? r.begun : r.done) = std::stoll(line.substr(1));
  return r;
}

TEST(SaveCrashSafety, AKilledSaveLeavesTheOldOrTheNewState) {
  TempDir dir;
  Kit kit(KitOptions{.data_dir = dir.path()});
  kit.step();
  Game& g = kit.game();
  if (g.bingo_list[0].empty()) add_bingo_word(g, 0, "MARK0");
  g.rt.find_as<obj_collectible>(g.bingo_list[0].at(0))->word = "MARK0";
  g.cash = 0;
  secure_save(g);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  FileArea area(dir.path());
  int64_t on_disk = 0, next = 1;
  int mid_save = 0, rounds = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
  for (; rounds < 40 && std::chrono::steady_clock::now() < deadline; ++rounds) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      save_forever(g, next, fds[1]);
    }
    ::close(fds[1]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Report r = read_report(fds[0]);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << rounds;

    SaveMap m;
    std::string error;
    ASSERT_EQ(read_secure_map(area, save_file_name, &m, &error), SecureRead::ok)
        << "round " << rounds << ": " << error;
    auto cash = static_cast<int64_t>(map_find_value_default(m, "Cash", -1));
    // The last finished save's state (or the one before the round when none
    // finished), or the state the killed save was writing.
    int64_t settled = r.done >= 0 ? r.done : on_disk;
    EXPECT_TRUE(cash == settled || cash == r.begun)
        << "round " << rounds << ": cash " << cash << ", finished " << r.done << ", begun "
        << r.begun;
    EXPECT_EQ(map_find_value_default(m, "Bingo_0_0", std::string()), "MARK" + std::to_string(cash))
        << "round " << rounds;
    if (r.begun != r.done) ++mid_save;
    on_disk = cash;
    if (r.begun >= 0) next = r.begun + 1;
  }
  RecordProperty("rounds", rounds);
  RecordProperty("killed_inside_a_save", mid_save);

  // The next start reads the last state and finds nothing to keep aside.
  Kit after(KitOptions{.data_dir = dir.path()});
  after.step();
  EXPECT_EQ(after.game().cash, on_disk);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
        << entry.path();
}

}  // namespace
