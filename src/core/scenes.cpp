#include "core/scenes.h"

#include "core/ctrl_menu.h"
#include "core/game.h"
#include "core/global_controller.h"
#include "levels/ctrl_level.h"
#include "levels/level_select.h"
#include "menus/screens.h"

void register_scenes(Game& game) {
  Runtime& rt = game.rt;
  // The main menu keeps its instances while the player is elsewhere.
  rt.register_scene(
      "room_menu", [](Runtime& r) { r.create<ctrl_menu>(540, 960); }, true);
  rt.register_scene("room_level", build_room_level);
  rt.register_scene("room_select", build_room_select);
  register_menu_screens(game);
  // The persistent controller is made once, before the first scene starts.
  rt.create<global_controller>(0, 0);
}

std::string first_scene_name() { return "room_menu"; }
