/*
 * Runs the start-up sequence and fills the menu scene with its buttons, background and logo.
 * on_create calls run_start_up only while started_up is unset, since Game::start may already have
 * run it for another first scene. The sequence goes from clock and start values through the save
 * to language, dictionary, statistics and fonts, with each step working on the shared Game.
 * Afterwards the object just holds two scroll values: a scene start zeroes both, and a step eases
 * one towards the other unless a swipe is on.
 */
#include "core/ctrl_menu.h"

#include "economy/bingo.h"
#include "economy/rewards.h"
#include "levels/level_backdrop.h"
#include "menus/logo.h"
#include "menus/main_menu_buttons.h"
#include "menus/menu_buttons.h"
#include "menus/main_menu_scroll.h"
#include "persistence/save.h"
#include "progress/achievements.h"
#include "progress/statistics.h"
#include "ui/scroll.h"
#include "wordplay/open_dictionary.h"

namespace {
constexpr const char* page_marker = "51ea29.4e4185.28571f.2d99db.80265.1bb85e.1c3b23";

void load_fonts(Game& g) {
  FontLibrary& f = g.plat.fonts;
  std::string display = g.plat.asset("fonts/display.otf");
  std::string arial = g.plat.asset("fonts/arial.ttf");
  g.font_orator_30 = f.load(display, 30, 32, 255);
  g.font_orator_40 = f.load(display, 40, 32, 255);
  g.font_orator_45 = f.load(display, 45, 32, 255);
  g.font_orator_60 = f.load(display, 60, 32, 255);
  g.font_arial_30 = f.load(arial, 30, 32, 255);
  g.font_arial_45 = f.load(arial, 45, 32, 255);
}

template <class Button>
void make_button(Runtime& rt, int pos) {
  // pos is assigned only after create has returned, so nothing that runs inside create can rely on
  // it.
  auto* b = rt.create<Button>(540, 1260, 2);
  b->pos = pos;
}
}  // namespace

void run_start_up(Game& g) {
  trace_call(g, "start_up");
  g.seed_random();                   // 1
  g.datetime = g.plat.clock->now();  // 2
  g.tocklestring = page_marker;
  // Must come before secure_load, or the reset would wipe what the load put in place.
  g.reset_to_start_values();  // 3
  g.bingo_list[0].clear();
  g.bingo_list[1].clear();
  initialize_bingo(g);
  g.rewards_list.clear();
  g.ach_queue.clear();
  init_achievements(g);                          // 4
  secure_load(g);                                // 5
  // Read after secure_load, so a saved language counts; the same code then picks both the texts
  // and the dictionary.
  std::string code = language_code(g.language);  // 6
  update_language(g, code);                      // 7
  open_dictionary(g, code);
  update_rewards_list(g);        // 8
  update_statistics(g);          // 9
  update_achievements_stats(g);  // 10
  update_achievements_word(g);
  update_achievements_other(g);
  update_achievements_level(g);
  load_fonts(g);  // 11
  g.started_up = true;
}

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

// Equal values leave the easing no distance to cover, so the menu starts at rest.
void ctrl_menu::on_scene_start() { current_scroll = target_scroll = 0; }

void ctrl_menu::on_step() {
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

void ctrl_menu::describe(FieldSink& s) const {
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
}
