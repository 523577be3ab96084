#include "core/scenes.h"

#include "core/game.h"
#include "core/start_scene.h"

void register_scenes(Game& game) {
  game.rt.register_scene("room_start",
                         [](Runtime& rt) { rt.create<obj_start_title>(540, 960); });
}

std::string first_scene_name() { return "room_start"; }
