/*
 * Turns dates into whole day numbers and back through first_day, which is day 0, and prints a day
 * as text.
 */
#include "modes/daily_day.h"

#include <cstdio>

#include "core/game.h"

namespace {
constexpr DateTime first_day{1970, 1, 1};
}

int day_number(const DateTime& date) {
  // The time is left out, so 00:05 and 23:55 on one date give the same number.
  return static_cast<int>(days_between(first_day, {date.year, date.month, date.day}));
}

DateTime date_of_day(int day) { return add_seconds(first_day, int64_t{day} * 86400); }

std::string day_text(int day) {
  DateTime d = date_of_day(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

int today_day(const Game& g) { return day_number(g.plat.clock->now()); }
