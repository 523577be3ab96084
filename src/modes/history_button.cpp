#include "modes/history_button.h"

#include "modes/history_panel.h"
#include "ui/back_button.h"

void obj_button_daily_history::on_create() {
  // Above the list's entries, whose rows scrolled out of the list's window
  // pass under it (unseen and not tappable there).
  depth = 150;
  mask = {-180, -60, 180, 60};
}

void obj_button_daily_history::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || menu_input_blocked(g)) return;
  open_daily_history(g);
}

void obj_button_daily_history::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.draw_sprite("spr_button_360x120", 0, x, y);
  // A small bar chart, the panel's own picture, beside the caption.
  const double base = y + 24, left = x - 138;
  const double heights[3] = {22, 40, 30};
  for (int i = 0; i < 3; ++i)
    canvas.rect(left + 18 * i, base - heights[i], left + 18 * i + 12, base, colors::white, 1,
                false);
  canvas.set_text(g.font_orator_40, colors::white);
  canvas.draw_text(x + 22, y + 4, g.TXT_HISTORY_UPPER);
}
