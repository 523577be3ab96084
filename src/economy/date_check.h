#pragma once
// The daily date check: after a level the persistent controller fetches
// today's date from the web time page of Oslo; a new day continues or
// restarts the streak (`days_in_a_row`, 1-7) and gives that day's bonus.

#include <cstdint>
#include <string>

class Game;

// The host of the time page: GLYPHFALL_TIME_HOST in the environment when
// set, else the build's setting; no trailing "/".
std::string time_host();
std::string time_page_url();

// Starts the request and keeps its number in the controller's `get`.
void start_time_page_request(Game& game);
// The controller's web results: the answer to `get`, every other ignored.
void date_check_result(Game& game, int64_t request, const std::string& kind, int status,
                       const std::string& body);

// The date the page's text holds: the 8 digits 58 characters after the
// start of the marker. False (and *why says how) when the page holds none.
bool find_page_date(const std::string& page, const std::string& marker, std::string* date,
                    std::string* why);
