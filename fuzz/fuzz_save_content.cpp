// What a save sealed with the right key may hold: the map's text is sealed
// the way the game seals it and loaded by the game. Whatever it held, the
// progress it leaves saves and loads back to the same map.

#include <cstdlib>

#include "fuzz_game.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/map_text.h"
#include "platform/files/secure_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  KeyValueMap map;
  std::string error;
  if (!map_from_text(fuzz_text(data, size), &map, &error)) return -1;
  static const SaveKey key = *parse_save_key(fuzz_save_key);
  std::string sealed;
  if (!seal_map(map, key, &sealed, &error)) std::abort();
  write_fuzz_file(kit.data_dir() + "/" + save_file_name, sealed);
  secure_load(g);
  SaveMap saved = save_build_map(g);
  secure_load(g);
  if (!(save_build_map(g) == saved)) std::abort();
  remove_kept_files(kit);
  return 0;
}
