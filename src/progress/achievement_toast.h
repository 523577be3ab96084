#pragma once
// The toast that announces an achievement (or a day of the daily bonus);
// waits in ach_queue until the persistent controller shows it, shows for
// four seconds (or until tapped), fades and then removes itself.

#include <string>

#include "core/toast.h"

constexpr int toast_type_achievement = 0;
constexpr int toast_type_daily_bonus = 1;
// A notice (persistence/save_notice.h): a heading and a wrapped line, no count.
constexpr int toast_type_notice = 2;

class obj_achievement_toast : public parent_toast {
  GF_KIND(obj_achievement_toast, parent_toast)
  std::string title;
  std::string desc;
  std::string ach_sprite;  // the picture at the toast's left
  int ach_image = 0;       // its image within the sprite
  int ach = 0;             // stars to draw (achievement toasts)
  int64_t count = 0;       // the number shown under the text
  int type = toast_type_achievement;
  int fade_time = 60;  // frames of the fade; the opacity falls fade_time / 1000 a frame
  double opacity = 1;

  void on_create() override;
  void on_alarm(int timer) override;
  void on_user_event(int event) override;
  void on_draw(Canvas& canvas) override;
  void describe(FieldSink& s) const override;
};
