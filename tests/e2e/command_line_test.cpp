// The real binary, headless (and once in a window): scripts, dumps, screenshots and their errors.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/kit.h"
#include "persistence/save.h"
#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"

namespace {

struct Result {
  int code;
  std::string err;
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = make_temp_dir("glyphfall-e2e-"); }
  void TearDown() override { remove_tree(dir); }
  std::string file(const std::string& name) { return dir + "/" + name; }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(file(name)) << text;
  }
  // env: assignments for the run's environment, as the shell takes them.
  Result run(const std::string& args, const std::string& env = "") {
    std::string cmd = env + std::string(GLYPHFALL_BINARY) + " " + args + " 2>" + file("stderr");
    int status = std::system(cmd.c_str());
    return Result{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                  read_whole_file(file("stderr")).value_or("")};
  }
  std::string dir;
};

TEST_F(CommandLineTest, SameSeedClockAndScriptGiveIdenticalDumps) {
  write("s.txt", "# two taps\n3 tap 540 1500\n10 down 100 100\n11 move 120 100\n30 up 120 100\n");
  for (const char* out : {"a.json", "b.json"}) {
    Result r = run("--headless --frames 40 --seed 9 --clock 2026-03-01T08:00:00 --script " +
                   file("s.txt") + " --dump-state " + file(out));
    ASSERT_EQ(r.code, 0) << r.err;
  }
  auto a = read_whole_file(file("a.json")), b = read_whole_file(file("b.json"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
  EXPECT_NE(a->find("\"frame\": 40"), std::string::npos);
  EXPECT_NE(a->find("\"scene\": \"room_menu\""), std::string::npos);
  EXPECT_NE(a->find("\"kind\": \"obj_button_play\""), std::string::npos) << *a;
  EXPECT_NE(a->find("\"level_cleared\": ["), std::string::npos);
  EXPECT_NE(a->find("\"dictionary_size\": 112164"), std::string::npos);
}

// A window's first frame is updated while its window is being made: a
// script's taps from frame 0 on reach the same game as a headless run's, and
// the run ends in the same state.
TEST_F(CommandLineTest, AWindowsRunOfAScriptEndsAsAHeadlessRunOfIt) {
  write("s.txt", "0 tap 540 1500\n3 tap 540 1500\n12 key back\n20 tap 540 1500\n");
  const std::string common =
      " --frames 30 --seed 9 --clock 2026-03-01T08:00:00 --device-language en"
      " --script " +
      file("s.txt") + " --dump-state ";
  for (const char* kind : {"headless", "window"}) {
    const bool headless = kind == std::string("headless");
    const std::string data = file(std::string(kind) + "-data");
    // A sanitized game with a window: the system's GL libraries keep
    // allocations to the end, which the leak checker would report as the
    // game's exit status. The headless run checks the game's own leaks.
    Result r = run(std::string(headless ? "--headless" : "") + " --data-dir " + data + common +
                       file(std::string(kind) + ".json"),
                   headless ? "" : "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ");
    ASSERT_EQ(r.code, 0) << kind << ": " << r.err;
  }
  auto headless = read_whole_file(file("headless.json")),
       window = read_whole_file(file("window.json"));
  ASSERT_TRUE(headless && window);
  EXPECT_NE(headless->find("\"frame\": 30"), std::string::npos);
  // The first line where they part, not the whole dumps.
  size_t at =
      std::mismatch(window->begin(), window->end(), headless->begin(), headless->end()).first -
      window->begin();
  const size_t line = window->rfind('\n', at == 0 ? 0 : at - 1);
  EXPECT_EQ(at, window->size()) << "they part at: " << window->substr(line + 1, 80) << " / "
                                << headless->substr(line + 1, 80);
  EXPECT_EQ(window->size(), headless->size());
}

TEST_F(CommandLineTest, MalformedScriptLinesStopTheRunWithTheirLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {
           Case{"0 tap 1 2\n5 jump 1 2\n", "line 2: unknown event 'jump'"},
           Case{"x tap 1 2\n", "line 1: 'x' is not a frame number"},
           Case{"\n# fine\n4 tap 1\n", "line 3: 'tap' takes X and Y"},
           Case{"2 key menu\n", "line 1: unknown key 'menu'"},
           // Frames beyond what a whole number holds, or not whole, or below 0.
           Case{"0 tap 1 2\n9223372036854775808 tap 1 2\n",
                "line 2: '9223372036854775808' is not a frame number"},
           Case{"9223372036854775807 tap 1 2\n", "line 1: '9223372036854775807' is not a frame"},
           Case{"1e30 key back\n", "line 1: '1e30' is not a frame number"},
           Case{"# note\n-1 tap 1 2\n", "line 2: '-1' is not a frame number"},
           Case{"2.5 tap 1 2\n", "line 1: '2.5' is not a frame number"},
           Case{"3x tap 1 2\n", "line 1: '3x' is not a frame number"},
           // Positions that no conversion to a whole pixel could hold.
           Case{"1 down 1e300 5\n", "line 1: X and Y must be numbers"},
           Case{"1 move 5 -1e19\n", "line 1: X and Y must be numbers"},
           Case{"1 up nan 5\n", "line 1: X and Y must be numbers"},
           Case{"1 tap 5 inf\n", "line 1: X and Y must be numbers"},
       }) {
    write("bad.txt", c.script);
    Result r = run("--headless --frames 5 --script " + file("bad.txt"));
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(CommandLineTest, AFolderAsTheScriptIsRefused) {
  Result r = run("--headless --frames 5 --script " + dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("cannot read script " + dir), std::string::npos) << r.err;
}

// An endless source as the script stops at the size cap with a clear
// message, well within a memory limit, instead of reading until the memory
// runs out.
TEST_F(CommandLineTest, AScriptBeyondTheSizeCapIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer reserves far more address space than any memory limit
  // that would stop an unbounded read, so the game could not even start.
  GTEST_SKIP() << "a memory limit and the address sanitizer do not mix";
#endif
  std::string cmd = "ulimit -v 1000000; " + std::string(GLYPHFALL_BINARY) +
                    " --headless --frames 5 --script /dev/zero 2>" + file("stderr");
  int status = std::system(cmd.c_str());
  std::string err = read_whole_file(file("stderr")).value_or("");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << err;
  EXPECT_NE(err.find("script /dev/zero is larger than 64 MB"), std::string::npos) << err;
}

TEST_F(CommandLineTest, ScreenshotIsAFullSizePngWithContent) {
  Result r = run("--headless --frames 60 --screenshot " + file("out.png"));
  ASSERT_EQ(r.code, 0) << r.err;
  auto png = read_whole_file(file("out.png"));
  ASSERT_TRUE(png);
  ASSERT_GT(png->size(), 24u);
  EXPECT_EQ(png->substr(1, 3), "PNG");
  auto be32 = [&](size_t at) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>((*png)[i])); };
    return b(at) << 24 | b(at + 1) << 16 | b(at + 2) << 8 | b(at + 3);
  };
  EXPECT_EQ(be32(16), 1080u);
  EXPECT_EQ(be32(20), 1920u);
  EXPECT_GT(png->size(), 20000u) << "a blank frame compresses to almost nothing";
}

