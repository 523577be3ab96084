#pragma once
// What the powers leave on screen: the splash where one struck, the bomb's
// late points, and the explosion's sweep with its streaks.

#include <cstdint>
#include <string>

#include "core/game_object.h"

// A splash that grows over alarmtime frames, then fades over fadetime.
class obj_splatter : public GameObject {
  GF_KIND(obj_splatter, GameObject)
  int alarmtime = 1;
  int fadetime = 1;
  double downscale = 1;
  std::string sprite;  // one of the three splash pictures, or spr_explosion
  double image = 0;    // the colour's picture, or the explosion's frame
  double image_speed = 0;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
  // Scale and opacity for the frame being drawn.
  double scale() const;
  double opacity() const;
};

// Holds the bomb's points until its timer 0 lands them on the score.
class obj_explosion_manager : public GameObject {
  GF_KIND(obj_explosion_manager, GameObject)
  int64_t points = 0;
  void on_alarm(int timer) override;
  void describe(FieldSink& sink) const override;
};

// The explosion's sweep: streaks fly across while the tiles shake and slide,
// then every tile but the skulls goes and the points land.
class obj_tornado_manager : public GameObject {
  GF_KIND(obj_tornado_manager, GameObject)
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

class obj_tornado_effect : public GameObject {
  GF_KIND(obj_tornado_effect, GameObject)
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
};

// Makes a splash in the colour `colour` (one of the three pictures at random).
obj_splatter* make_splatter(Game& g, double x, double y, int colour, double downscale,
                            int alarmtime, int fadetime);
// Adds points won by a power to the score and shows them in the word popup.
void show_power_points(Game& g, int64_t points);
