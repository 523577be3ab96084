#include "wordplay/open_dictionary.h"

#include <cstdio>
#include <cstdlib>

#include "core/game.h"
#include "localisation/texts.h"
#include "platform/files/zip_extract.h"

namespace {
std::string archive_name(const std::string& code) { return "words-" + code + ".zip"; }
std::string text_name(const std::string& code) { return "words-" + code + ".txt"; }

// Extracts and reads the word file; false when it cannot be had.
bool read_words(Game& g, const std::string& code) {
  std::string archive = dictionary_archive_path(g, code);
  if (archive.empty()) return false;
  std::string error;
  if (!extract_zip_entry(archive, text_name(code), g.plat.files, &error)) {
    std::fprintf(stderr, "glyphfall: dictionary: %s\n", error.c_str());
    return false;
  }
  auto text = g.plat.files.read(text_name(code));
  g.plat.files.remove(text_name(code));
  if (!text) return false;

  Dictionary& d = g.dictionary;
  d.clear();
  const std::string& t = *text;
  size_t pos = t.find('\n');
  // Line 1 is the word count; it only sizes the list.
  long count = std::strtol(t.substr(0, pos).c_str(), nullptr, 10);
  if (count > 0 && static_cast<size_t>(count) < t.size()) d.reserve(count, t.size() - pos);
  while (pos != std::string::npos && pos + 1 < t.size()) {
    size_t start = pos + 1;
    pos = t.find('\n', start);
    size_t end = pos == std::string::npos ? t.size() : pos;
    if (end > start && t[end - 1] == '\r') --end;
    if (end > start) d.append_utf8(std::string_view(t).substr(start, end - start));
  }
  // A word file without words is as broken as a missing one.
  return !d.empty();
}

void fall_back_to_english(Game& g) {
  g.language = 0;
  update_language(g, "en-GB");
}
}  // namespace

std::string language_code(int language) { return language == 1 ? "no-NB" : "en-GB"; }

std::string dictionary_archive_path(const Game& g, const std::string& code) {
  if (g.plat.files.exists(archive_name(code))) return g.plat.files.path(archive_name(code));
  std::string shipped = g.plat.asset("dict/" + archive_name(code));
  if (file_exists(shipped)) return shipped;
  return {};
}

void open_dictionary(Game& g, const std::string& requested) {
  trace_call(g, "open_dictionary");
  std::string code = requested;
  if (dictionary_archive_path(g, code).empty()) {
    fall_back_to_english(g);
    code = "en-GB";
  }
  if (read_words(g, code)) return;
  if (code != "en-GB") {
    // A broken or partial download: remove it so that it is offered again.
    g.plat.files.remove(text_name(code));
    g.plat.files.remove(archive_name(code));
    fall_back_to_english(g);
    if (read_words(g, "en-GB")) return;
  }
  g.dictionary.clear();
  std::fprintf(stderr, "glyphfall: no dictionary could be read; no word will be accepted\n");
}
