/*
 * Runs an achievement record as a cell of the grid. On entering the achievements screen it takes
 * its place from pos, then follows the shared scroll offset at each step, fades near the window's
 * edges and opens the progress panel when tapped. In other scenes the record lives on, hidden and
 * parked off screen, because it also holds the player's progress.
 */
#include "progress/achievement.h"

#include "core/scene_names.h"
#include "core/sound.h"
#include "platform/gfx/canvas.h"
#include "progress/achievement_art.h"
#include "progress/achievements.h"
#include "progress/achievements_screen.h"
#include "ui/scroll.h"
#include "ui/swipe_area.h"

namespace {
// 780 + 720 - 240 = 1260: with rows at 780, 1020 and 1260, this is the lowest one fully in view.
constexpr double last_row_y = ach_first_row_y + ach_window - ach_step;
}  // namespace

void obj_achievement::on_create() {
  persistent = true;
  visible = false;
  mask = {-100, -100, 100, 100};
}

void obj_achievement::on_scene_start() {
  if (runtime().scene() == room::achievements) {
    visible = true;
    // Cells fill from left to right, then downwards: pos 7 is column 1 of row 2, so x = 300 + 240
    // = 540 and y = 780 + 480 = 1260.
    x = ach_first_column_x + (pos % 3) * ach_step;
    y = ach_first_row_y + (pos / 3) * ach_step;
  } else {
    // Off screen, so no other screen can tap them.
    visible = false;
    x = y = -100;
  }
}

void obj_achievement::on_step() {
  if (runtime().scene() != room::achievements) return;
  // Worked out afresh from pos and not moved by a difference, so scrolling leaves no drift. At a
  // scroll of 240, row 1 stands at 780.
  y = ach_first_row_y + (pos / 3) * ach_step - achievements_scroll(game());
}

// An open panel sets textbox, which keeps a second one from opening on top. The cell's centre must
// lie from 660 up to, but not including, 1380: half a row beyond the first and last rows in view.
void obj_achievement::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || !visible || runtime().scene() != room::achievements) return;
  if (g.textbox != 0 || list_input_blocked(g)) return;
  // Rows scrolled out of the window refuse taps.
  if (y < ach_first_row_y - ach_step / 2 || y >= last_row_y + ach_step / 2) return;
  play_sound(g, "sound_button_menu");
  achievement_splash_open(g, pos);
}

void obj_achievement::on_draw(Canvas& canvas) {
  double a = list_row_alpha(y, ach_first_row_y, last_row_y, ach_step);
  if (a <= 0) return;
  if (ach >= 0) {
    canvas.draw_sprite_ext(picture, 0, x, y, 1, 1, 0, colors::white, a);
    draw_ach_stars(canvas, ach, x, y + 80, a);
  } else {
    canvas.draw_sprite_ext(spr_ach_locked, 0, x, y, 1, 1, 0, colors::white, a);
    // A padlock says what it waits for and how far the player is, small,
    // where the stars will stand.
    Game& g = game();
    canvas.set_text(g.font_arial_30, Color{64, 64, 64}, a, HAlign::center, VAlign::top);
    TextStyle st = canvas.state_style();
    st.wrap_width = 270;
    st.xscale = st.yscale = 0.8;
    canvas.text(x, y + 66,
                get_ach_desc(g, pos) + "\n" + std::to_string(count) + "/" + std::to_string(goal()),
                st);
    // Undoes the top alignment and the row's fading set for this text, so that they do not carry
    // over into later drawing.
    canvas.valign = VAlign::middle;
    canvas.alpha = 1;
  }
}

void obj_achievement::describe(FieldSink& s) const {
  parent_tappable::describe(s);
  s.field("pos", pos);
  s.field("identifier", identifier);
  s.field("picture", picture);
  s.field("tier", std::vector<double>(tier.begin(), tier.end()));
  s.field("count", count);
  s.field("ach", ach);
}
