// Definitions: the shipped English archive, forms that share a base's
// senses, and archives that are missing, damaged or out of order.

#include "wordplay/definitions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/kit.h"
#include "kit/zip_fixture.h"

namespace {

TEST(Definitions, EnglishWordsAndTheirForms) {
  // The kit is built with start set to false, and the lookups below work straight on its Game.
  Kit kit(KitOptions{.start = false});
  Game& g = kit.game();
  EXPECT_EQ(g.definitions_state, DefinitionsState::not_read) << "read only when asked";
  // This first lookup is what gets the archive read, so the not_read check has to stand before it.
  std::vector<std::string> house = define_word(g, "HOUSE");
  ASSERT_FALSE(house.empty());
  EXPECT_EQ(house[0], "n. a dwelling that serves as living quarters for one or more families");
  EXPECT_EQ(define_word(g, "HOUSES"), house) << "a plural shares its word's senses";
  EXPECT_FALSE(define_word(g, "RAN").empty()) << "an irregular form, through WordNet's exceptions";
  EXPECT_LE(define_word(g, "CAT").size(), 3u);
  EXPECT_TRUE(define_word(g, "QXZ").empty());
  EXPECT_EQ(definition_text(g, "QXZ"), g.TXT_NO_DEFINITION);
  // rfind with position 0 can match only at the very start, so this is a starts-with test. The
  // joined text carries a sense number that a plain sense from define_word, such as house[0], does
  // not have.
  EXPECT_EQ(definition_text(g, "ZYMURGY").rfind("1. n. the branch of chemistry", 0), 0u);
}

TEST(Definitions, ADamagedArchiveLeavesNoneAndLogsOnce) {
  // The empty string only selects the second case: a readable zip whose text lacks the header
  // line.
  for (std::string bytes : {std::string("not a zip at all"), std::string()}) {
    Kit kit(KitOptions{.start = false});
    Game& g = kit.game();
    if (bytes.empty()) {
      // A sound zip whose text is not a definitions list.
      ASSERT_TRUE(write_test_zip(kit.data_dir() + "/definitions-en-GB.zip",
                                 {{"definitions-en-GB.txt", "HOUSE\tn. a home\n"}}));
    } else {
      ASSERT_TRUE(g.plat.files.write("definitions-en-GB.zip", bytes, nullptr));
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(define_word(g, "HOUSE").empty());
    // A second lookup inside the same capture shows that the failure is remembered: two failed
    // lookups must still leave a single line end in the log.
    EXPECT_TRUE(define_word(g, "CAT").empty());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("definitions"), std::string::npos) << log;
    EXPECT_EQ(definition_text(g, "HOUSE"), g.TXT_NO_DEFINITION);
  }
}

TEST(DefinitionList, TakesOnlyASortedListUnderItsHeader) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The refused texts have another number in the header, AC before AB, AB twice, no tab after the
  // word, or no senses. Order goes by letter code, not by the Norwegian alphabet, so Å (197) comes
  // before Æ (198).
  for (Case c : {Case{"glyphfall definitions 1\nAB\tn. x\nAC\t=AB\n", true},
                 Case{"glyphfall definitions 2\nAB\tn. x\n", false},
                 Case{"glyphfall definitions 1\nAC\tn. x\nAB\tn. y\n", false},
                 Case{"glyphfall definitions 1\nAB\tn. x\nAB\tn. y\n", false},
                 Case{"glyphfall definitions 1\nAB n. x\n", false},
                 Case{"glyphfall definitions 1\nAB\t\n", false},
                 Case{"glyphfall definitions 1\nÅR\tn. y\nÆRE\tn. z\n", true}, Case{"", false}}) {
    DefinitionList list;
    EXPECT_EQ(list.take(c.text), c.ok) << c.text;
    // A refused text must leave nothing behind: where AB comes twice the first entry is well
    // formed, yet the list stays empty.
    EXPECT_EQ(list.empty(), !c.ok) << c.text;
  }
  DefinitionList list;
  // A form is followed one step only: A leads to C and gets its two senses, while B leads to A,
  // itself a form, and gets none. The list is still accepted, so such a chain shows only at
  // lookup.
  ASSERT_TRUE(list.take("glyphfall definitions 1\nA\t=C\nB\t=A\nC\tn. c\tv. see c\n"));
  EXPECT_EQ(list.senses("C"), (std::vector<std::string>{"n. c", "v. see c"}));
  EXPECT_EQ(list.senses("A"), list.senses("C"));
  EXPECT_TRUE(list.senses("B").empty()) << "a form points at a word, never at a form";
  EXPECT_TRUE(list.senses("D").empty());
  EXPECT_TRUE(list.senses("").empty());
}

}  // namespace
