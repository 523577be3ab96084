// The window's place, kept in window.ini in the data folder by the real
// binary in a window (SDL's dummy video driver stands in for a display; the
// offscreen one loads system graphics libraries whose own allocations the
// leak checker reports).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/default_dir.h"
#include "platform/files/file_area.h"
#include "platform/host/window_settings.h"

namespace {

// The size of the one display SDL's dummy driver offers.
constexpr int display_w = 1024, display_h = 768;

std::optional<WindowPlacement> run_window(const std::string& dir) {
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(GLYPHFALL_BINARY) +
                    " --frames 3 --data-dir " + dir + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  auto text = read_whole_file(dir + "/" + window_settings_file);
  return text ? parse_window_settings(*text) : std::nullopt;
}

TEST(WindowSettingsFile, WrittenOnClosingAndDamagedOrLostOnesAreReplaced) {
  std::string dir = make_temp_dir("glyphfall-window-");
  auto first = run_window(dir);
  ASSERT_TRUE(first) << "closing the window keeps its place";
  // The dummy display is 1024 x 768: the first window fits it, in the scene's shape.
  EXPECT_LE(first->height, display_h - 40);
  EXPECT_NEAR(static_cast<double>(first->height) / first->width, 1920.0 / 1080, 0.01);
  EXPECT_FALSE(first->fullscreen);

  // A size kept from last time is the size the window opens at.
  {
    WindowPlacement kept = *first;
    kept.width = 400;
    kept.height = 600;
    std::ofstream(dir + "/" + window_settings_file) << format_window_settings(kept);
  }
  auto second = run_window(dir);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width, 400);
  EXPECT_EQ(second->height, 600);

  // Damaged, or placed off every display: ignored, the window opens centred
  // at its usual size, and the file is written anew.
  for (const char* bad : {"garbage\x01\n",
                          "[window]\nx=50000\ny=50000\nwidth=600\nheight=1000\n"
                          "fullscreen=0\n"}) {
    std::ofstream(dir + "/" + window_settings_file) << bad;
    auto again = run_window(dir);
    ASSERT_TRUE(again) << bad;
    EXPECT_EQ(again->width, first->width) << bad;
    EXPECT_LT(again->x, 50000) << bad;
  }
  remove_tree(dir);
}

// Sizes no window can have (SDL refuses more than 16384) or no display shows:
// the window opens, shrunk to fit the display, and the file is rewritten.
TEST(WindowSettingsFile, AKeptSizeTooLargeForTheDisplayShrinksToFitIt) {
  std::string dir = make_temp_dir("glyphfall-window-");
  for (auto [w, h] : {std::pair{20000, 30000}, std::pair{32768, 32768}, std::pair{16385, 20000},
                      std::pair{2000, 1500}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    WindowPlacement kept;
    kept.width = w;
    kept.height = h;
    std::ofstream(dir + "/" + window_settings_file) << format_window_settings(kept);
    auto opened = run_window(dir);
    ASSERT_TRUE(opened);
    EXPECT_LE(opened->width, display_w);
    EXPECT_LE(opened->height, display_h);
    EXPECT_NEAR(static_cast<double>(opened->height) / opened->width, static_cast<double>(h) / w,
                0.01)
        << "the kept shape";
  }
  remove_tree(dir);
}

}  // namespace
