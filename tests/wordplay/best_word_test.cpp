// The best word a board holds: hand-made boards on small lists, and the
// indexed search against a plain reading of the whole list on random boards.

#include "wordplay/best_word.h"

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/word_finder.h"
#include "platform/gfx/utf8.h"
#include "wordplay/letters.h"

namespace {
// Checks the word, points and colour that find_best_word returns, first on fixed boards over small
// lists, then on seeded random boards over the game's own lists, where best_word_by_scan supplies
// the expected answer. Lists come from make and boards from tiles, which pairs each letter with a
// colour digit. The last test covers letter_signature, a bit mask that can rule a word out but
// cannot prove it fits, and then shows the search still refuses words the board cannot spell.
Dictionary make(std::initializer_list<const char*> words) {
  DictionaryBuilder b;
  for (const char* w : words) b.add_utf8(w);
  return b.finish();
}

// Letters with a colour each, from "letters" and "colours" ("01234" digits).
std::vector<BoardLetter> tiles(const std::string& letters, const std::string& colours) {
  std::vector<BoardLetter> out;
  // Decoding to code points first keeps the two strings in step: Å is two bytes in UTF-8 but must
  // take one colour digit.
  std::u32string cps = utf8_decode(letters);
  // Letters past the end of colours get colour 0.
  for (size_t i = 0; i < cps.size(); ++i)
    out.push_back({utf8_encode(cps[i]), i < colours.size() ? colours[i] - '0' : 0});
  return out;
}

// Expected points are 100 a letter, doubled when the whole word can be laid in one colour and the
// bonus is on. The colour is -1 for a word without the bonus and for no word at all.
struct Case {
  const char* name;
  const char* letters;
  const char* colours;
  bool colour_bonus;
  const char* want;
  int points;
  int colour;
};

TEST(BestWord, HandMadeBoards) {
  const Dictionary english =
      make({"ACE", "ACT", "BAT", "CAT", "TAB", "ABET", "BEAT", "BETA", "TACT", "ABATE", "ZZZZZZ"});
  const Dictionary norwegian =
      make({"BÅT", "BÅTER", "HUS", "SØTE", "TØSE", "ÅRE", "ÆRE", "ØLA", "ØRE"});
  for (Case c : {
           // ABATE needs both As, coloured 1 and 0, so it earns 5 x 100. ABET could be laid wholly
           // in colour 1 for 800, yet loses: length is compared before points.
           Case{"the longest wins over a one-colour shorter word", "ABATEC", "110111", true,
                "ABATE", 500, -1},
           Case{"among equal lengths the first in order", "TABEC", "01234", true, "ABET", 400, -1},
           Case{"a one-colour word scores double", "TABE", "2222", true, "ABET", 800, 2},
           Case{"a tie broken by colour: BAT in one colour beats ACT", "ACTB", "0100", true, "BAT",
                600, 0},
           Case{"no colour bonus where the level gives none", "TABE", "3333", false, "ABET", 400,
                -1},
           Case{"each letter used as often as the board holds it", "TACX", "0000", true, "ACT", 600,
                0},
           Case{"no word of three letters or more", "QXZ", "000", true, "", 0, -1},
           Case{"an empty board", "", "", true, "", 0, -1},
       }) {
    BestWord got = find_best_word(english, tiles(c.letters, c.colours), c.colour_bonus);
    EXPECT_EQ(got.word, c.want) << c.name;
    EXPECT_EQ(got.points, c.points) << c.name;
    EXPECT_EQ(got.colour, c.colour) << c.name;
  }
  // Ties here follow code point order, Å, Æ, Ø, and not the Norwegian alphabet, which ends Æ, Ø,
  // Å.
  for (Case c : {
           Case{"Æ, Ø and Å count as letters", "SØTEBÅTR", "01234012", true, "BÅTER", 500, -1},
           Case{"a colour tie among Ø words", "TØSE", "4444", true, "SØTE", 800, 4},
           Case{"Ø and Æ sort after Å", "ØREÆÅ", "00000", true, "ÅRE", 600, 0},
           Case{"a board of one letter thrice", "ØØØ", "000", true, "", 0, -1},
       }) {
    BestWord got = find_best_word(norwegian, tiles(c.letters, c.colours), c.colour_bonus);
    EXPECT_EQ(got.word, c.want) << c.name;
    EXPECT_EQ(got.points, c.points) << c.name;
    EXPECT_EQ(got.colour, c.colour) << c.name;
  }
  // A player selects at most 14 tiles: a longer word is never the best.
  const Dictionary long_words = make(
      {"ABC", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNO", "BCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQRST"});
  // The bonus is off for the first board because its single colour would double 1400 to 2800. The
  // second board has no A, which rules out every word but the sixteen-letter one.
  for (Case c : {
           Case{"fourteen letters, not fifteen or twenty", "ABCDEFGHIJKLMNOPQRST",
                "00000000000000000000", false, "ABCDEFGHIJKLMN", 1400, -1},
           Case{"only a sixteen-letter word fits", "BCDEFGHIJKLMNOPQ", "0000000000000000", true, "",
                0, -1},
       }) {
    BestWord got = find_best_word(long_words, tiles(c.letters, c.colours), c.colour_bonus);
    EXPECT_EQ(got.word, c.want) << c.name;
    EXPECT_EQ(got.points, c.points) << c.name;
    EXPECT_EQ(got.colour, c.colour) << c.name;
  }
}

// Full and small boards drawn as the game draws tiles, in random colours:
// the search must give exactly what reading every word gives.
TEST(BestWord, EqualsAPlainScanOnTheRealLists) {
  for (int language : {0, 1}) {
    Kit kit(KitOptions{.start = false});
    kit.open_language(language);
    ASSERT_EQ(kit.game().language, language);
    if (language == 1) {
      // The signatures fit in the memory goal: the list under 1.5 times its text.
      const Dictionary& d = kit.game().dictionary;
      size_t text = 0;
      // Each word counts its bytes plus one for a separator.
      for (size_t i = 0; i < d.size(); ++i) text += d.word(i).size() + 1;
      EXPECT_LT(static_cast<double>(d.memory_bytes()), 1.5 * static_cast<double>(text));
    }
    Random random;
    // A fixed seed, set again for each language, gives the same boards on every run, so a board
    // number in a failure message can be reproduced.
    random.seed(17);
    for (int board = 0; board < 12; ++board) {
      // Boards 0, 3, 6 and 9 hold nine letters, the rest a full 49.
      const int n = board % 3 == 0 ? 9 : 49;
      std::vector<BoardLetter> letters;
      // The letter is drawn before the colour, since a braced list is evaluated left to right.
      // Even boards use a smaller colour range, which makes one-colour words likelier.
      for (int i = 0; i < n; ++i)
        letters.push_back({language == 1 ? get_letter_NO(random) : get_letter_EN(random),
                           static_cast<int>(random.irandom_range(0, board % 2 ? 4 : 1))});
      const bool bonus = board != 5;
      BestWord want = best_word_by_scan(kit.game().dictionary, letters, bonus);
      BestWord got = find_best_word(kit.game().dictionary, letters, bonus);
      EXPECT_EQ(got.word, want.word) << "language " << language << " board " << board;
      EXPECT_EQ(got.points, want.points) << "language " << language << " board " << board;
      EXPECT_EQ(got.colour, want.colour) << "language " << language << " board " << board;
    }
  }
}

TEST(LetterSignature, LiesWithinTheLettersThatSpellTheWord) {
  struct Pair {
    const char *word, *letters;
    bool within;
  };
  // Repeats are tracked only so far: STREET fails with one E, while JAZZ passes with one Z and
  // AAAA with three As.
  for (Pair p :
       {Pair{"EERIE", "EEEIRX", true}, Pair{"EERIE", "EIRX", false}, Pair{"ÆØÅ", "ÅØÆ", true},
        Pair{"ØÅ", "ØØ", false}, Pair{"AAAA", "AAA", true}, Pair{"STREET", "TEERTS", true},
        Pair{"STREET", "STRET", false}, Pair{"JAZZ", "JAZ", true}, Pair{"JAZZ", "AZZ", false}}) {
    std::string w, l;
    ASSERT_TRUE(utf8_to_bytes(p.word, &w) && utf8_to_bytes(p.letters, &l));
    // A word is within the letters when its signature sets no bit that theirs lacks.
    EXPECT_EQ((letter_signature(w) & ~letter_signature(l)) == 0, p.within)
        << p.word << " in " << p.letters;
  }
  // Past what the signature counts it cannot tell; the search counts.
  EXPECT_EQ(find_best_word(make({"AAAA"}), tiles("AAAB", "0000"), true).word, "");
  // EERIE needs three Es and the board has two.
  EXPECT_EQ(find_best_word(make({"EERIE"}), tiles("EEIRX", "00000"), true).word, "");
  EXPECT_EQ(find_best_word(make({"QUIZ", "ÆRE"}), tiles("QUIXÅRE", "0000000"), true).word, "");
}
}  // namespace
