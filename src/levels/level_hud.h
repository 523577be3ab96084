#pragma once
// The play scene's level number, trophy points and buttons: quit, help and
// delete-high-score.

#include "core/play_events.h"
#include "core/tappable.h"

class draw_level : public GameObject {
  GF_KIND(draw_level, GameObject)
  void on_create() override { depth = 150; }
  void on_draw(Canvas& canvas) override;
};

class obj_draw_trophy_points : public GameObject {
  GF_KIND(obj_draw_trophy_points, GameObject)
  void on_create() override { depth = 150; }
  void on_draw(Canvas& canvas) override;
};

class obj_button_quit : public GameObject {
  GF_KIND(obj_button_quit, GameObject)
  void on_create() override;
  void on_tap(double px, double py) override;
  // The back key asks the same question.
  bool takes_back_key() const override { return true; }
  void on_back() override;
  bool focusable() const override { return true; }
  void on_draw(Canvas& canvas) override;
};

class obj_button_help : public GameObject {
  GF_KIND(obj_button_help, GameObject)
  void on_create() override;
  void on_tap(double px, double py) override;
  bool focusable() const override { return true; }
  void on_draw(Canvas& canvas) override;
};

class obj_button_delete_highscore : public GameObject {
  GF_KIND(obj_button_delete_highscore, GameObject)
  int active = 0;
  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_tap(double px, double py) override;
  bool focusable() const override { return active == 1; }
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& sink) const override;
};

// A tutorial closed during a level: the level's next unseen tutorial shows,
// or, when none is left, the mission panel of a mission level.
void continue_level_tutorials(Game& game, const TutorialSeen& seen);
