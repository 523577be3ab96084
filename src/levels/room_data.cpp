/*
 * Resets the controller and the game's per-level state, then fills in the level from its table
 * row, or from fixed values for the bonus level and the modes. The reset comes first because a row
 * or a mode sets only some of the fields. Missions are created as objects, and the controller
 * keeps their ids in row order.
 */
#include "levels/room_data.h"

#include "levels/ctrl_level.h"
#include "levels/level_table.h"
#include "levels/mission.h"
#include "obstacles/glass.h"
#include "obstacles/snakes.h"
#include "wordplay/letters.h"

void get_room_data(Game& g, int level, ctrl_level& c) {
  int type = get_level_type(level);
  g.level_type = type;
  g.theme = theme_of_type(type);
  g.power_menu = 0;
  g.equip = 0;
  g.power_select = -1;
  g.color_select = -1;
  g.time_stop = 0;

  c.target_bronze = c.target_silver = c.target_gold = 0;
  c.use_moves = c.moves = c.use_playtime = c.playtime = 0;
  c.booster_chance = 10;
  c.skulls = 0;
  c.mission.clear();
  c.keys.fill(0);
  c.snake_list.clear();
  c.moves_used = c.time_used = c.power_used = 0;
  c.earned = 0;
  c.letters_created = 0;
  c.alarm[2] = 30;

  if (const LevelRow* row = level_row(level)) {
    c.target_bronze = row->bronze;
    c.target_silver = row->silver;
    c.target_gold = row->gold;
    // A level has one limit: moves when the row names some, else seconds, and only the timed kind
    // starts alarm 1.
    if (row->moves > 0) {
      c.use_moves = 1;
      c.moves = row->moves;
    } else {
      c.use_playtime = 1;
      c.playtime = row->seconds;
      c.alarm[1] = 30;
    }
    c.booster_chance = row->booster_chance;
    c.skulls = row->skulls;
    auto top = get_top_10_letters(g.language);
    // Snakes are made once, at the last snake mission: with snake missions at 0 and 2, that is 2.
    // Without one the index stays at the size, which the loop below does not reach.
    size_t last_snake = row->missions.size();
    for (size_t i = 0; i < row->missions.size(); ++i)
      if (row->missions[i].mission_type == mission_snake) last_snake = i;
    for (size_t i = 0; i < row->missions.size(); ++i) {
      const LevelMission& entry = row->missions[i];
      auto* m = g.rt.create<obj_mission>(0, -500);
      m->mission_type = entry.mission_type;
      m->target_number = entry.k;
      if (entry.mission_type == mission_word_length || entry.mission_type == mission_snake)
        m->target_length = entry.n;
      if (entry.mission_type == mission_letter) m->target_letter = top[entry.n];
      c.mission.push_back(m->id);
      if (entry.mission_type == mission_glass) create_glass(g, row->glass_pattern);
      if (i == last_snake) {
        get_snakes(g, row->snakes, c.snake_list);
        create_snakes(g, c.snake_list);
      }
    }
  } else if (level == bonus_level) {
    c.target_gold = 10000;
    c.booster_chance = 0;
  } else if (level == free_mode || level == junior_mode || level == daily_level) {
    // The daily board's own rules come with its start (modes/daily_start).
    c.booster_chance = 0;
  }
  // Zero unless the row sets a time limit.
  g.start_time = c.playtime;
}
