/*
 * Creates, times and draws the marks that powers leave, and pays out their points. Each object
 * runs on its own alarms or position and destroys itself when done. Both managers end by passing
 * their points to show_power_points, which adds them to the score and fills the word popup.
 */
#include "powers/power_effects.h"

#include <algorithm>

#include "obstacles/boosters.h"
#include "platform/gfx/canvas.h"
#include "wordplay/board.h"
#include "wordplay/tile.h"
#include "wordplay/word_display.h"

namespace {
constexpr double depth_splatter = 100;
constexpr int explosion_frames = 15;
}  // namespace

void show_power_points(Game& g, int64_t points) {
  if (points <= 0) return;
  g.score += points;
  if (auto* popup = g.rt.first<draw_word_score>()) {
    // The popup also serves words, so bonuses left from the last word are cleared before these
    // points are shown.
    popup->color_bonus = popup->time_bonus = popup->move_bonus = 0;
    popup->animation = 30;
    popup->points = points;
  }
}

obj_splatter* make_splatter(Game& g, double x, double y, int colour, double downscale,
                            int alarmtime, int fadetime) {
  auto* s = g.rt.create<obj_splatter>(x, y);
  s->sprite = "spr_splatter_" + std::to_string(g.plat.random.irandom_range(0, 2));
  s->image = std::clamp(colour, 0, 4);
  s->downscale = downscale;
  // Both times are at least 1 because scale() and opacity() divide by them.
  s->alarmtime = std::max(1, alarmtime);
  s->fadetime = std::max(1, fadetime);
  s->alarm[0] = s->alarmtime;
  return s;
}

void obj_splatter::on_create() { depth = depth_splatter; }

// Timer 0 ends the growth and starts the fade on timer 1, whose end removes the splash.
void obj_splatter::on_alarm(int timer) {
  if (timer == 0) {
    alarm[1] = fadetime;
  } else if (timer == 1) {
    runtime().destroy(this);
  }
}

double obj_splatter::scale() const {
  // With alarmtime 10, downscale 2 and 5 frames left, the scale is (1 - 0.5) / 2 = 0.25, on its
  // way to 0.5.
  if (alarm[0] > 0) return (1 - static_cast<double>(alarm[0]) / alarmtime) / downscale;
  return 1 / downscale;
}

double obj_splatter::opacity() const {
  if (alarm[1] > 0) return static_cast<double>(alarm[1]) / fadetime;
  return alarm[0] > 0 ? 1 : 0;
}

void obj_splatter::on_draw(Canvas& canvas) {
  double a = opacity();
  if (a > 0)
    canvas.draw_sprite_ext(sprite, static_cast<int>(image), x, y, scale(), scale(), 0,
                           colors::white, a);
  // An animated splash stops on its last frame, 14, instead of starting over.
  if (image_speed > 0) image = std::min(image + image_speed, explosion_frames - 1.0);
}

void obj_splatter::describe(FieldSink& s) const {
  s.field("alarmtime", alarmtime);
  s.field("fadetime", fadetime);
  s.field("downscale", downscale);
  s.field("sprite", sprite);
  s.field("image", image);
}

// This class sets no timer itself: whoever creates the manager must fill `points` and start alarm
// 0.
void obj_explosion_manager::on_alarm(int timer) {
  if (timer != 0) return;
  show_power_points(game(), points);
  runtime().destroy(this);
}

void obj_explosion_manager::describe(FieldSink& s) const { s.field("points", points); }

void obj_tornado_manager::on_create() { alarm[0] = 32; }

void obj_tornado_manager::on_step() {
  Game& g = game();
  // A streak starts on about half of the steps, so roughly 16 over the 32 the sweep lasts.
  if (g.plat.random.irandom_range(0, 1) == 1)
    g.rt.create<obj_tornado_effect>(0, static_cast<double>(g.plat.random.irandom_range(360, 1200)));
}

void obj_tornado_manager::on_alarm(int timer) {
  if (timer != 0) return;
  Game& g = game();
  int64_t points = 0;
  for (parent_letter* t : g.rt.all<parent_letter>()) {
    // Tiles at or above the entry line are neither removed nor paid for.
    if (t->y <= board_entry_y) continue;
    // Only letters pay: 12 letters and 2 boosters swept away give 1200 points.
    if (dynamic_cast<obj_letter*>(t)) points += 100;
    if (t->type != 1 || t->booster != booster_skull) g.rt.destroy(t);
  }
  show_power_points(g, points);
  runtime().destroy(this);
}

void obj_tornado_effect::on_create() {
  depth = depth_splatter;
  hspeed = 90;
}

void obj_tornado_effect::on_step() {
  // The streak reaches 90 px either side of x, so past 1200 its tail is already clear of the 1080
  // px wide screen.
  if (x > 1200) runtime().destroy(this);
}

void obj_tornado_effect::on_draw(Canvas& canvas) {
  canvas.rect(x - 90, y - 1.5, x + 90, y + 1.5, colors::white, 1, false);
}
