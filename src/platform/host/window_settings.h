#pragma once
// Where the window stood when the game last ended: a small file in the data
// folder, apart from the save, since it belongs to this machine's screens.

#include <optional>
#include <string>

struct WindowPlacement {
  int x = 0, y = 0;  // the top-left corner in desktop coordinates
  int width = 540, height = 960;
  bool fullscreen = false;
};

constexpr const char* window_settings_file = "window.ini";
// The smallest side a kept window may have.
constexpr int min_window_side = 100;

// The placement a file holds; nothing for a damaged file or one with a size
// no window could have, so the window opens centred and the file is rewritten.
std::optional<WindowPlacement> parse_window_settings(const std::string& text);
std::string format_window_settings(const WindowPlacement& placement);
