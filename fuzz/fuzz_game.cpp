/*
 * Builds one game in a function static on the first call and returns it from each later one, so
 * state carries over between inputs. The environment is set before the game is constructed.
 */
#include "fuzz_game.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

Kit& fuzz_kit() {
  static Kit* kit = [] {
    setenv("GLYPHFALL_SAVE_KEY", fuzz_save_key, 1);
    // No request may leave the machine: every host is a closed local port.
    setenv("GLYPHFALL_TIME_HOST", "http://127.0.0.1:9", 1);
    setenv("GLYPHFALL_DLC_HOST", "http://127.0.0.1:9", 1);
    setenv("no_proxy", "127.0.0.1", 1);
    auto* k = new Kit(KitOptions{.first_scene = "room_menu", .tutorials_seen = true});
    k->step();
    return k;
  }();
  return *kit;
}

std::string fuzz_text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void write_fuzz_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void remove_kept_files(Kit& kit) {
  namespace fs = std::filesystem;
  // Errors go to ec: a folder that cannot be opened gives an empty loop, and a file that cannot be
  // removed is passed over.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kit.data_dir(), ec))
    if (e.path().filename().string().find(".unreadable") != std::string::npos)
      fs::remove(e.path(), ec);
}
