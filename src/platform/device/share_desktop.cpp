#include "platform/device/share.h"

#include <SDL.h>

namespace {
// A headless run has no window, so nothing started video; the clipboard
// needs it. Started once and left for the run's SDL_Quit.
bool video_ready() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}
}  // namespace

ShareWay share_text(const std::string& text) {
  if (!video_ready() || SDL_SetClipboardText(text.c_str()) != 0) return ShareWay::failed;
  return ShareWay::clipboard;
}

std::string clipboard_text() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return "";
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}