// The ad-supported edition's screenshot shows the banner's strip under the
// scene; the ad-free one is the scene alone.
TEST_F(CommandLineTest, EachEditionsScreenshotIsItsDisplay) {
  SpriteSheet sheet;
  std::string error;
  ASSERT_TRUE(sheet.load(Kit::assets_dir() + "/sprites", &error)) << error;
  const int strip = sheet.find("spr_house_banner_en")->height;
  for (auto [edition, height] : {std::pair{"noads", 1920}, std::pair{"ads", 1920 + strip}}) {
    Result r = run(std::string("--headless --frames 5 --edition ") + edition + " --screenshot " +
                   file("out.png"));
    ASSERT_EQ(r.code, 0) << r.err;
    auto png = read_whole_file(file("out.png"));
    ASSERT_TRUE(png && png->size() > 24);
    auto be32 = [&](size_t at) {
      auto b = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>((*png)[i]));
      };
      return b(at) << 24 | b(at + 1) << 16 | b(at + 2) << 8 | b(at + 3);
    };
    EXPECT_EQ(be32(16), 1080u) << edition;
    EXPECT_EQ(be32(20), static_cast<uint32_t>(height)) << edition;
  }
}

TEST_F(CommandLineTest, ADumpOfATextWithBadBytesIsStillJson) {
  // The game's assets, with an English text that is not valid UTF-8.
  namespace fs = std::filesystem;
  const std::string assets = file("assets");
  fs::create_directory(assets);
  for (const char* sub : {"dict", "fonts", "sounds", "sprites"})
    fs::create_directory_symlink(Kit::assets_dir() + "/" + sub, assets + "/" + sub);
  fs::copy(Kit::assets_dir() + "/lang", assets + "/lang");
  std::string ini = read_whole_file(assets + "/lang/en-GB.ini").value_or("");
  size_t at = ini.find("TXT_MAIN_GAME=MAIN GAME\n");
  ASSERT_NE(at, std::string::npos);
  ini.replace(at, 24, "TXT_MAIN_GAME=MAIN \xC3(GAME\xFF\n");
  std::ofstream(assets + "/lang/en-GB.ini", std::ios::binary) << ini;

  Result r =
      run("--headless --frames 3 --assets-dir " + assets + " --dump-state " + file("d.json"));
  ASSERT_EQ(r.code, 0) << r.err;
  auto dump = nlohmann::json::parse(read_whole_file(file("d.json")).value_or(""), nullptr, false);
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_EQ(dump["globals"]["TXT_MAIN_GAME"], "MAIN \uFFFD(GAME\uFFFD");
}

