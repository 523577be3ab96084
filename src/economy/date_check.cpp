#include "economy/date_check.h"

#include <cstdio>
#include <cstdlib>

#include "core/game.h"
#include "core/global_controller.h"
#include "platform/net/web_download.h"
#include "economy/rewards.h"
#include "core/date_string.h"
#include "core/save_progress.h"

namespace {
// Where the date stands after the start of the marker on the page.
constexpr size_t date_offset = 58;
constexpr size_t date_length = 8;
constexpr int streak_days = 7;
// The save keeps a date as eight digits and reads years before 1970 as
// 2000: a device date outside these years could not be kept as it is.
constexpr int first_year = 1970, last_year = 9999;

// A new day continues the streak, a longer gap restarts it; the same day (or
// a first run's first check, whose stored date carries the time of day)
// gives nothing. A date before the stored one (a clock turned back) changes
// nothing at all, so the next real day still counts as the next day.
void count_day(Game& g, const DateTime& today) {
  if (days_between(g.datetime, today) < 0) {
    std::fprintf(stderr,
                 "glyphfall: date check: %s is before the day last counted, %s; nothing changes\n",
                 datetime_to_string(today).c_str(), datetime_to_string(g.datetime).c_str());
    return;
  }
  // The date, the streak and the day's box are one save: a kill between
  // them would keep the box with the old date and pay the day again.
  SaveBatch batch(g);
  double span = day_span(g.datetime, today);
  if (span == 1) {
    if (++g.days_in_a_row > streak_days) g.days_in_a_row = 1;
    give_daily_bonus(g, g.days_in_a_row);
  } else if (span > 1) {
    g.days_in_a_row = 1;
    give_daily_bonus(g, 1);
  }
  g.datetime = today;
  save_progress(g);
}

// Without a time page the device's own date counts, at midnight as the
// page's does.
void count_device_day(Game& g) {
  DateTime now = g.plat.clock->now();
  if (now.year < first_year || now.year > last_year) {
    std::fprintf(stderr,
                 "glyphfall: date check: the device's year %d cannot be kept; nothing changes\n",
                 now.year);
    return;
  }
  count_day(g, DateTime{now.year, now.month, now.day});
}

void fall_back_to_device(Game& g, const std::string& why) {
  std::fprintf(stderr, "glyphfall: date check: %s; the device's date counts\n", why.c_str());
  count_device_day(g);
}
}  // namespace

std::string time_host() {
  // Set, even to nothing, the environment wins: an empty one names no host.
  const char* env = std::getenv("GLYPHFALL_TIME_HOST");
  std::string host = env ? env : GLYPHFALL_TIME_HOST;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string time_page_url() { return time_host() + "/Oslo"; }

void run_date_check(Game& g) {
  auto* c = g.rt.first<global_controller>();
  if (!c) return;
  // A check still running from the level before is replaced.
  if (c->get != 0) g.plat.web.cancel(c->get);
  c->get = 0;
  if (time_host().empty()) return count_device_day(g);
  c->get = g.plat.web.get(time_page_url(), c->id);
}

bool find_page_date(const std::string& page, const std::string& marker, std::string* date,
                    std::string* why) {
  size_t at = marker.empty() ? std::string::npos : page.find(marker);
  if (at == std::string::npos) {
    *why = "the time page holds no marker";
    return false;
  }
  if (page.size() < at + date_offset + date_length) {
    *why = "the time page ends before its date";
    return false;
  }
  *date = page.substr(at + date_offset, date_length);
  for (char ch : *date)
    if (ch < '0' || ch > '9') {
      *why = "the time page's date \"" + *date + "\" is not eight digits";
      return false;
    }
  return true;
}

void date_check_result(Game& g, int64_t request, const std::string& kind, int status,
                       const std::string& body) {
  auto* c = g.rt.first<global_controller>();
  if (!c || c->get == 0 || request != c->get) return;
  if (kind != page_received && kind != download_failed) return;
  c->get = 0;
  // The web layer has already said why a request failed.
  if (kind == download_failed) return fall_back_to_device(g, "no time page");
  std::string digits, why;
  if (!find_page_date(body, g.tocklestring, &digits, &why)) return fall_back_to_device(g, why);
  DateTime today = string_to_datetime(digits);
  // The conversion's fallback date would read as a long gap, then a restart.
  if (datetime_to_string(today) != digits)
    return fall_back_to_device(g, "the time page's date " + digits + " is no day of the calendar");
  count_day(g, today);
}
