#pragma once
// The controller of one play of a level: set-up, clock, end rules and the
// result dialog.

#include <string>

#include "levels/bonus_end.h"
#include "wordplay/level_play.h"

class ctrl_level : public parent_level_play {
  GF_KIND(ctrl_level, parent_level_play)
  BonusEnd bonus_end;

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
