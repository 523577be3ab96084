#pragma once
// Glass over the board of a glass level: laying a pattern with its locks and
// keys, breaking the pane under a used-up tile, and opening locks.

class Game;

// Breaks the glass pane under a removed tile, if any.
void break_glass_at(Game& g, double x, double y);

// Lays a glass pattern (0-12) with its locks, and puts one key of every lock
// colour into the level's key pool; any other number lays nothing.
void create_glass(Game& g, int pattern);

// Starts opening every lock of a colour and returns how many it opens; the
// used key calls it.
int open_locks(Game& g, int colour);

// Whether a lock covers the cell holding (x, y).
bool lock_at(Game& g, double x, double y);
