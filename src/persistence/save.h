#pragma once
class Game;

// The save file in the game's file area.
constexpr const char* save_file_name = "save.dat";

// Loads "save.dat" into the game-wide variables (on a first run, picks the
// language from the device), then saves. A save.dat that cannot be read is
// kept aside under a new name, never overwritten, and the game starts from
// the defaults.
void secure_load(Game& game);
// Writes the whole save map to "save.dat", replacing the old file atomically;
// while a SaveBatch (core/save_progress.h) is open, when the last one ends.
// Wired as GameFlow::save: the parts below persistence/ call save_progress.
void secure_save(Game& game);
// Each frame: tells the player when the saved files stop being kept for the
// next run, and when they are kept again (in the browser, its storage full
// at a write-back), as a save that fails and one that works again are told;
// and once, that this run plays without saving when it could not read all
// that was kept.
void watch_kept_files(Game& game);
