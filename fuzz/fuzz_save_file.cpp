// save.dat as the disk holds it, read with the install's key: the header,
// the sealed body and, when it opens, the map and every value it sets. A
// save.key's text goes through the key parser.

#include "fuzz_game.h"
#include "persistence/save.h"
#include "platform/files/secure_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kit& kit = fuzz_kit();
  std::string bytes = fuzz_text(data, size);
  parse_save_key(bytes);
  write_fuzz_file(kit.data_dir() + "/" + save_file_name, bytes);
  secure_load(kit.game());
  remove_kept_files(kit);
  return 0;
}
