#include "game/compose.h"

#include "core/game.h"
#include "core/save_progress.h"
#include "core/scene_names.h"
#include "game/answers.h"
#include "game/scenes.h"
#include "game/start_up.h"
#include "economy/date_check.h"
#include "economy/rewards.h"
#include "levels/level_hud.h"
#include "levels/mission.h"
#include "localisation/dictionary_download.h"
#include "modes/daily_start.h"
#include "modes/mode_result.h"
#include "modes/tickets.h"
#include "obstacles/boosters.h"
#include "obstacles/spent_tile.h"
#include "persistence/online.h"
#include "persistence/online_panel.h"
#include "persistence/save.h"
#include "powers/aim_power.h"
#include "powers/powers.h"
#include "progress/achievements.h"
#include "progress/statistics.h"
#include "tutorials/tutorial_schedule.h"
#include "ui/particles.h"

namespace {
// A run started straight in a level obeys the screens' rules: any numbered
// level may start, locked or not (the maintainers' shortcut to a level's
// screenshot), but the bonus level costs a ticket.
bool first_level_allowed(Game& g, std::string* why) {
  if (g.config.first_level != -1 || has_ticket(g)) return true;
  if (why) *why = "the bonus level (--level -1) needs a ticket, and this save holds none";
  return false;
}

}  // namespace

void compose_game(Game& g) {
  GameFlow& flow = g.flow;
  // A run: the start-up, then the main menu, from which every scene is reached.
  add_start_up_steps(flow);
  flow.first_scene = room::menu;
  flow.register_scenes = register_scenes;
  flow.back_from = back_destination;
  flow.first_level_allowed = first_level_allowed;

  // What the persistent controller does across the scenes.
  flow.controller_created = {init_particles, make_online_button};
  flow.scene_started = {sign_in_when_asked};
  flow.each_frame = {watch_kept_files};
  flow.async_results = {dictionary_download_result, date_check_result, online_result};
  flow.date_check = run_date_check;
  flow.show_mode_result = show_mode_result;
  flow.save = secure_save;
  flow.tutorial_due = check_tutorial;
  flow.replay_level_tutorials = replay_tutorials_of_level;
  flow.shut_down = {secure_save, release_particles};

  // Who hears what happens in play, in the order the rules need.
  PlayEvents& events = flow.events;
  // A word is counted in the statistics first; then its boosters of its
  // colour take effect (a letter booster picks among the letter missions
  // before this word counts for them), then the word counts for the level's
  // missions, then for the word achievements, which read the statistics.
  events.listen<WordAccepted>(count_word_statistics);
  events.listen<WordAccepted>(take_word_boosters);
  events.listen<WordAccepted>(count_word_missions);
  events.listen<WordAccepted>(check_word_achievements);
  // A mystery box is kept (and saved) before its message shows.
  events.listen<MysteryBoxFound>(add_mystery_box);
  events.listen<MysteryBoxFound>(explain_mystery_box);
  events.listen<KeyUsed>(count_key_statistics);
  events.listen<KeyUsed>(check_key_achievements);
  events.listen<GlassBroken>(count_glass_missions);
  events.listen<SnakeFound>(count_snake_missions);
  events.listen<RewardEarned>(keep_earned_reward);
  // Bought goods join the stock or the rewards first; then one save keeps
  // them with the cash already taken, so a kill keeps all of it or none.
  events.listen<PurchaseMade>(stock_bought_powers);
  events.listen<PurchaseMade>(keep_bought_boxes);
  events.listen<PurchaseMade>(save_after<PurchaseMade>);
  // A level's start: the modes add their rules to what the level table set.
  events.listen<LevelStarted>(set_up_daily_board);
  events.listen<LevelStarted>(spend_bonus_ticket);
  // What a word's tile leaves behind; a tile pressed with a power equipped.
  events.listen<TileSpent>(clear_under_spent_tile);
  events.listen<TilePressedWithPower>(aim_power);
  // A level's end (and a level kept as played without powers) is counted
  // in the statistics first, then the achievements read them.
  events.listen<LevelEnded>(count_level_statistics);
  events.listen<LevelEnded>(check_level_achievements);
  events.listen<LevelPlayedWithoutPowers>(count_level_statistics);
  events.listen<LevelPlayedWithoutPowers>(check_level_achievements);
  // A tutorial seen is saved before a level's next tutorial opens: a gift
  // the next one hands out is saved only with its own tutorial seen, so a
  // run stopped in between never hands it out twice.
  events.listen<TutorialSeen>(save_after<TutorialSeen>);
  events.listen<TutorialSeen>(continue_level_tutorials);
  events.listen<LanguageChanged>(save_after<LanguageChanged>);

  wire_answers(g);
}
