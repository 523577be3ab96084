// Reading a word file in the pieces its archive inflates to: wherever the
// pieces break, the list and the verdict are those of reading it whole.

#include <gtest/gtest.h>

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
