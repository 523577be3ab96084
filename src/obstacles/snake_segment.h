#pragma once
// The kinds of the hidden snakes: the record a level keeps of each snake,
// and the segment that lies under one board cell.

#include "core/game_object.h"
#include "obstacles/snake_placement.h"

// User event of a segment: a tile was used up on its cell.
constexpr int snake_hit_event = 3;
// Frame timer of a segment: the radar's reveal.
constexpr int snake_reveal_timer = 0;
// Segments lie above the tiles.
constexpr double depth_snakes = -200;

// One snake of the level, kept in the controller's `snake_list`.
class obj_snake_record : public GameObject {
  GF_KIND(obj_snake_record, GameObject)
  snake_record record;
  void describe(FieldSink& sink) const override;
};

class obj_snake : public GameObject {
  GF_KIND(obj_snake, GameObject)
  int list_index = 0;
  int head = 0;
  int dir = 0;
  int hit = 0;
  int revealed = 0;
  int head_revealed = 0;
  int complete = 0;
  int body_alpha = 0;

  void on_create() override;
  void on_user_event(int event) override;
  void on_alarm(int timer) override;
  void on_space_key() override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;

  // The record of this segment's snake, or nullptr outside a level.
  obj_snake_record* snake() const;

 private:
  void on_hit();
  void draw_head(Canvas& canvas) const;
};
