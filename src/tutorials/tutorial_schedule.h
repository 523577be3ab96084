#pragma once
// When each tutorial is due: the level-start schedule, the screens and
// events that ask for one, and the help button's replay.

#include <vector>

#include "core/play_events.h"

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

// What asks for a tutorial (check_tutorial's trigger kind) ...
constexpr int trigger_level_start = 0;  // index: the level number
constexpr int trigger_screen = 1;       // index: one of the screens below
constexpr int trigger_mystery_box = 2;
constexpr int trigger_first_ticket = 3;
// ... and the screens that ask with trigger_screen.
constexpr int screen_level_select = 1;
constexpr int screen_shop = 7;
constexpr int screen_collect_all = 8;
constexpr int screen_collection = 10;

// Opens the tutorial due for this trigger, if any. True when one was due,
// even if an open dialog kept it from opening: the caller then leaves out
// what it would have shown instead, and the tutorial comes next time.
bool check_tutorial(Game& game, int trigger_kind, int index);
// A mystery box found in play, as a listener: its message, the first time.
void explain_mystery_box(Game& game, const MysteryBoxFound& found);
// The tutorials the start of a level asks for, in increasing number.
std::vector<int> get_tutorial_level(int level);
// Marks a level's tutorials as unseen, so the help button shows them again
// (never the ones that hand out powers).
void reset_tutorial_level(Game& game, int level);
// Opens tutorial `number` (a scene or a message); nothing while a dialog
// is open, nor for a number without a tutorial.
void trigger_tutorial(Game& game, int number);
