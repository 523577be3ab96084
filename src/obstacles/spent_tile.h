#pragma once
// What lies under a tile of an accepted word as it leaves the board.

#include "core/play_events.h"

// The glass pane under it breaks, then the snake segment under it is hit.
void clear_under_spent_tile(Game& g, const TileSpent& spent);
