#include "game/data_dir.h"

#include <set>
#include <vector>

#include "platform/files/file_area.h"
#include "platform/gfx/sprites.h"

namespace {
const char* const needed_files[] = {"fonts/display.otf", "fonts/arial.ttf", "dict/words-en-GB.zip"};
// Language files may be damaged or missing (the texts then fall back to
// English, then to their keys), but their folder belongs to the data.
const char* const needed_folders[] = {"lang", "sounds"};

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}
}  // namespace

std::string missing_data(const std::string& dir, SpriteSheet* sprites_out) {
  if (!folder_exists(dir)) return "no such folder";
  // Without sprites every frame would be blank: the manifest must read and
  // name only strips that are there.
  SpriteSheet sprites;
  std::string error;
  if (!file_exists(dir + "/sprites/manifest.json")) return "no sprites/manifest.json";
  if (!sprites.load(dir + "/sprites", &error)) return error;
  // One listing of the folder, not a look per file: in the browser each
  // look is a walk of the page's file tree.
  const std::set<std::string> files = regular_files_in(dir + "/sprites");
  for (const auto& [name, info] : sprites.all())
    if (!files.contains(info.file)) return "no sprites/" + info.file;
  for (const char* f : needed_files)
    if (!file_exists(dir + "/" + f)) return std::string("no ") + f;
  for (const char* f : needed_folders)
    if (!folder_exists(dir + "/" + f)) return std::string("no ") + f + "/";
  if (sprites_out) *sprites_out = std::move(sprites);
  return "";
}

bool find_data_dir(const std::string& chosen, const std::string& chosen_by,
                   const std::string& program, std::string* dir, std::string* why,
                   SpriteSheet* sprites) {
  if (!chosen.empty()) {
    std::string missing = missing_data(chosen, sprites);
    if (missing.empty()) {
      *dir = chosen;
      return true;
    }
    *why = "the game's data folder " + chosen + " (from " + chosen_by +
           ") is missing or incomplete: " + missing;
    return false;
  }
  struct Place {
    std::string dir, note;
  };
  std::vector<Place> places;
  if (!program.empty()) {
    // An install keeps the program in PREFIX/bin and the data in PREFIX/share.
    places.push_back({program.substr(0, program.rfind('/')) + "/share/glyphfall", ""});
    const std::string marker = program + "/" + build_tree_marker;
    if (auto named = read_regular_file(marker))
      places.push_back({trimmed(*named), "named by " + marker});
  }
  std::string looked;
  for (const Place& p : places) {
    std::string missing = missing_data(p.dir, sprites);
    if (missing.empty()) {
      *dir = p.dir;
      return true;
    }
    if (!looked.empty()) looked += " and ";
    looked += p.dir + " (" + (p.note.empty() ? "" : p.note + "; ") + missing + ")";
  }
  if (places.empty()) looked = "nowhere (the program's own folder is unknown)";
  *why = "the game's data was not found: looked in " + looked +
         "; give its folder with --assets-dir or GLYPHFALL_ASSETS";
  return false;
}
