/*
 * Ends a daily or bonus play with its own panel, chosen by the level type. The daily path stops
 * the level, records and saves the result, then opens the panel; the bonus path creates the reward
 * object and a close button.
 */
#include "modes/mode_result.h"

#include "core/game.h"
#include "core/save_progress.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "modes/bonus_reward.h"
#include "modes/daily_end.h"
#include "modes/daily_history.h"

namespace {
void show_daily_end(Game& g) {
  auto* c = g.rt.first<ctrl_level>();
  // With a panel already up, a second call records nothing again.
  if (!c || g.rt.count<obj_daily_end>() > 0) return;
  c->game_over = 1;
  play_sound(g, "sound_button_menu");
  DailyResult r{.day = g.daily_play_day,
                .score = static_cast<int>(g.score),
                .practice = g.daily_practice == 1};
  for (const PlayedWord& w : c->words_played) r.word_colours.push_back(w.colour);
  // Recorded before the save so that the save includes it; the answer also goes to the panel.
  bool counted = record_daily_result(g, r.day, r.score, r.practice);
  save_progress(g);
  open_daily_end(g, r, c->best_word, counted);
}

void show_bonus_reward(Game& g) {
  g.textbox = 1;
  play_sound(g, "sound_button_menu");
  g.rt.create<obj_all_or_nothing_reward>(540, 960);
  auto* close = g.rt.create<obj_button_close>(540, 1110);
  close->caption = g.TXT_OK;
}

}  // namespace

void show_mode_result(Game& g) {
  if (g.level_type == LevelType::daily)
    show_daily_end(g);
  else if (g.level_type == LevelType::bonus)
    show_bonus_reward(g);
}
