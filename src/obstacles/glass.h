#pragma once
class Game;

// Breaks the glass pane under a removed tile, if any.
void break_glass_at(Game& g, double x, double y);

// Lays a glass pattern (and its keys and locks) on the board.
void create_glass(Game& g, int pattern);
