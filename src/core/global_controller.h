#pragma once
// The one controller that lives across every scene: it routes taps and
// presses to the top-most tappable instance, shows queued achievement
// toasts, runs the adverts and the connectivity watch (core/advertising.h),
// receives the results of web requests, and saves and releases everything
// when the game ends.

#include "core/game_object.h"

class global_controller : public GameObject {
  GF_KIND(global_controller, GameObject)
  int64_t cloud_check_string = 0;
  int64_t save_check_string = 0;
  int64_t get = 0;
  // The advert scene has been left (it is left once).
  bool advert_left = false;

  static constexpr int timer_poll = 0;    // the connectivity poll
  static constexpr int timer_banner = 1;  // the banner shown again
  static constexpr int timer_advert = 2;  // the interstitial's two seconds

  void on_create() override;
  void on_scene_start() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_global_tap(double px, double py) override;
  void on_global_pressed(double px, double py) override;
  void on_back_key() override;
  void on_async(int64_t request, const std::string& kind, int status,
                const std::string& body) override;
  void on_destroy() override;
  void on_game_end() override;
  void describe(FieldSink& sink) const override;

 private:
  void shut_down();
  bool shut_down_done_ = false;
};

// Leaves a finished level: to the advert scene when an advert is ready, else
// to level select (after free mode, mode select).
void return_to_level_select(Game& game);
