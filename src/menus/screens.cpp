#include "menus/screens.h"

#include <string>

#include "core/game.h"
#include "economy/rewards_screen.h"
#include "economy/shop.h"
#include "levels/level_backdrop.h"
#include "localisation/language_screen.h"
#include "menus/info_screen.h"
#include "menus/menu_buttons.h"
#include "modes/junior.h"
#include "modes/mode_select.h"
#include "progress/achievements_screen.h"
#include "progress/statistics_screen.h"

namespace {
// A screen's title over the theme background.
class obj_screen_title : public GameObject {
  GF_KIND(obj_screen_title, GameObject)
  std::string Texts::*text = nullptr;
  void on_create() override { depth = 300; }
  void on_draw(Canvas& canvas) override {
    Game& g = game();
    canvas.set_text(g.font_orator_60, Color{64, 64, 64});
    if (text) canvas.draw_text(540, 420, g.*text);
  }
};

void add_title(Runtime& rt, std::string Texts::*text) {
  rt.create<obj_background>(0, 0);
  rt.create<obj_screen_title>(0, 0)->text = text;
}

template <class T>
void add_row(Runtime& rt, int pos) {
  rt.create<T>(540, 780 + 240.0 * pos)->pos = pos;
}
}  // namespace

void register_menu_screens(Game& game) {
  Runtime& rt = game.rt;
  rt.register_scene("room_settings", [](Runtime& r) {
    add_title(r, &Texts::TXT_SETTINGS);
    r.create<ctrl_settings>(0, 0);
    add_row<obj_button_sound>(r, 0);
    add_row<obj_button_language>(r, 1);
    add_row<obj_button_data>(r, 2);
    r.create<obj_button_info>(960, 420);
    r.create<obj_button_back>(540, 1700);
  });
  rt.register_scene("room_mode", build_room_mode);
  rt.register_scene("room_junior", build_room_junior);
  rt.register_scene("room_shop", [](Runtime& r) {
    add_title(r, &Texts::TXT_SHOP);
    build_room_shop(r);
  });
  rt.register_scene("room_statistics", [](Runtime& r) {
    add_title(r, &Texts::TXT_STATISTICS);
    build_room_statistics(r);
  });
  rt.register_scene("room_rewards", [](Runtime& r) {
    add_title(r, &Texts::TXT_REWARDS);
    build_room_rewards(r);
  });
  rt.register_scene("room_achievements", [](Runtime& r) {
    add_title(r, &Texts::TXT_ACHIEVEMENTS);
    build_room_achievements(r);
  });
  rt.register_scene("room_language", [](Runtime& r) {
    add_title(r, &Texts::TXT_LANGUAGE);
    build_room_language(r);
  });
  struct Plain {
    const char* scene;
    std::string Texts::*title;
  };
  for (Plain p : {Plain{"room_collection", &Texts::TXT_COLLECTION}}) {
    rt.register_scene(p.scene, [title = p.title](Runtime& r) {
      add_title(r, title);
      r.create<obj_button_back>(540, 1700);
    });
  }
}
