// The manual page the build writes says what --help says, and troff reads
// it without a complaint.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "kit/save_fixture.h"
#include "platform/files/file_area.h"

namespace {

std::string output_of(const TempDir& scratch, const std::string& cmd, int* status) {
  const std::string out = scratch.file("out"), err = scratch.file("err");
  int s = std::system((cmd + " >" + out + " 2>" + err).c_str());
  *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return read_whole_file(out).value_or("") + read_whole_file(err).value_or("");
}

TEST(ManualPage, EveryEntryOfTheHelpIsInTheRenderedPageAndTroffWarnsOfNothing) {
  TempDir scratch;
  const std::string binary = GLYPHFALL_BINARY;
  const std::string page = binary.substr(0, binary.rfind('/')) + "/glyphfall.6";
  ASSERT_TRUE(file_exists(page)) << page;
  int status = 0;
  if (std::system("command -v groff >/dev/null") != 0) GTEST_SKIP() << "groff is not installed";
  const std::string rendered = output_of(scratch, "groff -man -Tutf8 -P-cbou -ww " + page, &status);
  ASSERT_EQ(status, 0) << rendered;
  EXPECT_EQ(output_of(scratch, "groff -man -Tutf8 -ww -z " + page, &status), "")
      << "troff's warnings";

  const std::string help = output_of(scratch, binary + " --help", &status);
  ASSERT_EQ(status, 0);
  std::istringstream lines(help);
  int entries = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
    // The entry's name fills its 22 columns, or a line of its own when longer.
    std::string name = line.size() > 24 && line[23] == ' ' ? line.substr(2, 22) : line.substr(2);
    while (name.back() == ' ') name.pop_back();
    // A tag on a line of its own, or with its text after it on the same line.
    const size_t at = rendered.find("\n       " + name);
    ASSERT_NE(at, std::string::npos) << name;
    const char after = rendered[at + 8 + name.size()];
    EXPECT_TRUE(after == '\n' || after == ' ') << name;
    ++entries;
  }
  EXPECT_GT(entries, 10) << help;
}

}  // namespace
