// An input script for a headless run: any script the parser takes hands out
// its events frame by frame, the last frame included, within its bounds.

#include <cstdlib>

#include "fuzz_game.h"
#include "platform/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputScript script;
  std::string error;
  if (!script.parse(fuzz_text(data, size), &error)) return 0;
  if (script.empty()) return 0;
  int64_t last = script.last_frame();
  if (last < 0 || last > max_script_frame + 1) std::abort();
  for (const RawInput& e : script.events_at(last))
    if (std::abs(e.x) > max_script_coordinate || std::abs(e.y) > max_script_coordinate)
      std::abort();
  return 0;
}
