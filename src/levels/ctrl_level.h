#pragma once
// The controller of one play of a level: set-up, clock, end rules and the
// result dialog.

#include <array>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "modes/bonus_end.h"

// A word confirmed in a level, with the points it scored.
struct PlayedWord {
  std::string word;
  int64_t points = 0;
  int colour = -1;  // the colour all its tiles shared, or -1
};

class parent_controller : public GameObject {
  GF_KIND(parent_controller, GameObject)
};

class ctrl_level : public parent_controller {
  GF_KIND(ctrl_level, parent_controller)
  // Set-up of the level.
  int target_bronze = 0, target_silver = 0, target_gold = 0;
  int use_moves = 0;
  int moves = 0;
  int use_playtime = 0;
  int playtime = 0;
  int booster_chance = 10;
  int skulls = 0;
  std::vector<InstanceId> mission;
  std::array<int, 5> keys{};
  std::vector<InstanceId> snake_list;
  // Counters of this play.
  int moves_used = 0;
  int time_used = 0;
  int power_used = 0;
  int64_t earned = 0;
  int letters_created = 0;
  std::vector<PlayedWord> words_played;  // in the order confirmed
  int game_over = 0;
  int sound_counter = 0;
  int sync_animation = 0;
  int old_alarm = 0;
  BonusEnd bonus_end;
  // A board drawn from a seed (the daily puzzle): its seed, the refills each
  // column has made, and the best word of its first fill.
  int seeded_board = 0;
  uint64_t board_seed = 0;
  std::array<int, 7> column_refills{};
  std::string best_word;

  void on_create() override;
  void on_scene_start() override;
  void on_scene_end() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void describe(FieldSink& sink) const override;

  bool missions_complete() const;
  // The level's next unseen tutorial; when none is due, the mission panel
  // of a mission level. At the start and after each tutorial closes.
  void show_tutorial_or_missions();
  // The level is over: its banner with the points, then the result.
  void end_level(const std::string& title);

 private:
  void start_bonus_countdown(int increment);
};

// "You scored N points" for the result dialogs.
std::string scored_points_text(Game& g);
// "You used N of the 100 letters" for a bonus level ended before its board
// was empty.
std::string bonus_letters_used_text(Game& g);
// Builds the play scene: board, buttons, word display, popup, panels.
void build_room_level(Runtime& rt);
