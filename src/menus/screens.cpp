/*
 * Builds the settings screen, and the background and title for a menu screen. The title is held as
 * a pointer to a member of Texts and looked up at each draw, so it shows whatever text the game
 * holds then.
 */
#include "menus/screens.h"

#include <string>

#include "core/game.h"
#include "levels/level_backdrop.h"
#include "menus/info_screen.h"
#include "menus/menu_buttons.h"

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

template <class T>
void add_row(Runtime& rt, int pos) {
  // The same formula as the row's own step with no scroll, so the row does not jump on its first
  // step.
  rt.create<T>(540, 780 + 240.0 * pos)->pos = pos;
}
}  // namespace

void add_screen_title(Runtime& rt, std::string Texts::*text) {
  rt.create<obj_background>(0, 0);
  rt.create<obj_screen_title>(0, 0)->text = text;
}

void build_room_settings(Runtime& r) {
  add_screen_title(r, &Texts::TXT_SETTINGS);
  r.create<ctrl_settings>(0, 0);
  add_row<obj_button_sound>(r, 0);
  add_row<obj_button_colour_blind>(r, 1);
  add_row<obj_button_language>(r, 2);
  add_row<obj_button_data>(r, 3);
  r.create<obj_button_info>(960, 420);
  r.create<obj_button_back>(540, 1700);
}
