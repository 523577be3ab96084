// The browser reads INI files with the game's own reader, the desktop with
// inih: both must find the same values in the same text, or a language file
// reads one way on the page and another in the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/ini_text.h"

namespace {

// Every value found, as "section|name|value", in the order found.
template <typename Reader>
std::vector<std::string> values_in(const std::string& text, Reader reader) {
  std::vector<std::string> found;
  reader(text, [&](std::string_view section, std::string_view name, std::string_view value) {
    found.push_back(std::string(section) + "|" + std::string(name) + "|" + std::string(value));
  });
  return found;
}

struct Case {
  const char* what;
  std::string text;
  std::vector<std::string> values;
};

TEST(IniText, TheGamesOwnReaderFindsWhatInihFinds) {
  const Case cases[] = {
      {"sections and both separators",
       "[a]\nx=1\n[b]\ny : two words \n",
       {"a|x|1", "b|y|two words"}},
      {"space around names and values, CRLF endings", "[a]\r\n  x  =  1 2  \r\n", {"a|x|1 2"}},
      {"lines before any section", "x=1\n[a]\ny=2\n", {"|x|1", "a|y|2"}},
      {"a byte order mark", "\xEF\xBB\xBF[a]\nx=1\n", {"a|x|1"}},
      {"whole-line comments", "[a]\n;x=1\n#y=2\n  ; z=3\n", {}},
      {"inline comments after a space, not without one",
       "[a]\nx=1 ; one\ny=2;two\nz=\t;none\n",
       {"a|x|1", "a|y|2;two", "a|z|"}},
      {"the first separator cuts; the value keeps the others",
       "[a]\nx=y=z\nk:v=w\n",
       {"a|x|y=z", "a|k|v=w"}},
      {"quotes are the caller's", "[a]\nx=\" spaced \"\n", {"a|x|\" spaced \""}},
      {"an indented line gives the value before it anew, comment and all",
       "[a]\nx=1\n  more ; said\n\n  again\ny=2\n",
       {"a|x|1", "a|x|more ; said", "a|x|again", "a|y|2"}},
      {"no value before an indented line, or a section between",
       "  lone\n[a]\n  after\nx=1\n",
       {"a|x|1"}},
      {"lines without a separator are skipped", "[a]\njust words\nx=1\n", {"a|x|1"}},
      {"a section's name is kept as written",
       "[ a b ]\nx=1\n[c] trailing\ny=2\n",
       {" a b |x|1", "c|y|2"}},
      {"a broken section line keeps the section and the name before it",
       "[a]\nx=1\n[b\n  cont\ny=2\n",
       {"a|x|1", "a|x|cont", "a|y|2"}},
      {"a comment before a name's separator skips the line", "[a]\nx ;c=1\ny=2\n", {"a|y|2"}},
      {"a comment in a section line leaves it unread", "[a]\n[b ;c]\nx=1\n", {"a|x|1"}},
      {"an empty name", "[a]\n=1\n", {"a||1"}},
      {"no ending on the last line", "[a]\nx=1", {"a|x|1"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(values_in(c.text, parse_ini_text), c.values) << "inih";
    EXPECT_EQ(values_in(c.text, split_ini_as_inih), c.values) << "the game's own reader";
  }
}

}  // namespace
