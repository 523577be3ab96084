#pragma once
// What one play of a level holds that the board, its obstacles and the
// powers read and change: the level's set-up, the counters of this play and
// its mission records. The level's controller (levels/ctrl_level) is this
// kind; the parts below levels/ find the play by this name and leave the
// controller's rules (clock, end, result) to it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_object.h"

// A word confirmed in a level, with the points it scored.
struct PlayedWord {
  std::string word;
  int64_t points = 0;
  int colour = -1;  // the colour all its tiles shared, or -1
};

class parent_controller : public GameObject {
  GF_KIND(parent_controller, GameObject)
};

class parent_level_play : public parent_controller {
  GF_KIND(parent_level_play, parent_controller)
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
  // A board drawn from a seed (the daily puzzle): its seed, the refills each
  // column has made, and the best word of its first fill.
  int seeded_board = 0;
  uint64_t board_seed = 0;
  std::array<int, 7> column_refills{};
  std::string best_word;
};

// Mission records: words of a length, uses of a letter, glass to break,
// snakes to find. levels/mission counts them.
constexpr int mission_word_length = 0;
constexpr int mission_glass = 1;
constexpr int mission_letter = 2;
constexpr int mission_snake = 4;

class obj_mission : public GameObject {
  GF_KIND(obj_mission, GameObject)
  int mission_type = 0;
  int target_length = 0;
  std::string target_letter;
  int target_number = 0;
  int current_number = 0;
  int complete = 0;
  void describe(FieldSink& sink) const override;
};

// The level's missions in list order.
std::vector<obj_mission*> missions_of(Game& g, const parent_level_play& play);
