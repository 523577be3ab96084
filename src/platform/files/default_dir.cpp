/*
 * Folder helpers that answer failure with an empty path or silence, not an exception.
 */
#include "platform/files/default_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

std::string default_data_dir() {
  char* p = SDL_GetPrefPath("Glyphfall", "glyphfall");
  if (!p) return {};
  std::string dir = p;
  SDL_free(p);
  // FileArea puts its own "/" before a name.
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string make_temp_dir(const std::string& prefix) {
  std::error_code ec;
  std::string base = std::filesystem::temp_directory_path(ec).string();
  if (ec) base = "/tmp";
  std::string templ = base + "/" + prefix + "XXXXXX";
  // mkdtemp writes the chosen name over the X's, in templ itself.
  if (!mkdtemp(templ.data())) return {};
  return templ;
}

void remove_tree(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}
