#pragma once
class Game;

// Loads "save.dat" into the game-wide variables (on a first run, picks the
// language from the device), then saves.
void secure_load(Game& game);
// Writes the whole save map to "save.dat".
void secure_save(Game& game);
