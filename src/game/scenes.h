#pragma once
#include <string>

class Game;

// Makes every scene known to the runtime, and the persistent controller.
void register_scenes(Game& game);
// The screen the back button returns to from a scene ("" for none).
std::string back_destination(const std::string& scene);
