#pragma once
// The save's date strings: eight digits, YYYYMMDD.

#include <string>

#include "platform/device/clock.h"

// The year with leading zeros to four digits, then month and day to two.
std::string datetime_to_string(const DateTime& date);
// The date at 00:00:00. Text shorter than eight characters, a year before
// 1970, a month above 12 or a day above 31 give 1 January 2000. So do eight
// characters that are not all digits and dates that pass those bounds but do
// not exist (month 0, day 0, 31 April, 29 February of a common year): the
// load must never fail, and 1 January 2000 is already the answer for every
// other date the game cannot use. Characters after the eighth are ignored.
DateTime string_to_datetime(const std::string& text);
