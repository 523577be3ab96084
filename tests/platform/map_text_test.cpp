// The text form of a key-value map: numbers and texts come back as they
// went, and text that is not such a map is refused with a reason.

#include "platform/files/map_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(MapText, NumbersAndTextsComeBackAsTheyWent) {
  KeyValueMap m;
  const double numbers[] = {0,
                            -1,
                            9999999,
                            -3,
                            0.1,
                            123.456,
                            1e-300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            9007199254740992.0,    // 2^53
                            9007199254740994.0,    // past it, still a double
                            -1125899906842624.25,  // 2^50 and a quarter
                            1e20};
  for (size_t i = 0; i < std::size(numbers); ++i) m.set("N" + std::to_string(i), numbers[i]);
  const char* texts[] = {"",          "HARBOUR",   "say \"hi\"",    "back\\slash",
                         "new\nline", "tab\there", "ÆØÅ æøå",       "Øl og brød",
                         "\x01\x1f",  "🎲 dice",    "{\"Cash\": 1}", "20260101"};
  for (size_t i = 0; i < std::size(texts); ++i) m.set("T" + std::to_string(i), texts[i]);
  m.set("Nøkkel \"med\" tegn", "key with quotes and Ø");

  std::string text = map_to_text(m);
  KeyValueMap back;
  std::string error;
  ASSERT_TRUE(map_from_text(text, &back, &error)) << error << "\n" << text;
  EXPECT_EQ(back, m) << text;
  for (size_t i = 0; i < std::size(numbers); ++i)
    EXPECT_EQ(*back.find_number("N" + std::to_string(i)), numbers[i]) << i;
  EXPECT_EQ(*back.find_text("T6"), "ÆØÅ æøå");
  EXPECT_EQ(*back.find_text("T2"), "say \"hi\"");
  // A number stays a number and a text that looks like one stays a text.
  EXPECT_NE(back.find_text("T11"), nullptr);
  EXPECT_EQ(back.find_number("T11"), nullptr);
}

TEST(MapText, WholeNumbersAreWrittenWithoutAFraction) {
  KeyValueMap m;
  m.set("Cash", 1234567);
  m.set("Ach_0", -1);
  m.set("Half", 0.5);
  std::string text = map_to_text(m);
  for (const char* member : {R"("Cash":1234567)", R"("Ach_0":-1)", R"("Half":0.5)"})
    EXPECT_NE(text.find(member), std::string::npos) << text;
  EXPECT_EQ(text.size(), std::string(R"({"Ach_0":-1,"Cash":1234567,"Half":0.5})").size());
}

TEST(MapText, NegativeZeroKeepsItsSign) {
  KeyValueMap m, back;
  m.set("Z", -0.0);
  ASSERT_TRUE(map_from_text(map_to_text(m), &back, nullptr));
  EXPECT_TRUE(std::signbit(*back.find_number("Z")));
}

TEST(MapText, NumbersWithoutAJsonFormAreLeftOut) {
  KeyValueMap m, back;
  m.set("NaN", std::nan(""));
  m.set("Inf", std::numeric_limits<double>::infinity());
  m.set("Cash", 5);
  ASSERT_TRUE(map_from_text(map_to_text(m), &back, nullptr));
  EXPECT_FALSE(back.contains("NaN"));
  EXPECT_FALSE(back.contains("Inf"));
  EXPECT_EQ(*back.find_number("Cash"), 5);
}

TEST(MapText, TextThatIsNotAMapIsRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  for (Case c :
       {Case{"", "not valid JSON"}, Case{"{", "not valid JSON"},
        Case{"{\"Cash\": 1,}", "not valid JSON"}, Case{"not json", "not valid JSON"},
        Case{"{\"Cash\": 1e999}", "not valid JSON"}, Case{"{\"Word\": \"\xff\"}", "not valid JSON"},
        Case{"{\"Cash\": 1} trailing", "not valid JSON"}, Case{"[1, 2]", "not an object"},
        Case{"\"text\"", "not an object"}, Case{"{\"Sound\": true}", "'Sound'"},
        Case{"{\"Items\": [1]}", "'Items'"}, Case{"{\"A\": {\"B\": 1}}", "'A'"},
        Case{"{\"Cash\": null}", "'Cash'"}}) {
    KeyValueMap out;
    out.set("Kept", 1);
    std::string error;
    EXPECT_FALSE(map_from_text(c.text, &out, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(out.size(), 1u) << "a refused text leaves the map as it was";
  }
}

TEST(MapText, DeepNestingIsRefusedWithoutRunningOutOfStack) {
  std::string deep = "{\"A\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  KeyValueMap out;
  std::string error;
  EXPECT_FALSE(map_from_text(deep, &out, &error));
}

}  // namespace
