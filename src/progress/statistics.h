#pragma once
#include "core/play_events.h"

class Game;

// Recomputes the medal counts, trophy points and no-power count from the
// per-level records.
void update_statistics(Game& game);
// update_statistics as a listener of a level's end, and of a level kept as
// played without powers.
void count_level_statistics(Game& game, const LevelEnded& ended);
void count_level_statistics(Game& game, const LevelPlayedWithoutPowers& level);
