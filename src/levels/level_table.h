#pragma once
// The level catalogue: the ten level types with their themes, and the fixed
// set-up of the 50 numbered levels and the three extra modes.

#include <vector>

#include "core/level_types.h"

// One mission of a level row: for word-length and snake missions `n` is the
// length; for letter missions it is the index into the language's ten most
// frequent letters. `k` is how many are needed.
struct LevelMission {
  int mission_type;
  int n;
  int k;
};

struct LevelRow {
  int type;
  int bronze, silver, gold;
  int moves;    // 0 when the level counts time
  int seconds;  // 0 when the level counts moves
  int booster_chance;
  std::vector<LevelMission> missions;
  int glass_pattern;  // -1: none
  std::vector<int> snakes;
  int skulls;
};

// The row of a numbered level (1-50), or nullptr.
const LevelRow* level_row(int level);
int get_level_type(int level);
int get_level_theme(int level);
// The theme of a level type.
int theme_of_type(int type);
