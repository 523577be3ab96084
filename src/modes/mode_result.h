#pragma once
// The panel a mode's play ends in, instead of the numbered levels' medal
// dialogs: the daily board's result, the bonus level's prize boxes. Wired in
// game/compose.cpp as GameFlow::show_mode_result.

class Game;

// For the level type in play; nothing for a numbered level.
void show_mode_result(Game& g);
