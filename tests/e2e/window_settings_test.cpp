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
  EXPECT_EQ(first->width, 540);
  EXPECT_EQ(first->height, 960);
  EXPECT_FALSE(first->fullscreen);

  // A size kept from last time is the size the window opens at.
  {
    WindowPlacement kept = *first;
    kept.width = 600;
    kept.height = 1000;
    std::ofstream(dir + "/" + window_settings_file) << format_window_settings(kept);
  }
  auto second = run_window(dir);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width, 600);
  EXPECT_EQ(second->height, 1000);

  // Damaged, or placed off every display: ignored, the window opens centred
  // at its usual size, and the file is written anew.
  for (const char* bad : {"garbage\x01\n",
                          "[window]\nx=50000\ny=50000\nwidth=600\nheight=1000\n"
                          "fullscreen=0\n"}) {
    std::ofstream(dir + "/" + window_settings_file) << bad;
    auto again = run_window(dir);
    ASSERT_TRUE(again) << bad;
    EXPECT_EQ(again->width, 540) << bad;
    EXPECT_LT(again->x, 50000) << bad;
  }
  remove_tree(dir);
}

}  // namespace
