#include "progress/achievement_toast.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "progress/achievement_art.h"

void obj_achievement_toast::on_create() {
  depth = -700;
  visible = false;
  persistent = true;
  mask = {-360, -60, 360, 60};
  // Off screen until the persistent controller takes it from the queue.
  y = -200;
  game().ach_queue.push_back(id);
}

void obj_achievement_toast::on_alarm(int timer) {
  if (timer == 0) {
    alarm[1] = fade_time;
  } else if (timer == 1) {
    runtime().destroy(this);
  }
}

void obj_achievement_toast::on_user_event(int event) {
  // A tap while it shows cuts the four seconds short.
  if (event != tap_event || alarm[0] < 0) return;
  alarm[0] = -1;
  alarm[1] = fade_time;
}

void obj_achievement_toast::on_draw(Canvas& canvas) {
  Game& g = game();
  if (alarm[1] >= 0) opacity = std::max(0.0, opacity - fade_time / 1000.0);
  double a = opacity;
  canvas.draw_sprite_ext(spr_textbox_achievement, 0, x, y, 1, 1, 0, colors::white, 0.8 * a);
  if (!ach_sprite.empty())
    canvas.draw_sprite_ext(ach_sprite, ach_image, x - 420, y - 20, 1, 1, 0, colors::white, a);
  if (type == toast_type_achievement) draw_ach_stars(canvas, ach, x - 420, y + 75, a);
  const std::string& heading = type == toast_type_achievement ? g.TXT_ACHIEVEMENT_UNLOCKED : title;
  // The daily bonus names its day of the streak.
  std::string counter =
      type == toast_type_achievement
          ? std::to_string(count) + "/" + std::to_string(count)
          : g.TXT_DAILY_BONUS_DAY_PART_1 + std::to_string(count) + g.TXT_DAILY_BONUS_DAY_PART_2;
  canvas.set_text(g.font_arial_45, colors::white, a);
  if (type == toast_type_notice) {
    // Up to three wrapped lines under the heading, clear of it and of the
    // box's foot.
    canvas.draw_text(x, y - 78, heading);
    canvas.font = g.font_arial_30;
    canvas.draw_text_ext(x, y + 28, desc, 36, 640);
  } else {
    canvas.draw_text(x, y - 60, heading);
    canvas.font = g.font_arial_30;
    canvas.draw_text(x, y, desc);
    canvas.draw_text(x, y + 60, counter);
  }
  canvas.alpha = 1;
}

void obj_achievement_toast::describe(FieldSink& s) const {
  parent_toast::describe(s);
  s.field("title", title);
  s.field("desc", desc);
  s.field("ach_sprite", ach_sprite);
  s.field("ach_image", ach_image);
  s.field("ach", ach);
  s.field("count", count);
  s.field("type", type);
  s.field("fade_time", fade_time);
  s.field("opacity", opacity);
}
