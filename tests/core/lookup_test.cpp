// The maintainer's lookup command answers as word confirmation would.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
std::string run(const std::string& args, int* code) {
  std::string out;
  // A run that hangs is stopped, and fails the test, instead of holding it.
  FILE* p = popen(
      ("timeout 60 " + std::string(GLYPHFALL_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  int status = p ? pclose(p) : -1;
  *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}
}  // namespace

TEST(LookupCommand, PrintsOneAnswerPerWord) {
  int code = 0;
  // Either case, as --best-word and --define take it; Norwegian letters too.
  EXPECT_EQ(run("--lookup HOUSE house HoUsE XQZT A", &code),
            "HOUSE 1\nhouse 1\nHoUsE 1\nXQZT 0\nA 1\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(run("--lookup --lang no-NB ØL øl Øl QUEEN", &code), "ØL 1\nøl 1\nØl 1\nQUEEN 0\n");
  EXPECT_EQ(code, 0);
  run("--lookup --lang xx-XX A", &code);  // an unknown language is refused
  EXPECT_EQ(code, 2);
}

// A FIFO in the Norwegian archive's place in the data folder is refused as
// the game's own read refuses it: the answer comes at once, from the
// installed archive, instead of waiting for a writer that never comes.
TEST(LookupCommand, AFifoAsTheArchiveIsNotWaitedOn) {
  std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                    "/glyphfall-lookup-fifo-" + std::to_string(getpid());
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  ASSERT_EQ(mkfifo((dir + "/words-no-NB.zip").c_str(), 0600), 0);
  int code = 0;
  EXPECT_EQ(run("--lookup --lang no-NB HUS --data-dir " + dir, &code), "HUS 1\n");
  EXPECT_EQ(code, 0);
  std::remove((dir + "/words-no-NB.zip").c_str());
  rmdir(dir.c_str());
}

// --best-word and --define answer as the review would; what is not a letter
// of the language is left out, and said so on standard error.
TEST(LookupCommand, BestWordAndDefinitions) {
  int code = 0;
  EXPECT_EQ(run("--best-word housewives", &code), "HOUSEWIVES 1000\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(run("--best-word --lang no-NB ØL-E", &code), "LØE 300\n") << "L sorts before Ø";
  EXPECT_EQ(run("--best-word QXZ", &code), "no word of three letters or more\n");
  // The letters of a 19-letter word give the best word a player can select.
  std::string longest = run("--best-word contradistinctively", &code);
  EXPECT_EQ(code, 0);
  EXPECT_LE(longest.find(' '), 14u) << longest;
  EXPECT_GE(longest.find(' '), 10u) << longest;
  std::string err_file = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                         "/glyphfall-best-word-" + std::to_string(getpid()) + ".err";
  std::string cmd =
      std::string(GLYPHFALL_BINARY) + " --best-word 'CAT 9Ø' >/dev/null 2>" + err_file;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  char buf[256] = {};
  FILE* f = std::fopen(err_file.c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string err(buf, std::fread(buf, 1, sizeof buf - 1, f));
  std::fclose(f);
  std::remove(err_file.c_str());
  EXPECT_NE(err.find("ignored \" 9Ø\""), std::string::npos) << err;

  EXPECT_EQ(run("--define house", &code).rfind("HOUSE\n1. n. a dwelling", 0), 0u);
  EXPECT_EQ(run("--define --lang no-NB HUS", &code), "HUS\nIngen definisjon tilgjengelig\n");
  EXPECT_EQ(code, 0);
}
