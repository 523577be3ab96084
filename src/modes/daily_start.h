#pragma once
// Starting a daily board: today's once, counted, while the day is open (and
// as practice after that), and any other day of the last 30 as practice.

#include "core/play_events.h"

class Game;

// Whether a day's board may be played now: today or one of the 29 before.
bool daily_day_offered(const Game& g, int day);
// Today's board: the level dialog while it still counts, else the offer to
// play it again as practice.
void offer_todays_daily(Game& g);
// The daily board's rules, as a listener of a level's start: the day's seed
// and best word, a fixed number of words and the fixed medal targets.
void set_up_daily_board(Game& g, const LevelStarted& started);
// A board of the days offered, or today's by today's rule; nothing for a day
// not offered. Started as practice: recorded as such, never counted.
void start_daily_day(Game& g, int day);
