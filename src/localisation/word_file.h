#pragma once
// A language's extracted word file, opened for reading line by line: the
// count line first, then one word a line.

#include <cstdint>
#include <string>
#include <string_view>

class Game;

std::string dictionary_archive_name(const std::string& code);  // "words-" + code + ".zip"
std::string dictionary_text_name(const std::string& code);     // "words-" + code + ".txt"

class WordFile {
 public:
  bool is_open() const { return open_; }
  bool at_end() const { return !open_ || pos_ >= text_.size(); }
  // The next line without its ending; "" at the end.
  std::string_view read_line();
  void close();
  // Takes the whole text; false (and left closed) unless it reads as a word
  // list: a whole number on the first line and at least one word after it.
  bool open_text(std::string text);
  int64_t count() const { return count_; }
  size_t size_bytes() const { return text_.size(); }

 private:
  std::string text_;
  size_t pos_ = 0;
  int64_t count_ = 0;
  bool open_ = false;
};

// Extracts the language's archive and opens its word file, positioned on the
// line after the count. False when the archive is missing, damaged or holds
// no word list; the extracted file is then removed.
bool open_word_file(Game& game, const std::string& code, WordFile* out);
// Deletes the extracted word file and the archive from the file area, so
// that the language is offered for download again.
void remove_dictionary_files(Game& game, const std::string& code);