TEST_F(CommandLineTest, TheBonusLevelNeedsATicketFromTheCommandLineToo) {
  auto tickets_saved = [&] {
    Kit kit(KitOptions{.data_dir = dir});
    kit.step();
    return kit.game().tickets;
  };
  ASSERT_EQ(tickets_saved(), 0);
  Result r = run("--headless --frames 3 --level -1 --data-dir " + dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("needs a ticket"), std::string::npos) << r.err;
  EXPECT_EQ(tickets_saved(), 0);

  {
    Kit kit(KitOptions{.data_dir = dir});
    kit.step();
    kit.game().tickets = 1;
    secure_save(kit.game());
  }
  r = run("--headless --frames 3 --level -1 --data-dir " + dir + " --dump-state " + file("d.json"));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(read_whole_file(file("d.json")).value_or("").find("\"level_type\": 5,"),
            std::string::npos);
  EXPECT_EQ(tickets_saved(), 0) << "the bonus level took its ticket";
}

TEST_F(CommandLineTest, BadOptionsAreRefusedClearly) {
  EXPECT_EQ(run("--frames -3 --headless").code, 2);
  Result r = run("--headless --clock 2026-02-30T00:00:00");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--clock"), std::string::npos);
  EXPECT_EQ(run("--bogus").code, 2);
  EXPECT_EQ(run("--version").code, 0);
  EXPECT_EQ(run("--help").code, 0);
  r = run("--headless --edition free");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--edition takes ads or noads"), std::string::npos) << r.err;
}

// The build's edition holds unless the run names its own; --help says so.
TEST_F(CommandLineTest, TheEditionSwitchOverridesTheBuildForOneRun) {
  std::string help = file("help.txt");
  ASSERT_EQ(std::system((std::string(GLYPHFALL_BINARY) + " --help >" + help).c_str()), 0);
  EXPECT_NE(read_whole_file(help).value_or("").find("--edition ads|noads"), std::string::npos);
  auto edition_of = [&](const std::string& args) {
    Result r =
        run("--headless --frames 2 --data-dir " + dir + args + " --dump-state " + file("d.json"));
    EXPECT_EQ(r.code, 0) << r.err;
    auto dump =
        nlohmann::json::parse(read_whole_file(file("d.json")).value_or("{}"), nullptr, false);
    return dump.is_object() ? dump["globals"].value("ads", "") : std::string("no dump");
  };
  EXPECT_EQ(edition_of(""), GLYPHFALL_EDITION);
  EXPECT_EQ(edition_of(" --edition ads"), "ads");
  EXPECT_EQ(edition_of(" --edition noads"), "noads");
}

// Norwegian ships with the game: a first start on a Norwegian device plays
// in Norwegian, with no network and nothing fetched; another device's first
// start is English.
TEST_F(CommandLineTest, AFirstStartFollowsTheDevicesLanguage) {
  struct Case {
    const char* device;
    int language;
    const char* play;
  };
  for (const Case& c : {Case{"nb", 1, "SPILL"}, Case{"no", 1, "SPILL"}, Case{"en", 0, "PLAY"}}) {
    SCOPED_TRACE(c.device);
    const std::string data = file(std::string("data-") + c.device);
    Result r = run(std::string("--headless --frames 20 --device-language ") + c.device +
                   " --data-dir " + data + " --dump-state " + file("state.json"));
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json state =
        nlohmann::json::parse(read_whole_file(file("state.json")).value_or("{}"));
    EXPECT_EQ(state["globals"]["language"], c.language);
    EXPECT_EQ(state["globals"]["TXT_PLAY_UPPER"], c.play);
    EXPECT_FALSE(std::filesystem::exists(data + "/words-no-NB.zip")) << "nothing downloaded";
  }
}

}  // namespace
