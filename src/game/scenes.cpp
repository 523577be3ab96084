#include "game/scenes.h"

#include "core/advertising.h"
#include "core/game.h"
#include "core/focus_ring.h"
#include "core/global_controller.h"
#include "economy/collection_screen.h"
#include "economy/rewards_screen.h"
#include "economy/shop.h"
#include "levels/ctrl_level.h"
#include "levels/level_select.h"
#include "localisation/language_screen.h"
#include "menus/ctrl_menu.h"
#include "menus/screens.h"
#include "modes/junior.h"
#include "modes/mode_select.h"
#include "progress/achievements_screen.h"
#include "progress/statistics_screen.h"

void register_scenes(Game& game) {
  Runtime& rt = game.rt;
  // The main menu keeps its instances while the player is elsewhere.
  rt.register_scene(
      first_scene_name, [](Runtime& r) { r.create<ctrl_menu>(540, 960); }, true);
  rt.register_scene("room_level", build_room_level);
  rt.register_scene("room_select", build_room_select);
  rt.register_scene("room_settings", build_room_settings);
  rt.register_scene("room_mode", build_room_mode);
  rt.register_scene("room_junior", build_room_junior);
  rt.register_scene("room_shop", [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_SHOP);
    build_room_shop(r);
  });
  rt.register_scene("room_statistics", [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_STATISTICS);
    build_room_statistics(r);
  });
  rt.register_scene("room_rewards", [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_REWARDS);
    build_room_rewards(r);
  });
  rt.register_scene("room_achievements", [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_ACHIEVEMENTS);
    build_room_achievements(r);
  });
  rt.register_scene("room_language", [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_LANGUAGE);
    build_room_language(r);
  });
  rt.register_scene(collection_scene, [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_COLLECTION);
    build_room_collection(r);
  });
  // The interstitial covers the whole advert scene; the persistent
  // controller decides when it ends.
  rt.register_scene(advert_scene, [](Runtime&) {});
  // The persistent controller is made once, before the first scene starts.
  rt.create<global_controller>(0, 0);
  rt.create<obj_focus_ring>(0, 0);
}

std::string back_destination(const std::string& scene) {
  for (const char* s : {"room_mode", "room_shop", "room_rewards", "room_collection",
                        "room_achievements", "room_statistics", "room_settings"})
    if (scene == s) return "room_menu";
  if (scene == "room_select") return "room_mode";
  if (scene == "room_language") return "room_settings";
  return "";
}
