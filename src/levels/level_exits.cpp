/*
 * Adds the ways onward to a result dialog and starts the chosen level. The OK and review buttons
 * must already exist when the exits are offered, because they are found in the scene and moved.
 */
#include "levels/level_exits.h"

#include "core/dictionary_wait.h"
#include "core/scene_names.h"
#include "core/sound.h"
#include "levels/level_answers.h"
#include "levels/level_review.h"
#include "levels/level_select.h"
#include "levels/level_table.h"

namespace {
void play_level(Game& g, int level) {
  // The finished level's result is kept first, while level_type still describes that level; the
  // lines below replace it.
  keep_level_result(g);
  play_sound(g, "sound_confirmation_positive");
  g.level_select = level;
  g.level_type = get_level_type(level);
  goto_scene_with_dictionary(g, room::level);
}
}  // namespace

int next_open_level(Game& g) {
  const int next = g.current_level + 1;
  // Level 50 has no successor, and extra modes with a current level below 1 have none either.
  // Level 12 gives 13 only when both of its locks are 0.
  if (g.current_level < 1 || next > 50) return 0;
  return get_lock_level(g, next) == 0 && get_lock_points(g, next) == 0 ? next : 0;
}

void offer_level_exits(Game& g, bool passed) {
  const double row = 960 + dialog_buttons_dy, second_row = 960 + dialog_second_row_dy;
  if (auto* ok = g.rt.first<obj_button_answer_ok>()) ok->x = 780;
  g.rt.create<obj_button_retry>(300, row);
  if (!passed || next_open_level(g) == 0) return;
  auto* review = g.rt.first<obj_button_review>();
  if (review) review->x = 300;
  g.rt.create<obj_button_next_level>(review ? 780 : 540, second_row);
  textbox_add_row(g);
}

void obj_button_retry::on_user_event(int event) {
  if (event == tap_event) play_level(game(), game().current_level);
}
std::string obj_button_retry::label() const { return game().TXT_RETRY; }

void obj_button_next_level::on_user_event(int event) {
  if (event == tap_event) play_level(game(), next_open_level(game()));
}
std::string obj_button_next_level::label() const { return game().TXT_NEXT_LEVEL; }
