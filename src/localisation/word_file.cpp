#include "localisation/word_file.h"

#include <cstdio>

#include "core/game.h"
#include "platform/files/zip_extract.h"
#include "wordplay/open_dictionary.h"

std::string dictionary_archive_name(const std::string& code) { return "words-" + code + ".zip"; }
std::string dictionary_text_name(const std::string& code) { return "words-" + code + ".txt"; }

std::string_view WordFile::read_line() {
  if (at_end()) return {};
  size_t end = text_.find('\n', pos_);
  if (end == std::string::npos) end = text_.size();
  std::string_view line = std::string_view(text_).substr(pos_, end - pos_);
  pos_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

void WordFile::close() {
  text_.clear();
  text_.shrink_to_fit();
  pos_ = 0;
  count_ = 0;
  open_ = false;
}

bool WordFile::open_text(std::string text) {
  close();
  text_ = std::move(text);
  open_ = true;
  std::string_view first = read_line();
  bool number = !first.empty() && first.size() <= 12;
  int64_t count = 0;
  for (char c : first) {
    if (c < '0' || c > '9') number = false;
    count = count * 10 + (c - '0');
  }
  size_t words_start = pos_;
  bool has_word = false;
  while (!at_end() && !has_word) has_word = !read_line().empty();
  if (!number || !has_word) {
    close();
    return false;
  }
  pos_ = words_start;
  count_ = count;
  return true;
}

bool open_word_file(Game& g, const std::string& code, WordFile* out) {
  std::string archive = dictionary_archive_path(g, code);
  if (archive.empty()) return false;
  std::string text_name = dictionary_text_name(code);
  std::string error;
  if (!extract_zip_entry(archive, text_name, g.plat.files, &error)) {
    std::fprintf(stderr, "glyphfall: dictionary: %s\n", error.c_str());
    g.plat.files.remove(text_name);
    return false;
  }
  auto text = g.plat.files.read(text_name);
  if (!text || !out->open_text(std::move(*text))) {
    std::fprintf(stderr, "glyphfall: dictionary: %s holds no word list\n", archive.c_str());
    g.plat.files.remove(text_name);
    return false;
  }
  return true;
}

void remove_dictionary_files(Game& g, const std::string& code) {
  g.plat.files.remove(dictionary_text_name(code));
  g.plat.files.remove(dictionary_archive_name(code));
}
