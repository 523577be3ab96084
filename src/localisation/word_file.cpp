#include "localisation/word_file.h"

#include <charconv>
#include <cstdio>

#include "core/game.h"
#include "platform/files/zip_extract.h"
#include "wordplay/dictionary.h"
#include "localisation/open_dictionary.h"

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

namespace {
// The count line as a whole number: digits only, and no more than 64 bits
// hold, checked rather than wrapped.
bool parse_count(std::string_view line, int64_t* count) {
  if (line.empty()) return false;
  for (char c : line)
    if (c < '0' || c > '9') return false;
  auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), *count);
  return ec == std::errc{} && end == line.data() + line.size();
}
}  // namespace

bool WordFile::open_text(std::string text) {
  close();
  text_ = std::move(text);
  open_ = true;
  int64_t count = 0;
  bool number = parse_count(read_line(), &count);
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

void WordLines::keep(std::string_view part) {
  // A word line past twice the longest word (two bytes a letter, and a CR)
  // is refused whatever follows, so it is not kept; the count line is.
  if (counted_ && carry_.size() + part.size() > 2 * longest_playable_word + 1) {
    carry_long_ = true;
    carry_.clear();
    return;
  }
  if (!carry_long_) carry_.append(part);
}

void WordLines::line(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (!counted_) {
    counted_ = true;
    number_ = parse_count(text, &count_);
    return;
  }
  if (text.empty()) return;
  has_word_ = true;
  out_->add_utf8(text);
}

void WordLines::feed(std::string_view piece) {
  // The count line, and a line the last piece ended in, a line at a time.
  while (!piece.empty() && (!counted_ || !carry_.empty() || carry_long_)) {
    const size_t end = piece.find('\n');
    if (end == std::string_view::npos) {
      keep(piece);
      return;
    }
    keep(piece.substr(0, end));
    if (carry_long_)
      has_word_ = true;
    else
      line(carry_);
    carry_.clear();
    carry_long_ = false;
    piece.remove_prefix(end + 1);
  }
  // The whole lines in one go; the one it ends in is kept for the next.
  const size_t last = piece.rfind('\n');
  if (last == std::string_view::npos) {
    keep(piece);
    return;
  }
  if (out_->add_lines(piece.substr(0, last + 1)) > 0) has_word_ = true;
  keep(piece.substr(last + 1));
}

bool WordLines::finish() {
  if (carry_long_)
    has_word_ = true;
  else if (!carry_.empty())
    line(carry_);
  carry_.clear();
  carry_long_ = false;
  return number_ && has_word_;
}

WordFileOpen word_file_open_result(ZipRead read) {
  switch (read) {
    case ZipRead::ok:
      return WordFileOpen::ok;
    case ZipRead::broken:
      return WordFileOpen::broken;
    case ZipRead::unreadable:
      break;
  }
  return WordFileOpen::unreadable;
}

WordFileOpen open_word_file(Game& g, const std::string& code, WordFile* out, std::string* why) {
  std::string archive = dictionary_archive_path(g, code);
  if (archive.empty()) return WordFileOpen::missing;
  std::string text;
  if (WordFileOpen r =
          word_file_open_result(read_zip_entry(archive, dictionary_text_name(code), &text, why));
      r != WordFileOpen::ok)
    return r;
  if (!out->open_text(std::move(text))) {
    *why = archive + ": holds no word list";
    return WordFileOpen::broken;
  }
  return WordFileOpen::ok;
}

void remove_dictionary_files(Game& g, const std::string& code) {
  g.plat.files.remove(dictionary_text_name(code));
  g.plat.files.remove(dictionary_archive_name(code));
}
