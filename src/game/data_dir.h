#pragma once
// Where the game's shipped data (sprites, fonts, sounds, texts, the English
// dictionary) is found.

#include <string>

class SpriteSheet;

// The marker a build tree's program keeps beside itself: one line naming the
// source tree's assets folder.
constexpr const char* build_tree_marker = "glyphfall-assets.path";

// What a data folder lacks of what the game cannot start without ("no
// sprites/manifest.json"), or "" when it has everything. The sprite sheet
// read for the check goes to `sprites` when the folder has everything.
std::string missing_data(const std::string& dir, SpriteSheet* sprites = nullptr);

// The data folder: `chosen` when given (--assets-dir or GLYPHFALL_ASSETS),
// else ../share/glyphfall beside `program`, else the build tree's assets
// named by the marker beside `program`. False with one line in `why` naming
// what is missing and everywhere it looked. The folder's sprite sheet, read
// for the check, goes to `sprites` (the game need not read it again).
bool find_data_dir(const std::string& chosen, const std::string& chosen_by,
                   const std::string& program, std::string* dir, std::string* why,
                   SpriteSheet* sprites = nullptr);
