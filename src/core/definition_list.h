#pragma once
// The definitions of one language's words, as one text held whole: a line
// a word, "WORD TAB SENSE [TAB SENSE ...]" or "WORD TAB =BASE" for a form
// that shares the senses of another word, sorted by character code. The
// game keeps one as the global `definitions`; wordplay/ fills it the first
// time a definition is asked for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DefinitionList {
 public:
  // The first line a definitions text must hold.
  static constexpr std::string_view header = "glyphfall definitions 1";

  // Takes a whole text; false (and nothing held) when it is not one: a
  // wrong first line, a line without senses, or lines out of order.
  bool take(std::string text);
  void clear();
  bool empty() const { return starts_.empty(); }
  // The senses of a word (UTF-8 capitals), following one =BASE; empty when
  // the list does not hold it.
  std::vector<std::string> senses(std::string_view word) const;

 private:
  std::string_view line_word(size_t i) const;
  std::string_view line_rest(size_t i) const;
  std::string text_;
  std::vector<uint32_t> starts_;  // where each word's line begins
};

// The state of the global list: not read yet, read, or not to be had this
// run (no archive for the language, or a damaged one).
enum class DefinitionsState { not_read, read, unavailable };
