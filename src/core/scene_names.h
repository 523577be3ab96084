#pragma once
// The names of the game's scenes, as the runtime knows them: room::menu is
// "room_menu". The state dump shows them, so they stay as they are. A new
// scene is one row here.

// clang-format off
#define GLYPHFALL_SCENES(SCENE) \
  SCENE(menu)                   \
  SCENE(mode)                   \
  SCENE(select)                 \
  SCENE(level)                  \
  SCENE(junior)                 \
  SCENE(settings)               \
  SCENE(language)               \
  SCENE(shop)                   \
  SCENE(rewards)                \
  SCENE(collection)             \
  SCENE(achievements)           \
  SCENE(statistics)             \
  SCENE(advertisement)
// clang-format on

namespace room {
#define GLYPHFALL_SCENE_NAME(name) inline constexpr const char name[] = "room_" #name;
GLYPHFALL_SCENES(GLYPHFALL_SCENE_NAME)
#undef GLYPHFALL_SCENE_NAME
}  // namespace room
