#pragma once
// Mission records: words of a length, uses of a letter, glass to break,
// snakes to find.

#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/play_events.h"

constexpr int mission_word_length = 0;
constexpr int mission_glass = 1;
constexpr int mission_letter = 2;
constexpr int mission_snake = 4;

class ctrl_level;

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
std::vector<obj_mission*> missions_of(Game& g, const ctrl_level& ctrl);
// Counts one step of a mission: shakes its button, completes it on target.
void count_mission_step(Game& g, obj_mission& m);
// A word accepted in a mission level (mission and the two hybrids) counts
// for its length missions, with what its boosters add, and for its letters.
void count_word_missions(Game& g, const WordAccepted& word);
