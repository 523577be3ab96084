#pragma once
// Board tiles: the shared base (colour, selection, shading, falling, the
// power animations of timers 0-4), letter tiles and booster tiles.

#include <string>

#include "core/tappable.h"

// The fields every tile kind shares, kept together so that a tile changing
// kind in place keeps them.
struct tile_fields {
  int letter_color = 0;
  int future_color = 0;
  int tap = 0;
  int pick_state = 0;  // 0 normal, 1 dimmed, 2 pulsing
  double blend_value = 255;
  double blend_dir = -2;
  int drop = 0;
  double target_y = 0;
  double x_offset = 0;
  double fall_speed = 40;
  double fall_distance = 120;
  // The letter-tile fields, shared too so a letter booster keeps its letter.
  std::string letter;
  int type = 0;     // 0 letter, 1 booster
  int booster = 0;  // booster type 0-6
  int value = 0;
};

class parent_letter : public parent_tappable, public tile_fields {
  GF_KIND(parent_letter, parent_tappable)
  bool focusable() const override { return false; }  // typed, not tabbed to
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void adopt_shared_fields(const Instance& other) override;
  void describe(FieldSink& sink) const override;

  // Timers 1-4 run while a power blows the tile away or sweeps it off.
  bool animating() const;
  // An equipped power's first press marks its target (it pulses); the
  // second uses the power on it (powers/aim_power hears both presses).
  void mark_as_power_target();
  // Moves the grey level one frame towards the look of pick_state.
  void update_shading();
  // The tile's face in its colour, lighter and ringed while picked.
  void draw_face(Canvas& canvas, const char* sprite = "spr_letter") const;

 protected:
  void fall();
};

class obj_letter : public parent_letter {
  GF_KIND(obj_letter, parent_letter)
  void on_step() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
};

// Press handling, the key's bottom-row rule and the key's return to the pool
// live with the other booster rules in obstacles/booster_tile.cpp.
class obj_booster : public parent_letter {
  GF_KIND(obj_booster, parent_letter)
  int used = 0;  // keys: 1 once the key has opened its locks
  obj_booster() { type = 1; }
  void on_step() override;
  void on_destroy() override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// A booster's icon over its tile face (a word-length booster prints its
// value in the strong shade of its colour); tutorials draw boosters with it.
void draw_booster_icon(Game& g, Canvas& canvas, int booster, int colour, int value, double x,
                       double y);

// The board's letters are hidden while a covering message stops a timed
// level's clock.
bool board_hidden(Game& g);
