/*
 * Checks the tables that turn a random draw into a tile letter, for English and Norwegian. Fixed
 * draws pin the range edges, a walk over the full range counts the weights, and seeded random
 * draws show that the generators follow those same weights.
 */
#include "wordplay/letters.h"

#include <gtest/gtest.h>

#include <map>

TEST(LetterTables, RangeEdgesGiveTheirLetters) {
  struct Case {
    int draw;
    const char* en;
  };
  // Pairs such as 13 and 14, 701 and 702, or 874 and 875 lie on both sides of an edge, so a range
  // shifted by one fails here.
  for (Case c :
       {Case{0, "Z"}, Case{1, "Q"}, Case{2, "X"}, Case{3, "X"}, Case{13, "K"}, Case{14, "V"},
        Case{701, "O"}, Case{702, "A"}, Case{874, "T"}, Case{875, "E"}, Case{1000, "E"}})
    EXPECT_EQ(letter_for_draw_EN(c.draw), c.en) << c.draw;
  struct CaseNo {
    int draw;
    const char* no;
  };
  for (CaseNo c : {CaseNo{0, "C"}, CaseNo{1, "Æ"}, CaseNo{2, "Æ"}, CaseNo{7, "Ø"}, CaseNo{33, "P"},
                   CaseNo{34, "P"}, CaseNo{35, "U"}, CaseNo{100, "Å"}, CaseNo{119, "Å"},
                   CaseNo{657, "E"}, CaseNo{770, "E"}})
    EXPECT_EQ(letter_for_draw_NO(c.draw), c.no) << c.draw;
}

TEST(LetterTables, WeightsAddUpToEveryDraw) {
  std::map<std::string, int> en, no;
  // Both ends count, giving 1001 English draws and 771 Norwegian ones. E runs from 875 to 1000,
  // which is 126 draws.
  for (int i = 0; i <= 1000; ++i) ++en[letter_for_draw_EN(i)];
  for (int i = 0; i <= 770; ++i) ++no[letter_for_draw_NO(i)];
  EXPECT_EQ(en.size(), 26u);
  EXPECT_EQ(en["E"], 126);
  EXPECT_EQ(en["Z"], 1);
  EXPECT_EQ(en["H"], 61);
  EXPECT_EQ(no.size(), 25u);
  EXPECT_EQ(no["P"], 2);
  EXPECT_EQ(no["E"], 114);
  for (const char* missing : {"Q", "W", "X", "Z"}) EXPECT_EQ(no.count(missing), 0u) << missing;
}

TEST(LetterTables, DrawsFollowTheFrequencies) {
  Random r;
  // The fixed seed makes the counts repeatable.
  r.seed(12345);
  const int n = 200200;  // 200 rounds of 1001 values
  std::map<std::string, int> en;
  for (int i = 0; i < n; ++i) ++en[get_letter_EN(r)];
  // E is 126 in 1001, Z 1 in 1001; allow five standard deviations.
  EXPECT_NEAR(en["E"], 126 * 200, 5 * std::sqrt(126 * 200.0));
  // A count expected to be 200 strays by about its square root, 14, so five deviations allow about
  // 70.
  EXPECT_NEAR(en["Z"], 200, 5 * std::sqrt(200.0));
  std::map<std::string, int> no;
  // This is 100 rounds of 771 values, so E with its weight of 114 is expected 11400 times.
  for (int i = 0; i < 77100; ++i) ++no[get_letter_NO(r)];
  EXPECT_NEAR(no["E"], 11400, 5 * std::sqrt(11400.0));
  for (const char* missing : {"Q", "W", "X", "Z"}) EXPECT_EQ(no.count(missing), 0u) << missing;
}

TEST(LetterTables, TopTenByLanguage) {
  auto en = get_top_10_letters(0);
  auto no = get_top_10_letters(1);
  EXPECT_EQ(en[0] + en[1] + en[2] + en[9], "ETAD");
  EXPECT_EQ(no[0] + no[2] + no[8] + no[9], "EROG");
}
