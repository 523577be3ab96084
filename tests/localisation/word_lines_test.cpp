// Reading a word file in the pieces its archive inflates to: wherever the
// pieces break, the list and the verdict are those of reading it whole.

#include <gtest/gtest.h>

#include <algorithm>

#include "localisation/word_file.h"
#include "wordplay/dictionary.h"

namespace {

struct Read {
  bool list = false;
  int64_t count = 0;
  std::vector<std::string> words;
};

Read read_in_pieces(const std::string& text, size_t piece) {
  DictionaryBuilder words;
  WordLines lines(&words);
  for (size_t at = 0; at < text.size(); at += piece)
    lines.feed(std::string_view(text).substr(at, piece));
  Read r;
  r.list = lines.finish();
  r.count = lines.count();
  Dictionary d = words.finish();
  for (size_t i = 0; i < d.size(); ++i) r.words.push_back(d.word(i));
  return r;
}

TEST(WordLines, PiecesOfEverySizeReadAsTheWholeText) {
  const std::string thirty(30, 'A');
  struct Case {
    const char* what;
    std::string text;
    bool list;
    std::vector<std::string> words;  // by length, then in file order
  };
  const std::vector<Case> cases = {
      {"plain", "3\nHUS\nÅR\nØL\n", true, {"ÅR", "ØL", "HUS"}},
      {"CR LF and no last line ending", "2\r\nHUS\r\nØL", true, {"ØL", "HUS"}},
      {"blank lines hold no word", "1\n\n\r\nHUS\n\n", true, {"HUS"}},
      {"words past 14 letters are left out but count as words",
       "2\nABCDEFGHIJKLMNO\n" + thirty + "\n",
       true,
       {}},
      {"14 letters, two bytes each", "1\nÆØÅÆØÅÆØÅÆØÅÆØ\n", true, {"ÆØÅÆØÅÆØÅÆØÅÆØ"}},
      {"the same with CR LF", "1\r\nÆØÅÆØÅÆØÅÆØÅÆØ\r\n", true, {"ÆØÅÆØÅÆØÅÆØÅÆØ"}},
      {"a long count line", std::string(40, '0') + "7\nHUS\n", true, {"HUS"}},
      {"invalid UTF-8 spells no word but is one", "4\n\xC3\nA\xC3\n\xC3(\n\x80HUS\n", true, {}},
      {"only the CR before the line ending goes", "2\nA\rB\n\r\r\n", true, {"\r", "A\rB"}},
      {"no number first", "x3\nHUS\n", false, {"HUS"}},
      {"a number and no word", "3\n\n\r\n", false, {}},
      {"nothing", "", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read whole = read_in_pieces(c.text, c.text.size() + 1);
    EXPECT_EQ(whole.list, c.list);
    EXPECT_EQ(whole.words, c.words);
    for (size_t piece = 1; piece <= c.text.size(); ++piece) {
      const Read r = read_in_pieces(c.text, piece);
      EXPECT_EQ(r.list, whole.list) << "pieces of " << piece;
      EXPECT_EQ(r.count, whole.count) << "pieces of " << piece;
      EXPECT_EQ(r.words, whole.words) << "pieces of " << piece;
    }
  }
}

// The words of a text added one line at a time, as the language screen's
// reading does.
Dictionary word_by_word(const std::string& text) {
  DictionaryBuilder words;
  size_t at = text.find('\n') + 1;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) words.add_utf8(line);
    at = end + 1;
  }
  return words.finish();
}

// Whole lines are split and kept in one pass over a piece, 8 bytes at a
// time; lines of every length around those steps and the longest word, every
// kind of byte, and piece ends anywhere give the words and signatures of
// adding the lines one by one.
TEST(WordLines, LinesReadInOneGoAreTheWordsAddedOneByOne) {
  std::vector<std::string> lines = {"HUS",
                                    "ÅR",
                                    "Ø",
                                    "",
                                    "\r",
                                    "\r\r",
                                    "A\tB",
                                    "A\rB\r",
                                    "\xC3",
                                    "A\xC3",
                                    "\xC3(",
                                    "\x80"
                                    "AB",
                                    "\xC1\x81",
                                    "€URO",
                                    "ÆØ\xFF",
                                    "ΩMEGA",
                                    "\xF0\x9F\x98\x80",
                                    "ABC\x7F"};
  for (size_t n = 1; n <= 40; ++n) {
    std::string plain, mixed;
    for (size_t i = 0; i < n; ++i) plain += static_cast<char>('A' + i % 26);
    for (size_t i = 0; mixed.size() < n; ++i) mixed += i % 3 == 0 ? "Æ" : "E";
    lines.push_back(plain);
    lines.push_back(plain + "\r");
    lines.push_back(mixed);
  }
  std::string text = "1\n";
  for (const std::string& line : lines) text += line + "\n";
  text += "LAST";  // no line ending
  const Dictionary want = word_by_word(text);
  ASSERT_GT(want.size(), 40u);
  for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{8}, size_t{9}, size_t{31},
                       size_t{32}, size_t{33}, size_t{100}, text.size()}) {
    SCOPED_TRACE("pieces of " + std::to_string(piece));
    DictionaryBuilder words;
    WordLines reader(&words);
    for (size_t at = 0; at < text.size(); at += piece)
      reader.feed(std::string_view(text).substr(at, piece));
    EXPECT_TRUE(reader.finish());
    const Dictionary got = words.finish();
    ASSERT_EQ(got.size(), want.size());
    ASSERT_EQ(got.longest(), want.longest());
    for (size_t length = 0; length <= want.longest(); ++length) {
      EXPECT_EQ(got.words_of_length(length), want.words_of_length(length)) << "length " << length;
      const auto a = got.signatures_of_length(length), b = want.signatures_of_length(length);
      EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "length " << length;
      // Each word's signature, however it was counted, is its letters'.
      for (size_t k = 0; k < a.size(); ++k)
        EXPECT_EQ(a[k], letter_signature(got.words_of_length(length).substr(k * length, length)))
            << "length " << length << ", word " << k;
    }
  }
}

// The list is built in blocks; many words of one length cross several.
TEST(WordLines, ManyWordsKeepTheirOrderAcrossBlocks) {
  std::string text = "50000\n";
  std::vector<std::string> want;
  for (int i = 0; i < 50000; ++i) {
    std::string w = "W";
    for (int scale = 10000; scale > 0; scale /= 10) w += static_cast<char>('A' + i / scale % 10);
    want.push_back(w);
    text += w + "\n";
  }
  const Read r = read_in_pieces(text, 4096);
  EXPECT_TRUE(r.list);
  EXPECT_EQ(r.words, want);
}

}  // namespace
