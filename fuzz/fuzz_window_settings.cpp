// window.ini as the data folder holds it: a file the parser takes gives a
// window that could be opened (a real size, a corner whose far side stays
// in range), and written again it reads back the same; anything else is
// ignored and the window opens centred.

#include <climits>
#include <cstdlib>

#include "fuzz_game.h"
#include "platform/host/window_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto p = parse_window_settings(fuzz_text(data, size));
  if (!p) return 0;
  const long long right = static_cast<long long>(p->x) + p->width;
  const long long bottom = static_cast<long long>(p->y) + p->height;
  if (p->width <= 0 || p->height <= 0 || right > INT_MAX || bottom > INT_MAX) std::abort();
  auto back = parse_window_settings(format_window_settings(*p));
  if (!back || back->x != p->x || back->y != p->y || back->width != p->width ||
      back->height != p->height || back->fullscreen != p->fullscreen)
    std::abort();
  return 0;
}
