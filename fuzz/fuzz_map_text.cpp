// The text form of the save map, as the cloud copy brings it: any text the
// reader takes writes back to a text that reads as the same map.

#include <cstdlib>

#include "fuzz_game.h"
#include "platform/files/map_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyValueMap map;
  std::string error;
  if (!map_from_text(fuzz_text(data, size), &map, &error)) return 0;
  KeyValueMap again;
  if (!map_from_text(map_to_text(map), &again, &error) || !(again == map)) std::abort();
  return 0;
}
