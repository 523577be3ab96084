#pragma once
// What the game may ask of the device. The binary fills it from SDL and the
// network monitor; tests set it directly.

#include <string>

struct DeviceInfo {
  std::string language = "en";  // two-letter code of the preferred language
  bool online = true;           // network connectivity
  bool app_paused = false;      // set while the app is in the background
  // Set when the app goes to the background (focus lost, minimised); the
  // game clears it at the end of each frame, so a frame sees it once.
  bool paused_since_last_frame = false;
  // Scene units. A height of 0 is the desktop's own display, set as the game
  // starts: the scene and, in the ad-supported edition, the banner's strip.
  int display_width = 1080, display_height = 0;
};

// The preferred language of the desktop session (from SDL), or "en".
std::string system_language();
