#pragma once
// The daily puzzle's days: whole days since 1 January 1970 of the device's
// local date, so a day turns at the player's own midnight.

#include <string>

#include "platform/device/clock.h"

class Game;

int day_number(const DateTime& date);
DateTime date_of_day(int day);
// "2026-12-25".
std::string day_text(int day);
// Today by the game's clock.
int today_day(const Game& g);
