/*
 * Fills the main menu and eases its carousel. Creation runs the start-up first if it is still due,
 * then makes the seven rows, the scroll controls, the logo and the exit button. The rows place
 * themselves by current_scroll, which follows target_scroll, and a scene start puts both back to
 * 0.
 */
#include "menus/ctrl_menu.h"

#include "core/game.h"
#include "levels/level_backdrop.h"
#include "menus/logo.h"
#include "menus/main_menu_buttons.h"
#include "menus/main_menu_scroll.h"
#include "menus/menu_buttons.h"
#include "ui/scroll.h"

namespace {
template <class Button>
void make_button(Runtime& rt, int pos) {
  // The y given here lasts only until the row's first step, which works it out from pos.
  auto* b = rt.create<Button>(540, 1260, 2);
  b->pos = pos;
}
}  // namespace

void ctrl_menu::on_create() {
  Game& g = game();
  if (!g.started_up) run_start_up(g);
  // Step 12: the carousel buttons. The menu scene keeps its instances, so
  // they are made once per run, like the start-up.
  Runtime& rt = runtime();
  make_button<obj_button_play>(rt, 0);
  make_button<obj_button_shop>(rt, 1);
  make_button<obj_button_rewards>(rt, 2);
  make_button<obj_button_collection>(rt, 3);
  make_button<obj_button_achievements>(rt, 4);
  make_button<obj_button_statistics>(rt, 5);
  make_button<obj_button_settings>(rt, 6);
  create_main_menu_scroll(rt);
  rt.create<obj_background>(0, 0);
  rt.create<obj_logo_background>(0, 0);
  rt.create<obj_logo>(540, 360);
  rt.create<obj_button_exit>(540, 1760);
}

void ctrl_menu::on_scene_start() { current_scroll = target_scroll = 0; }

void ctrl_menu::on_step() {
  // Easing rests while swiping is nonzero.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void ctrl_menu::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}
