/*
 * Checks how words are compared, looked up and stored when a letter is one byte holding its code.
 * The comparison sets the order that the binary search walks, and the builder turns UTF-8 into
 * those bytes and refuses what does not fit in one.
 */
#include "wordplay/dictionary.h"

#include <gtest/gtest.h>

namespace {
Dictionary make(std::initializer_list<const char*> words) {
  DictionaryBuilder b;
  for (const char* w : words) b.add_utf8(w);
  return b.finish();
}
}  // namespace

TEST(GameStrcmp, GivesTheCodeDifferenceOrTheLengthSign) {
  struct Case {
    const char *a, *b;
    int want;
  };
  // The first differing letter decides and gives the plain code difference, so Ø against Å is 216
  // - 197 = 19. When one word begins the other, only the sign of the length difference counts.
  for (Case c :
       {Case{"ABC", "ABD", -1}, Case{"ABD", "ABC", 1}, Case{"AB", "ABC", -1}, Case{"ABC", "AB", 1},
        Case{"ABC", "ABC", 0}, Case{"Å", "Æ", -1}, Case{"Ø", "Å", 216 - 197},
        Case{"Z", "Å", 90 - 197}, Case{"", "A", -1}, Case{"AZ", "B", -1}}) {
    EXPECT_EQ(game_strcmp_utf8(c.a, c.b), c.want) << c.a << " vs " << c.b;
    std::string a, b;
    ASSERT_TRUE(utf8_to_bytes(c.a, &a) && utf8_to_bytes(c.b, &b));
    EXPECT_EQ(game_strcmp(a, b), c.want) << c.a << " vs " << c.b << " (bytes)";
  }
}

TEST(SearchStringsBinary, AnswersAtTheEdgesAndBeyond) {
  // The words stand in code order, with Å 197, Æ 198 and Ø 216 after Z, so AA and ØL are the two
  // ends.
  Dictionary d = make({"AA", "ABBEY", "CAT", "DOG", "ZOO", "ÅR", "ÆRE", "ØL"});
  struct Case {
    const char* word;
    int want;
  };
  // A falls before the first word and ØLA after the last, which drives the search off either end.
  // Case and spaces are not smoothed over.
  for (Case c : {Case{"AA", 1}, Case{"ØL", 1}, Case{"A", 0}, Case{"ØLA", 0}, Case{"CAT", 1},
                 Case{"CA", 0}, Case{"CATS", 0}, Case{"ÆRE", 1}, Case{"cat", 0}, Case{" CAT", 0},
                 Case{"", 0}, Case{"Ω", 0}}) {
    EXPECT_EQ(search_strings_binary(d, c.word), c.want) << c.word;
  }
}

TEST(SearchStringsBinary, TinyDictionaries) {
  Dictionary one = make({"WORD"});
  EXPECT_EQ(search_strings_binary(one, "WORD"), 1);
  EXPECT_EQ(search_strings_binary(one, "WORE"), 0);
  EXPECT_EQ(search_strings_binary(one, "A"), 0);
  Dictionary none;
  EXPECT_EQ(search_strings_binary(none, "WORD"), 0);
  EXPECT_EQ(search_strings_binary(none, ""), 0);
}

TEST(Dictionary, KeepsNorwegianLettersAsTheirCodes) {
  DictionaryBuilder b;
  EXPECT_TRUE(b.add_utf8("ÆØÅ"));
  EXPECT_FALSE(b.add_utf8("ΩMEGA")) << "no tile spells a letter above code 255";
  Dictionary d = b.finish();
  ASSERT_EQ(d.size(), 1u);
  // Three letters take three bytes here, though they take six in UTF-8; word() turns them back.
  EXPECT_EQ(d.raw(0), std::string("\xC6\xD8\xC5"));
  EXPECT_EQ(d.word(0), "ÆØÅ");
}
