#pragma once
#include <string>

class Game;

// Makes every scene known to the runtime.
void register_scenes(Game& game);
// The scene a run starts in.
std::string first_scene_name();
