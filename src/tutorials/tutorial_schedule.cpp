#include "tutorials/tutorial_schedule.h"

#include <algorithm>

#include "core/answers.h"
#include "core/game.h"
#include "core/textbox.h"
#include "tutorials/tutorial_scenes.h"

namespace {

struct ScheduleRow {
  int tutorial;
  std::vector<int> levels;
};

// The levels whose start asks for each tutorial (-1 the bonus level, -2 and
// -3 free and junior mode).
const ScheduleRow level_start_schedule[] = {
    {tutorial_basic, {1}},
    {tutorial_mission,
     {2, 4, 5, 6, 8, 9, 10, 13, 14, 18, 19, 23, 26, 29, 31, 32, 36, 37, 40, 44, 49}},
    {tutorial_time, {3, 7, 15, 22, 30, 33, 35, 41, 42, 47}},
    {tutorial_booster_moves, {4, 5, 6, 8, 10, 26, 31, 32, 33, 37, 40, 49}},
    {tutorial_power, {5}},
    {tutorial_booster_time, {7, 15, 22, 30, 33, 35, 41, 42, 47}},
    {tutorial_booster_letter, {9, 13, 14, 19, 23, 29, 36, 44, 47, 49}},
    {tutorial_snakes, {11, 12, 20, 24, 28, 32, 34, 39, 42, 45, 48}},
    {tutorial_snake_powers, {12, 20, 24, 28, 32, 34, 39, 42, 45, 48}},
    {tutorial_glass, {16, 17, 21, 25, 27, 31, 34, 35, 38, 40, 43, 46, 50}},
    {tutorial_key_lock, {17, 25, 27, 35, 43, 50}},
    {tutorial_all_or_nothing, {-1}},
    {tutorial_skulls, {46, 50}},
    {tutorial_free_mode, {-2, -3}},
};

// The flags each level's help button clears: its start list, except the two
// tutorials that hand out powers (4, 8), which would hand them out again;
// level 48 also clears the skull tutorial.
const ScheduleRow help_reset_list[] = {
    {tutorial_basic, {1}},
    {tutorial_mission,
     {2, 4, 5, 6, 8, 9, 10, 13, 14, 18, 19, 23, 26, 29, 31, 32, 36, 37, 40, 44, 49}},
    {tutorial_time, {3, 7, 15, 22, 30, 33, 35, 41, 42, 47}},
    {tutorial_booster_moves, {4, 5, 6, 8, 10, 26, 31, 32, 33, 37, 40, 49}},
    {tutorial_booster_time, {7, 15, 22, 30, 33, 35, 41, 42, 47}},
    {tutorial_booster_letter, {9, 13, 14, 19, 23, 29, 36, 44, 47, 49}},
    {tutorial_snakes, {11, 12, 20, 24, 28, 32, 34, 39, 42, 45, 48}},
    {tutorial_glass, {16, 17, 21, 25, 27, 31, 34, 35, 38, 40, 43, 46, 50}},
    {tutorial_key_lock, {17, 25, 27, 35, 43, 50}},
    {tutorial_all_or_nothing, {-1}},
    {tutorial_skulls, {46, 48, 50}},
    {tutorial_free_mode, {-2, -3}},
};

template <size_t N>
std::vector<int> tutorials_of(const ScheduleRow (&table)[N], int level) {
  std::vector<int> out;
  for (const ScheduleRow& row : table)
    if (std::find(row.levels.begin(), row.levels.end(), level) != row.levels.end())
      out.push_back(row.tutorial);
  return out;
}

// The one tutorial a screen or an event asks for; -1 for none.
int single_tutorial(Game& g, int trigger_kind, int index) {
  switch (trigger_kind) {
    case trigger_screen:
      if (index == screen_level_select) return g.level_cleared[5] > 0 ? tutorial_unlock_levels : -1;
      if (index == screen_collection) return tutorial_bingo;
      return -1;  // the shop and the collect-all button have none
    case trigger_mystery_box:
      return tutorial_mystery_box;
    case trigger_first_ticket:
      return tutorial_first_ticket;
    default:
      return -1;
  }
}

// The two tutorials shown in the dialog box; they count as seen once asked.
void open_message(Game& g, int number) {
  g.tutorial[number] = 1;
  if (number == tutorial_mystery_box) {
    g.text_button = 0;
    g.text_answer = AnswerCode::information;
    g.pause_tutorial = 1;
    textbox_open(g, g.TXT_MYSTERY_BOX_TITLE, textbox_ok, g.TXT_MYSTERY_BOX_DESC);
  } else {
    // The answer flow turns its pages (first_ticket, then the next two).
    g.text_button = 1;
    g.text_answer = AnswerCode::first_ticket;
    textbox_open(g, g.TXT_FIRST_TICKET, textbox_ok, g.TXT_FIRST_TICKET_DESC);
  }
  g.flow.events.announce(g, TutorialSeen{number, false});
}

}  // namespace

std::vector<int> get_tutorial_level(int level) { return tutorials_of(level_start_schedule, level); }

bool check_tutorial(Game& g, int trigger_kind, int index) {
  trace_call(g, "check_tutorial");
  int due = -1;
  if (trigger_kind == trigger_level_start) {
    for (int t : get_tutorial_level(index))
      if (g.tutorial[t] == 0) {
        due = t;
        break;
      }
  } else {
    due = single_tutorial(g, trigger_kind, index);
    if (due >= 0 && g.tutorial[due] != 0) due = -1;
  }
  if (due < 0) return false;
  trigger_tutorial(g, due);
  return true;
}

void reset_tutorial_level(Game& g, int level) {
  trace_call(g, "reset_tutorial_level");
  for (int t : tutorials_of(help_reset_list, level)) g.tutorial[t] = 0;
}

void replay_tutorials_of_level(Game& g, int level) {
  reset_tutorial_level(g, level);
  check_tutorial(g, trigger_level_start, level);
}

void trigger_tutorial(Game& g, int number) {
  if (g.textbox == 1) return;
  if (number == tutorial_mystery_box || number == tutorial_first_ticket) {
    g.textbox = 1;
    open_message(g, number);
    return;
  }
  if (!has_tutorial_scene(number)) return;
  g.textbox = 1;
  make_tutorial_scene(g, number, 540, 810);
}

void explain_mystery_box(Game& game, const MysteryBoxFound& found) {
  check_tutorial(game, trigger_mystery_box, found.level);
}
