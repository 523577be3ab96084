#pragma once
// When each tutorial is due: the level-start schedule, the screens and
// events that ask for one, and the help button's replay.

#include <vector>

#include "core/play_events.h"
#include "core/tutorial_requests.h"

class Game;

// The tutorials by number (the seen flags g.tutorial[n]).
constexpr int tutorial_basic = 0;
constexpr int tutorial_mission = 1;
constexpr int tutorial_time = 2;
constexpr int tutorial_booster_moves = 3;
constexpr int tutorial_power = 4;
constexpr int tutorial_booster_time = 5;
constexpr int tutorial_booster_letter = 6;
constexpr int tutorial_snakes = 7;
constexpr int tutorial_snake_powers = 8;
constexpr int tutorial_glass = 9;
constexpr int tutorial_key_lock = 10;
constexpr int tutorial_unlock_levels = 11;
constexpr int tutorial_all_or_nothing = 14;
constexpr int tutorial_bingo = 15;
constexpr int tutorial_mystery_box = 16;
constexpr int tutorial_first_ticket = 17;
constexpr int tutorial_skulls = 19;
constexpr int tutorial_free_mode = 20;

// Opens the tutorial due for this trigger, if any (wired as
// GameFlow::tutorial_due; see ask_for_tutorial in core/tutorial_requests.h).
bool check_tutorial(Game& game, int trigger_kind, int index);
// A mystery box found in play, as a listener: its message, the first time.
void explain_mystery_box(Game& game, const MysteryBoxFound& found);
// The tutorials the start of a level asks for, in increasing number.
std::vector<int> get_tutorial_level(int level);
// Marks a level's tutorials as unseen, so the help button shows them again
// (never the ones that hand out powers).
void reset_tutorial_level(Game& game, int level);
// The help button's replay: the level's tutorials marked unseen, then the
// first of them opened (wired as GameFlow::replay_level_tutorials).
void replay_tutorials_of_level(Game& game, int level);
// Opens tutorial `number` (a scene or a message); nothing while a dialog
// is open, nor for a number without a tutorial.
void trigger_tutorial(Game& game, int number);
