#pragma once
class Game;

// Creates the sixteen achievement records.
void init_achievements(Game& game);
void update_achievements_stats(Game& game);
void update_achievements_word(Game& game);
void update_achievements_other(Game& game);
void update_achievements_level(Game& game);
