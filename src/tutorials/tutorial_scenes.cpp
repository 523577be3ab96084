/*
 * Maps tutorial numbers to scene kinds through one table, which the existence check, the factory
 * and open_as all read. Each kind's on_create first goes through open_as, which runs the shared
 * creation and fills in number and page count; only then come the kind's own counters, seen flags
 * or power gifts. Two kinds also act on closing.
 */
#include "tutorials/tutorial_scenes.h"

#include "core/game.h"
#include "levels/level_select.h"
#include "powers/powers.h"
#include "tutorials/tutorial_schedule.h"

namespace {

struct SceneRow {
  int tutorial;
  int pages;
  parent_tutorial* (*make)(Runtime& rt, double x, double y);
};

// Gives each row the same function pointer type, handing back the new T as its parent_tutorial
// base.
template <class T>
parent_tutorial* make(Runtime& rt, double x, double y) {
  return rt.create<T>(x, y);
}

// Looked up by number, so the order of rows is free. A row's number must be the one its class
// passes to open_as, since that class finds its page count here.
constexpr SceneRow scenes[] = {
    {tutorial_basic, 5, make<obj_tutorial_basic>},
    {tutorial_mission, 2, make<obj_tutorial_mission>},
    {tutorial_time, 1, make<obj_tutorial_time>},
    {tutorial_booster_moves, 2, make<obj_tutorial_booster_moves>},
    {tutorial_power, 3, make<obj_tutorial_power>},
    {tutorial_booster_time, 1, make<obj_tutorial_booster_time>},
    {tutorial_booster_letter, 1, make<obj_tutorial_booster_letter>},
    {tutorial_snakes, 2, make<obj_tutorial_snakes>},
    {tutorial_snake_powers, 2, make<obj_tutorial_booster_radar>},
    {tutorial_glass, 1, make<obj_tutorial_glass>},
    {tutorial_key_lock, 1, make<obj_tutorial_key_lock>},
    {tutorial_unlock_levels, 1, make<obj_tutorial_unlock_levels>},
    {tutorial_all_or_nothing, 2, make<obj_tutorial_all_or_nothing>},
    {tutorial_bingo, 2, make<obj_tutorial_bingo>},
    {tutorial_skulls, 1, make<obj_tutorial_skull>},
    {tutorial_free_mode, 3, make<obj_tutorial_freemode>},
};

const SceneRow* scene_row(int number) {
  for (const SceneRow& row : scenes)
    if (row.tutorial == number) return &row;
  return nullptr;
}

// The frame's creation, then the number and page count of the kind's row.
void open_as(parent_tutorial& t, int number) {
  // The qualified name runs the base version. A plain t.on_create() would dispatch to the kind's
  // own override, which called this function, and recurse without end.
  t.parent_tutorial::on_create();
  t.tutorial = number;
  // The number must have a row, as the result is dereferenced untested.
  t.pages = scene_row(number)->pages;
}

// Adds the gift on each call, whether or not the power was already unlocked.
void unlock_power(Game& g, int power, int gift) {
  g.power_unlocked[power] = 1;
  add_power(g, power, gift);
}

// Four values at 30 frames each make a round of 120 frames.
constexpr int time_counter_start = 60;
constexpr int time_counter_last = 57;
constexpr int time_counter_frames = 30;
constexpr int snake_counter_last = 71;

}  // namespace

bool has_tutorial_scene(int number) { return scene_row(number) != nullptr; }

parent_tutorial* make_tutorial_scene(Game& g, int number, double x, double y) {
  const SceneRow* row = scene_row(number);
  return row ? row->make(g.rt, x, y) : nullptr;
}

void obj_tutorial_basic::on_create() { open_as(*this, tutorial_basic); }
// With this flag set, check_tutorial finds nothing due when free or junior mode starts.
void obj_tutorial_basic::on_destroy() {
  game().tutorial[tutorial_free_mode] = 1;
  parent_tutorial::on_destroy();
}

void obj_tutorial_mission::on_create() { open_as(*this, tutorial_mission); }

void obj_tutorial_time::on_create() {
  open_as(*this, tutorial_time);
  // Set after open_as, so that the base creation cannot overwrite the counter or the alarm.
  counter = time_counter_start;
  alarm[0] = time_counter_frames;
}
void obj_tutorial_time::on_alarm(int timer) {
  if (timer != 0) return;
  // The decrement comes before the test: 57 is kept, and the next tick makes 56, which turns into
  // 60 at once.
  if (--counter < time_counter_last) counter = time_counter_start;
  alarm[0] = time_counter_frames;
}

void obj_tutorial_booster_moves::on_create() { open_as(*this, tutorial_booster_moves); }

void obj_tutorial_power::on_create() {
  open_as(*this, tutorial_power);
  unlock_power(game(), power_spray, 2);
}

void obj_tutorial_booster_time::on_create() { open_as(*this, tutorial_booster_time); }
void obj_tutorial_booster_letter::on_create() { open_as(*this, tutorial_booster_letter); }

void obj_tutorial_snakes::on_create() {
  open_as(*this, tutorial_snakes);
  counter = 0;
  // The flag goes up before the announcement, so a listener already finds the tutorial seen.
  game().tutorial[tutorial_snakes] = 1;
  game().flow.events.announce(game(), TutorialSeen{tutorial_snakes, false});
}
void obj_tutorial_snakes::on_step() {
  // Step 72 wraps to 0, so a round takes 72 steps.
  if (++counter > snake_counter_last) counter = 0;
}

void obj_tutorial_booster_radar::on_create() {
  open_as(*this, tutorial_snake_powers);
  unlock_power(game(), power_radar, 1);
  unlock_power(game(), power_apple, 1);
}

void obj_tutorial_glass::on_create() { open_as(*this, tutorial_glass); }
void obj_tutorial_key_lock::on_create() { open_as(*this, tutorial_key_lock); }

void obj_tutorial_unlock_levels::on_create() {
  open_as(*this, tutorial_unlock_levels);
  // Both ends are included, and only the flags are set: no power is given.
  for (int p = power_bomb; p <= power_restore; ++p) game().power_unlocked[p] = 1;
}
void obj_tutorial_unlock_levels::on_destroy() {
  parent_tutorial::on_destroy();
  // Level select gave no ticket on the visit this tutorial opened in.
  ticket_step(game());
}

void obj_tutorial_all_or_nothing::on_create() { open_as(*this, tutorial_all_or_nothing); }

void obj_tutorial_bingo::on_create() {
  open_as(*this, tutorial_bingo);
  // Set on opening, so a first ticket asks for no message even while these pages are still up.
  game().tutorial[tutorial_first_ticket] = 1;
}

void obj_tutorial_skull::on_create() { open_as(*this, tutorial_skulls); }
void obj_tutorial_freemode::on_create() { open_as(*this, tutorial_free_mode); }
