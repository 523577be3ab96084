#pragma once
// A language's word file, read from its archive into memory and handed out
// line by line: the count line first, then one word a line.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/word_list.h"
#include "platform/files/zip_extract.h"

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
  // list: a whole number (digits only, fitting 64 bits) on the first line
  // and at least one word after it.
  bool open_text(std::string text);
  int64_t count() const { return count_; }
  size_t size_bytes() const { return text_.size(); }

 private:
  std::string text_;
  size_t pos_ = 0;
  int64_t count_ = 0;
  bool open_ = false;
};

// Reads a word file handed over in pieces of any size, as it is inflated,
// into a list: the count line first, then one word a line; a blank line
// holds no word, and a line ending may be CR LF.
class WordLines {
 public:
  explicit WordLines(DictionaryBuilder* out) : out_(out) {}
  void feed(std::string_view piece);
  // After the last piece: whether the text was a word list by the test of
  // WordFile::open_text (a whole number on the first line, then at least one
  // word).
  bool finish();
  int64_t count() const { return count_; }

 private:
  void keep(std::string_view part);
  void line(std::string_view text);
  DictionaryBuilder* out_;
  std::string carry_;        // the line that a piece ended in
  bool carry_long_ = false;  // it is longer than any word can be: not kept
  bool counted_ = false, number_ = false, has_word_ = false;
  int64_t count_ = 0;
};

enum class WordFileOpen {
  ok,
  missing,     // no archive of that language
  broken,      // the archive fails its checks or holds no word list
  unreadable,  // the archive could not be read (permissions, I/O, memory)
};

// Reads the word file out of the language's archive, in memory, and opens it
// positioned on the line after the count. Otherwise `why` says, in one line
// naming the archive, what went wrong.
WordFileOpen open_word_file(Game& game, const std::string& code, WordFile* out, std::string* why);
// The answer of opening a language's archive, from what reading it said.
WordFileOpen word_file_open_result(ZipRead read);
// Deletes the archive (and a word file older builds extracted beside it)
// from the file area, so that the language is offered for download again.
void remove_dictionary_files(Game& game, const std::string& code);
