// A downloaded word archive: the zip bytes go through the game's checked
// extraction and its reading of the word list into the dictionary. The
// shipped assets are hidden for the call, so a refused archive falls back to
// no English list at once instead of reading the big one every time.

#include <filesystem>

#include "fuzz_game.h"
#include "localisation/word_file.h"
#include "localisation/open_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  static const std::string no_assets = [&] {
    std::string dir = kit.data_dir() + "/fuzz-no-assets";
    std::filesystem::create_directories(dir);
    return dir;
  }();
  write_fuzz_file(g.plat.files.path(dictionary_archive_name("no-NB")), fuzz_text(data, size));
  const std::string real = g.plat.assets_dir;
  g.plat.assets_dir = no_assets;
  g.language = 1;
  open_dictionary(g, "no-NB");
  g.plat.assets_dir = real;
  remove_dictionary_files(g, "no-NB");
  return 0;
}
