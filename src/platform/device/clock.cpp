/*
 * Date arithmetic goes through std::chrono's day count, so month lengths and leap years need no
 * code here. days_between, day_span and add_seconds all start from to_days, which expects a real
 * date; parse_datetime checks its own with valid_date. No time zone is applied to a DateTime:
 * SystemClock::now fills one with local time.
 */
#include "platform/device/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
using namespace std::chrono;

sys_days to_days(const DateTime& t) {
  return sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} /
                  day{static_cast<unsigned>(t.day)}};
}
}  // namespace

bool valid_date(int y, int m, int d) {
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  return year_month_day{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}
      .ok();
}

int64_t days_between(const DateTime& a, const DateTime& b) {
  return (to_days(b) - to_days(a)).count();
}

// The seconds part may be negative: 18:00 to 06:00 the next day is 1 + (21600 - 64800) / 86400 =
// 0.5.
double day_span(const DateTime& a, const DateTime& b) {
  auto second_of_day = [](const DateTime& t) { return t.hour * 3600 + t.minute * 60 + t.second; };
  return static_cast<double>(days_between(a, b)) + (second_of_day(b) - second_of_day(a)) / 86400.0;
}

DateTime add_seconds(const DateTime& t, int64_t s) {
  auto tp = to_days(t) + hours{t.hour} + minutes{t.minute} + seconds{t.second} + seconds{s};
  // floor, not truncation, keeps the time of day from going negative: 00:00:10 less 20 s becomes
  // 23:59:50 the day before.
  auto dp = floor<days>(tp);
  year_month_day ymd{dp};
  hh_mm_ss hms{tp - dp};
  return DateTime{static_cast<int>(ymd.year()),
                  static_cast<int>(unsigned(ymd.month())),
                  static_cast<int>(unsigned(ymd.day())),
                  static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count())};
}

bool parse_datetime(const std::string& text, DateTime* out) {
  DateTime t;
  char tail = 0;
  if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month,
                                       &t.day, &t.hour, &t.minute, &t.second, &tail) != 6)
    return false;
  // sscanf skips blanks before a number, so a short field could still add up to 19 characters;
  // fixed separator places rule that out.
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return false;
  if (!valid_date(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 59 ||
      t.hour < 0 || t.minute < 0 || t.second < 0)
    return false;
  *out = t;
  return true;
}

std::string format_datetime(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

DateTime SystemClock::now() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

int64_t SystemClock::millis() const {
  // Counted from an arbitrary start, so only differences mean anything; setting the system's clock
  // does not move it.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
