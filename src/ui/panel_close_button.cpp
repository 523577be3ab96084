#include "ui/panel_close_button.h"

#include "core/textbox.h"

namespace {
// Above the panel and its buttons, so it is the one a tap on it reaches.
constexpr double depth_close = -650;
}  // namespace

void parent_panel_close::on_create() {
  depth = depth_close;
  mask = {-170, -50, 170, 50};
}

void parent_panel_close::on_user_event(int event) {
  if (event == tap_event) close();
}

void parent_panel_close::on_draw(Canvas& canvas) {
  Game& g = game();
  draw_dialog_button(g, canvas, x, y, g.TXT_CLOSE, true);
}
