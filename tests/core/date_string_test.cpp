// Date strings of the save: eight digits out, and the fallback date for
// everything the game cannot use on the way in.

#include "core/date_string.h"

#include <gtest/gtest.h>

namespace {

TEST(DateString, EightDigitsWithLeadingZeros) {
  struct Case {
    DateTime date;
    const char* want;
  };
  for (Case c : {Case{{987, 3, 5}, "09870305"}, Case{{2000, 2, 29}, "20000229"},
                 Case{{2026, 12, 31, 23, 59, 59}, "20261231"}, Case{{7, 1, 9}, "00070109"}})
    EXPECT_EQ(datetime_to_string(c.date), c.want);
}

TEST(DateString, ReadBackOrTheFirstOfJanuary2000) {
  const DateTime fallback{2000, 1, 1, 0, 0, 0};
  struct Case {
    const char* text;
    DateTime want;
  };
  for (Case c : {
           Case{"20000229", {2000, 2, 29}},  // a leap day
           Case{"19700101", {1970, 1, 1}},   // the first year allowed
           Case{"20261231", {2026, 12, 31}},
           Case{"20260305123000", {2026, 3, 5}},  // only eight characters count
           Case{"19691231", fallback},            // year before 1970
           Case{"09870305", fallback},
           Case{"20261301", fallback},  // month 13
           Case{"20260132", fallback},  // day 32
           Case{"2026", fallback},      // four characters
           Case{"2026030", fallback},   // seven
           Case{"", fallback},
           // Our choice for dates that pass the bounds but do not exist, and
           // for text that is not digits:
           Case{"20260001", fallback},  // month 0
           Case{"20260100", fallback},  // day 0
           Case{"20260431", fallback},  // 31 April
           Case{"20230229", fallback},  // 29 February of a common year
           Case{"2026O305", fallback},  // letter O
           Case{"+2026030", fallback},
           Case{"2026-3-5", fallback},
           Case{"ÆØÅÆØÅ", fallback},
       })
    EXPECT_EQ(format_datetime(string_to_datetime(c.text)), format_datetime(c.want)) << c.text;
}

TEST(DateString, EveryDayOfALeapYearRoundTrips) {
  for (DateTime d{2028, 1, 1}; d.year == 2028; d = add_seconds(d, 86400))
    EXPECT_EQ(string_to_datetime(datetime_to_string(d)), d) << format_datetime(d);
}

}  // namespace
