/*
 * Passes the engine's callbacks on to the game's parts. Creation, scene start, frames, web results
 * and shut-down each run their own job list from GameFlow in list order, with the advertising
 * calls placed before or after. Achievement toasts wait in the game's ach_queue as instance ids
 * and are shown from its front.
 */
#include "core/global_controller.h"

#include "core/scene_names.h"
#include "core/advertising.h"
#include "core/game.h"
#include "core/toast.h"

namespace {
constexpr double toast_y = 1380;
}

void global_controller::on_create() {
  persistent = true;
  for (GameFlow::Step job : game().flow.controller_created) job(game());
  advertising_setup(*this);
  cloud_check_string = 0;
  save_check_string = 0;
}

void global_controller::on_scene_start() {
  Game& g = game();
  g.swiping = 0;
  for (GameFlow::Step job : g.flow.scene_started) job(g);
  advertising_scene_start(*this);
}

void global_controller::on_alarm(int timer) {
  if (timer == timer_poll) connectivity_poll(*this);
  if (timer == timer_banner) reshow_banner(*this);
  if (timer == timer_advert) leave_advert_scene(*this);
}

// At most one toast leaves the queue in a frame, and none while a text box is open or another
// toast stands exactly at (540, 1380).
void global_controller::on_step() {
  Game& g = game();
  advertising_step(*this);
  for (GameFlow::Step job : g.flow.each_frame) job(g);
  if (g.ach_queue.empty() || g.textbox != 0) return;
  for (auto* t : runtime().all<parent_toast>())
    if (t->x == 540 && t->y == toast_y) return;
  auto* toast = runtime().find_as<parent_toast>(g.ach_queue.front());
  // Popped before the null check, so an id whose toast is gone is dropped instead of blocking the
  // queue; the next id gets its turn a frame later.
  g.ach_queue.pop_front();
  if (!toast) return;
  toast->x = 540;
  toast->y = toast_y;
  toast->visible = true;
  toast->alarm[0] = 120;
}

void global_controller::on_global_tap(double px, double py) {
  runtime().user_event(top_instance_position(runtime(), px, py, parent_tappable::kind_info),
                       tap_event);
}

void global_controller::on_global_pressed(double px, double py) {
  runtime().user_event(top_instance_position(runtime(), px, py, parent_tappable::kind_info),
                       press_event);
}

void global_controller::on_back_key() {
  if (GameObject* taker = back_key_taker(runtime())) taker->on_back();
}

void global_controller::on_async(int64_t request, const std::string& kind, int status,
                                 const std::string& body) {
  // Nothing is filtered here: each job sees each result and has to pick out its own by request or
  // kind.
  for (GameFlow::AsyncResult job : game().flow.async_results)
    job(game(), request, kind, status, body);
}

void global_controller::on_destroy() { shut_down(); }
void global_controller::on_game_end() { shut_down(); }

// Reached from both on_destroy and on_game_end; the flag lets only the first call save and
// release.
void global_controller::shut_down() {
  if (shut_down_done_) return;
  shut_down_done_ = true;
  Game& g = game();
  remove_banner(g);
  // The save comes first, while the lists still hold the progress.
  for (GameFlow::Step job : g.flow.shut_down) job(g);
  g.dictionary.clear();
  g.bingo_list[0].clear();
  g.bingo_list[1].clear();
  g.rewards_list.clear();
  g.ach_queue.clear();
  // The ids are taken by address so that the globals themselves become no_font and no longer name
  // a released font.
  for (FontId* f : {&g.font_orator_40, &g.font_orator_45, &g.font_orator_60, &g.font_arial_30,
                    &g.font_arial_45}) {
    g.plat.fonts.release(*f);
    *f = no_font;
  }
}

void global_controller::describe(FieldSink& s) const {
  s.field("cloud_check_string", cloud_check_string);
  s.field("save_check_string", save_check_string);
  s.field("get", get);
}

// The advert is considered first, so free mode can lead to it too. With ads "ads", one id in
// ach_queue and level_type 0, the waiting toast rules the advert out and the game goes to level
// select, starting the date check on the way.
void return_to_level_select(Game& g) {
  bool toast_exists = !g.ach_queue.empty() || g.rt.count<parent_toast>() > 0;
  // A toast that waits in the queue exists too; only shown ones are visible.
  if (g.ads == "ads" && !toast_exists && interstitial_ready(g)) {
    g.rt.goto_scene(room::advertisement);
  } else if (g.level_type != LevelType::free_mode) {
    start_date_check(g);
    g.rt.goto_scene(room::select);
  } else {
    g.rt.goto_scene(room::mode);
  }
}
