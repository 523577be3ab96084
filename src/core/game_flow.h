#pragma once
// What the game's composition hands the core before a run starts: the first
// scene and how to make the scenes, the start-up steps in their order, and
// the jobs of the persistent controller. The core runs them without knowing
// which part of the game each comes from.

#include <cstdint>
#include <string>
#include <vector>

#include "core/play_events.h"

class Game;

struct GameFlow {
  using Step = void (*)(Game&);
  using AsyncResult = void (*)(Game&, int64_t request, const std::string& kind, int status,
                               const std::string& body);

  // The scene a run starts in, and the maker of every scene (run by start()).
  std::string first_scene;
  Step register_scenes = nullptr;
  // Whether a run may start straight in the level its configuration names;
  // false with the reason when not.
  bool (*first_level_allowed)(Game&, std::string* why) = nullptr;
  // The screen a back button returns to from a scene ("" for none).
  std::string (*back_from)(const std::string& scene) = nullptr;
  // The start-up sequence, once per run.
  std::vector<Step> start_up;

  // Jobs of the persistent controller: when it is made, at every scene start,
  // at each frame, for each web result, and at shut-down before the lists
  // are released.
  std::vector<Step> controller_created;
  std::vector<Step> scene_started;
  std::vector<Step> each_frame;
  std::vector<AsyncResult> async_results;
  std::vector<Step> shut_down;
  // Keeps the progress (core/save_progress.h).
  Step save = nullptr;
  // The tutorials' schedule (core/tutorial_requests.h).
  bool (*tutorial_due)(Game&, int trigger_kind, int index) = nullptr;
  void (*replay_level_tutorials)(Game&, int level) = nullptr;
  // The panel a mode's play ends in (the daily board's result, the bonus
  // level's prize boxes) instead of the numbered levels' medal dialogs.
  Step show_mode_result = nullptr;
  // The daily date check, started on the way back to level select.
  Step date_check = nullptr;

  // What happened in play, and who listens (core/play_events.h).
  PlayEvents events;
};

// Runs the start-up steps once per run.
void run_start_up(Game& game);
