#pragma once
// Asking for a tutorial from a part of the game the tutorials sit above (a
// level starting, level select opening, the help button). The tutorials'
// schedule is wired from game/compose.cpp as GameFlow's tutorial handlers;
// the asker names only what happened.

class Game;

// What asks for a tutorial (the trigger kind) ...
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
bool ask_for_tutorial(Game& game, int trigger_kind, int index);
// The help button: a level's tutorials shown again.
void replay_level_tutorials(Game& game, int level);
