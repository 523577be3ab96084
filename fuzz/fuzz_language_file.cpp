// A language file: the Norwegian INI file read by the game's own loader,
// which takes what it lacks from the real English file.

#include <filesystem>

#include "fuzz_game.h"
#include "localisation/update_language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  Kit& kit = fuzz_kit();
  Game& g = kit.game();
  static const std::string assets = [&] {
    std::string dir = kit.data_dir() + "/fuzz-assets";
    fs::create_directories(dir + "/lang");
    fs::copy_file(Kit::assets_dir() + "/lang/en-GB.ini", dir + "/lang/en-GB.ini",
                  fs::copy_options::overwrite_existing);
    return dir;
  }();
  write_fuzz_file(assets + "/lang/no-NB.ini", fuzz_text(data, size));
  const std::string real = g.plat.assets_dir;
  g.plat.assets_dir = assets;
  update_language(g, "no-NB");
  g.plat.assets_dir = real;
  return 0;
}
