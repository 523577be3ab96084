#pragma once
#include <string>

class Game;

// Makes every scene known to the runtime, and the persistent controller.
void register_scenes(Game& game);
// The scene a run starts in.
inline constexpr const char* first_scene_name = "room_menu";
// The screen the back button returns to from a scene ("" for none).
std::string back_destination(const std::string& scene);
