// The maintainer's lookup command answers as word confirmation would.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {
std::string run(const std::string& args, int* code) {
  std::string out;
  FILE* p = popen((std::string(GLYPHFALL_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  int status = p ? pclose(p) : -1;
  *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}
}  // namespace

TEST(LookupCommand, PrintsOneAnswerPerWord) {
  int code = 0;
  EXPECT_EQ(run("--lookup HOUSE house XQZT A", &code), "HOUSE 1\nhouse 0\nXQZT 0\nA 1\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(run("--lookup --lang no-NB ØL QUEEN --data-dir " GLYPHFALL_SOURCE_DIR "/dlc", &code),
            "ØL 1\nQUEEN 0\n");
  EXPECT_EQ(code, 0);
  run("--lookup --lang xx-XX A", &code);  // an unknown language is refused
  EXPECT_EQ(code, 2);
}
