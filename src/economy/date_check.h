#pragma once
// The daily date check: after a level the persistent controller takes
// today's date from the web time page of Oslo, or from the device when the
// build names no time host or the page cannot be had; a new day continues or
// restarts the streak (`days_in_a_row`, 1-7) and gives that day's bonus. A
// date before the one last counted changes nothing.

#include <cstdint>
#include <string>

class Game;

// The host of the time page: GLYPHFALL_TIME_HOST in the environment when
// set (empty: none), else the build's setting (none by default); no
// trailing "/".
std::string time_host();
std::string time_page_url();

// Counts the device's date at once when there is no time host; else starts
// the page's request and keeps its number in the controller's `get`.
void run_date_check(Game& game);
// The controller's web results: the answer to `get`, every other ignored.
void date_check_result(Game& game, int64_t request, const std::string& kind, int status,
                       const std::string& body);

// The date the page's text holds: the 8 digits 58 characters after the
// start of the marker. False (and *why says how) when the page holds none.
bool find_page_date(const std::string& page, const std::string& marker, std::string* date,
                    std::string* why);
