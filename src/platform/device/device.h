#pragma once
// What the game may ask of the device. The desktop fills it from SDL; tests
// and headless runs set it directly.

#include <string>

struct DeviceInfo {
  std::string language = "en";  // two-letter code of the preferred language
  bool online = true;           // network connectivity
  bool app_paused = false;      // set while the app is in the background
  int display_width = 1080, display_height = 1920;
};

// The preferred language of the desktop session (from SDL), or "en".
std::string system_language();
