#include "localisation/update_language.h"

#include <cstdio>
#include <map>

#include "core/advertising.h"
#include "core/game.h"
#include "platform/files/ini_file.h"

namespace {
constexpr const char* english_code = "en-GB";
}  // namespace

void update_language(Game& game, const std::string& code) {
  trace_call(game, "update_language");
  const std::string file = "lang/" + code + ".ini";
  std::map<std::string, std::string> values, english;
  const bool readable = read_ini_section(game.plat.asset(file), code, &values);
  // A text the file lacks is taken from the English file, so that a damaged
  // or older translation shows English rather than key names.
  bool english_read = code == english_code;
  int missing = 0, total = 0, key_names = 0;
  auto text = [&](const char* key) {
    ++total;
    if (auto it = values.find(key); it != values.end()) return it->second;
    ++missing;
    if (!english_read) {
      read_ini_section(game.plat.asset("lang/" + std::string(english_code) + ".ini"), english_code,
                       &english);
      english_read = true;
    }
    if (auto it = english.find(key); it != english.end()) return it->second;
    ++key_names;
    return std::string(default_text(key));
  };
#define TEXT_KEY(name) game.name = text(#name);
#include "core/text_keys.def"
#undef TEXT_KEY
  // The banner was placed before the saved language was known.
  banner_follows_language(game);
  if (missing == 0) return;
  std::fprintf(stderr, "glyphfall: %s %s %d of %d texts (%d shown in English, %d as key names)\n",
               file.c_str(), readable ? "lacks" : "could not be read and so lacks", missing, total,
               missing - key_names, key_names);
}
