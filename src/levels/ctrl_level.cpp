#include "levels/ctrl_level.h"

#include "levels/level_backdrop.h"
#include "levels/mission.h"
#include "wordplay/board.h"
#include "wordplay/word_buttons.h"
#include "wordplay/word_display.h"

void ctrl_level::on_create() { depth = 0; }

void ctrl_level::on_scene_start() {
  Game& g = game();
  g.word.clear();
  g.word_stack.clear();
  g.tapped_letters = 0;
  g.created_letters = 0;
  g.confirm = 0;
  g.score = 0;
  game_over = 0;
  old_alarm = 0;
  g.current_level = g.level_select == 0 ? g.current_level : g.level_select;
  // A free board until the level table sets each level up.
  g.level_type = 0;
  use_moves = 1;
  moves = 99;
  booster_chance = 0;
}

void ctrl_level::on_scene_end() {
  Game& g = game();
  for (InstanceId id : mission)
    if (Instance* m = g.rt.find(id)) g.rt.destroy(m, false);
  mission.clear();
  snake_list.clear();
  g.created_letters = 0;
}

void ctrl_level::on_step() {
  if (++sync_animation > 71) sync_animation = 0;
}

void ctrl_level::describe(FieldSink& s) const {
  s.field("target_bronze", target_bronze);
  s.field("target_silver", target_silver);
  s.field("target_gold", target_gold);
  s.field("use_moves", use_moves);
  s.field("moves", moves);
  s.field("use_playtime", use_playtime);
  s.field("playtime", playtime);
  s.field("booster_chance", booster_chance);
  s.field("skulls", skulls);
  s.field("mission", std::vector<double>(mission.begin(), mission.end()));
  s.field("keys", std::vector<double>(keys.begin(), keys.end()));
  s.field("moves_used", moves_used);
  s.field("time_used", time_used);
  s.field("power_used", power_used);
  s.field("earned", earned);
  s.field("letters_created", letters_created);
  s.field("game_over", game_over);
  s.field("sound_counter", sound_counter);
  s.field("sync_animation", sync_animation);
  s.field("old_alarm", old_alarm);
}

void build_room_level(Runtime& rt) {
  rt.create<ctrl_level>(0, 0);
  rt.create<obj_background>(0, 0);
  rt.create<obj_board_cover>(0, 0);
  create_board(rt);
  rt.create<draw_word>(540, 1268);
  rt.create<draw_word_score>(540, 700);
  rt.create<obj_button_clear>(300, 1410);
  rt.create<obj_button_confirm>(780, 1410);
}
