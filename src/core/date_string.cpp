/*
 * Turns dates into eight-digit text and back, dropping the time of day; reading cuts the text into
 * year, month and day and gives one fixed date when a check fails.
 */
#include "core/date_string.h"

#include <cstdio>

namespace {
constexpr DateTime fallback_date{2000, 1, 1, 0, 0, 0};

// The whole number of the digits text[from, from + n), or -1 if one is not
// a digit.
int digits(const std::string& text, size_t from, size_t n) {
  int v = 0;
  for (size_t i = from; i < from + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}
}  // namespace

std::string datetime_to_string(const DateTime& date) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", date.year, date.month, date.day);
  return buf;
}

DateTime string_to_datetime(const std::string& text) {
  // digits does not check the length itself, so this test must come before it reads up to index 7.
  if (text.size() < 8) return fallback_date;
  int year = digits(text, 0, 4), month = digits(text, 4, 2), day = digits(text, 6, 2);
  if (year < 0 || month < 0 || day < 0) return fallback_date;
  if (year < 1970 || month > 12 || day > 31) return fallback_date;
  if (!valid_date(year, month, day)) return fallback_date;
  return DateTime{year, month, day, 0, 0, 0};
}
