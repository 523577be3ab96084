// Where the real binary finds the game's data: beside an install, through the
// build tree's marker, or where the player points it; and how it stops when
// the data is missing or incomplete.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "platform/files/file_area.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string err;
  bool screenshot;  // a PNG that is not one flat colour
};

// A headless run of `program` to the main menu, GLYPHFALL_ASSETS as given
// (unset when empty).
Outcome run(const TempDir& scratch, const std::string& program, const std::string& args,
            const std::string& env_assets = "") {
  const std::string shot = scratch.file("menu.png"), err = scratch.file("stderr");
  fs::remove(shot);
  std::string env =
      env_assets.empty() ? "env -u GLYPHFALL_ASSETS " : "env GLYPHFALL_ASSETS=" + env_assets + " ";
  std::string cmd = env + "timeout 60 " + program + " --headless --frames 3 --data-dir " +
                    scratch.file("data") + " --screenshot " + shot + " " + args + " 2>" + err +
                    " </dev/null";
  int status = std::system(cmd.c_str());
  auto png = read_whole_file(shot);
  // A flat frame compresses to almost nothing.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_whole_file(err).value_or(""),
          png && png->size() > 20000};
}

// The program copied (linked where it can be) to `dir`, as an install or a
// moved build would hold it.
std::string place_program(const std::string& dir) {
  fs::create_directories(dir);
  const std::string to = dir + "/glyphfall";
  std::error_code ec;
  fs::create_hard_link(GLYPHFALL_BINARY, to, ec);
  if (ec) fs::copy_file(GLYPHFALL_BINARY, to);
  return to;
}

// A data folder of links to the shipped one, all but `without` (a file or a
// folder under the assets); `broken` replaces that file's text.
void make_data(const std::string& root, const std::string& without, const std::string& broken = "",
               const std::string& text = "") {
  for (const auto& top : fs::directory_iterator(Kit::assets_dir())) {
    const std::string name = top.path().filename().string();
    if (name == without) continue;
    fs::create_directories(root + "/" + name);
    for (const auto& e : fs::directory_iterator(top.path())) {
      const std::string rel = name + "/" + e.path().filename().string();
      if (rel == without) continue;
      if (rel == broken)
        std::ofstream(root + "/" + rel) << text;
      else
        fs::create_symlink(e.path(), root + "/" + rel);
    }
  }
}

size_t lines(const std::string& s) {
  return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

TEST(DataDirE2E, AnIncompleteDataFolderStopsTheStartWithOneLineNamingWhatAndWhere) {
  struct Case {
    const char* without;
    const char* broken;
    const char* says;
  };
  for (Case c : {Case{"sprites", "", "no sprites/manifest.json"},
                 Case{"sprites/spr_logo.png", "", "no sprites/spr_logo.png"},
                 Case{"", "sprites/manifest.json", "sprites/manifest.json: not valid JSON"},
                 Case{"fonts/arial.ttf", "", "no fonts/arial.ttf"},
                 Case{"dict", "", "no dict/words-en-GB.zip"}, Case{"sounds", "", "no sounds/"}}) {
    SCOPED_TRACE(std::string(c.without) + c.broken);
    TempDir scratch, data;
    make_data(data.path(), c.without, c.broken, "{ cut short");
    Outcome r = run(scratch, GLYPHFALL_BINARY, "--assets-dir " + data.path());
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find(data.path() + " (from --assets-dir)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(r.screenshot);
  }
}

TEST(DataDirE2E, AnInstallFindsShareGlyphfallBesideItsBinFolderWhereverItIsMoved) {
  TempDir scratch, prefix;
  const std::string program = place_program(prefix.file("bin"));
  fs::create_directories(prefix.file("share"));
  fs::create_directory_symlink(Kit::assets_dir(), prefix.file("share/glyphfall"));
  Outcome r = run(scratch, program, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.screenshot) << r.err;

  // Moved elsewhere, it still finds its own.
  fs::create_directories(prefix.file("moved"));
  fs::rename(prefix.file("bin"), prefix.file("moved/bin"));
  fs::rename(prefix.file("share"), prefix.file("moved/share"));
  r = run(scratch, prefix.file("moved/bin/glyphfall"), "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.screenshot) << r.err;
}

TEST(DataDirE2E, WithoutDataBesideItTheProgramSaysEverywhereItLooked) {
  TempDir scratch, prefix;
  const std::string program = place_program(prefix.file("bin"));
  Outcome r = run(scratch, program, "");
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_EQ(lines(r.err), 1u) << r.err;
  EXPECT_NE(r.err.find(prefix.file("share/glyphfall") + " (no such folder)"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("--assets-dir or GLYPHFALL_ASSETS"), std::string::npos) << r.err;
  EXPECT_FALSE(r.screenshot);

  // A build tree's marker names the assets it was built from.
  std::ofstream(prefix.file("bin/glyphfall-assets.path")) << Kit::assets_dir() << "\n";
  r = run(scratch, program, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.screenshot) << r.err;

  // ...and when that source tree is gone, the message says so too.
  std::ofstream(prefix.file("bin/glyphfall-assets.path")) << prefix.file("gone") << "\n";
  r = run(scratch, program, "");
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_EQ(lines(r.err), 1u) << r.err;
  EXPECT_NE(
      r.err.find(prefix.file("share/glyphfall") + " (no such folder) and " + prefix.file("gone") +
                 " (named by " + prefix.file("bin/glyphfall-assets.path") + "; no such folder)"),
      std::string::npos)
      << r.err;
}

TEST(DataDirE2E, TheCommandLineThenTheEnvironmentChooseTheFolder) {
  TempDir scratch, empty;
  // The environment beats the data beside the program...
  Outcome r = run(scratch, GLYPHFALL_BINARY, "", empty.path());
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_NE(r.err.find(empty.path() + " (from GLYPHFALL_ASSETS)"), std::string::npos) << r.err;
  // ...and --assets-dir beats the environment.
  r = run(scratch, GLYPHFALL_BINARY, "--assets-dir " + Kit::assets_dir(), empty.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.screenshot) << r.err;
}

}  // namespace
