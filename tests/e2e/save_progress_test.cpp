// Progress written by one run of the real binary is there for the next.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "persistence/save.h"

namespace {

// The first n entries of a dumped array, without the layout's blanks.
std::string array_start(const std::string& dump, const std::string& name, int n) {
  size_t at = dump.find("\"" + name + "\": [");
  if (at == std::string::npos) return "(no " + name + ")";
  std::string out;
  for (size_t i = dump.find('[', at) + 1; i < dump.size() && dump[i] != ']'; ++i) {
    if (dump[i] == ',' && --n == 0) break;
    if (!std::isspace(static_cast<unsigned char>(dump[i]))) out += dump[i];
  }
  return out;
}

int run_binary(const std::string& args, const std::string& err_file) {
  std::string cmd = std::string(GLYPHFALL_BINARY) + " " + args + " 2>" + err_file;
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveProgressE2E, ASecondProcessOnTheSameFolderShowsTheSavedProgress) {
  TempDir dir;
  const std::string data = " --data-dir " + dir.path();
  // A first start makes the save and the install's key.
  ASSERT_EQ(run_binary("--headless --frames 3" + data, dir.file("err1")), 0)
      << read_whole_file(dir.file("err1")).value_or("");
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("save.dat").c_str(), &st), 0);
  ASSERT_EQ(::stat(dir.file("save.key").c_str(), &st), 0);

  // Progress made in between, as another run would make it.
  {
    Kit kit(KitOptions{.data_dir = dir.path()});
    kit.step();
    EXPECT_EQ(kit.game().cash, 0);
    kit.game().cash = 4321;
    kit.game().tickets = 7;
    kit.game().level_cleared[3] = 2;
    secure_save(kit.game());
  }

  ASSERT_EQ(run_binary("--headless --frames 3 --dump-state " + dir.file("dump.json") + data,
                       dir.file("err2")),
            0)
      << read_whole_file(dir.file("err2")).value_or("");
  std::string dump = read_whole_file(dir.file("dump.json")).value_or("");
  EXPECT_NE(dump.find("\"cash\": 4321,"), std::string::npos) << dump.substr(0, 2000);
  EXPECT_NE(dump.find("\"tickets\": 7,"), std::string::npos);
  EXPECT_EQ(array_start(dump, "level_cleared", 5), "0,0,0,2,0");
  EXPECT_NE(dump.find("\"kind\": \"obj_achievement\""), std::string::npos);
  EXPECT_EQ(read_whole_file(dir.file("err2")).value_or("x"), "") << "a clean start says nothing";
}

}  // namespace
