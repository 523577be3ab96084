/*
 * Hands the runtime a builder for each scene and says which scene the back button opens from a
 * given one. Some rooms pass their build function as it stands; others wrap it in a lambda that
 * adds a title first. Both parts go by the same room names, so a new scene needs a builder here
 * and, if back should leave it, a case in back_destination.
 */
#include "game/scenes.h"

#include "core/scene_names.h"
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
      room::menu, [](Runtime& r) { r.create<ctrl_menu>(540, 960); }, true);
  rt.register_scene(room::level, build_room_level);
  rt.register_scene(room::select, build_room_select);
  rt.register_scene(room::settings, build_room_settings);
  rt.register_scene(room::mode, build_room_mode);
  rt.register_scene(room::junior, build_room_junior);
  rt.register_scene(room::shop, [](Runtime& r) {
    // The title is named by a pointer to a Texts member, not by its present words, so registering
    // the scene once does not fix its language.
    add_screen_title(r, &Texts::TXT_SHOP);
    build_room_shop(r);
  });
  rt.register_scene(room::statistics, [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_STATISTICS);
    build_room_statistics(r);
  });
  rt.register_scene(room::rewards, [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_REWARDS);
    build_room_rewards(r);
  });
  rt.register_scene(room::achievements, [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_ACHIEVEMENTS);
    build_room_achievements(r);
  });
  rt.register_scene(room::language, [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_LANGUAGE);
    build_room_language(r);
  });
  rt.register_scene(room::collection, [](Runtime& r) {
    add_screen_title(r, &Texts::TXT_COLLECTION);
    build_room_collection(r);
  });
  // The interstitial covers the whole advert scene; the persistent
  // controller decides when it ends.
  rt.register_scene(room::advertisement, [](Runtime&) {});
  // The persistent controller is made once, before the first scene starts.
  rt.create<global_controller>(0, 0);
  rt.create<obj_focus_ring>(0, 0);
}

// Goes up one screen at a time: from room::language to room::settings, from there to room::menu,
// and from the menu to "". The level, junior and advertisement rooms match no case and also give
// "".
std::string back_destination(const std::string& scene) {
  for (const char* s : {room::mode, room::shop, room::rewards, room::collection, room::achievements,
                        room::statistics, room::settings})
    if (scene == s) return room::menu;
  if (scene == room::select) return room::mode;
  if (scene == room::language) return room::settings;
  return "";
}
