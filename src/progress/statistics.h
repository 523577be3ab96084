#pragma once
class Game;

// Recomputes the medal counts, trophy points and no-power count from the
// per-level records.
void update_statistics(Game& game);
