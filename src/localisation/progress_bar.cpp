/*
 * Builds the progress dialog and keeps its line of text current. Each step on_step rewrites the
 * caption from the word counts of ctrl_language, unless a download runs, and on_draw only paints
 * what the caption then holds. The download form of that line comes from download_caption.
 */
#include "localisation/progress_bar.h"

#include <algorithm>
#include <cstdio>

#include "localisation/language_screen.h"

void obj_progress_bar::on_create() {
  depth = -500;
  mask = {-170, -50, 170, 50};
}

void obj_progress_bar::on_step() {
  Game& g = game();
  // The caption stays as it is during a download, so word counts don't overwrite the amounts.
  if (g.downloading != 0) return;
  int64_t cur = 0, num = 0;
  if (auto* c = runtime().first<ctrl_language>()) {
    cur = c->cur_words;
    num = c->num_words;
  }
  caption = std::to_string(cur) + "/" + std::to_string(num);
}

void obj_progress_bar::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_textbox_button", 0, x, y);
  canvas.set_text(game().font_arial_45, colors::white);
  canvas.draw_text(x, y, caption);
}

void obj_progress_bar::describe(FieldSink& s) const { s.field("caption", caption); }

std::string download_caption(int64_t received, int64_t total) {
  // The larger amount picks one unit for both: 45000 of 812000 reads "45 / 812 kB".
  const bool megabytes = std::max(received, total) >= 1000000;
  const double unit = megabytes ? 1e6 : 1e3;
  const char* amount = megabytes ? "%.1f" : "%.0f";
  auto format = [&](int64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, amount, static_cast<double>(bytes) / unit);
    return std::string(text);
  };
  std::string caption = format(received);
  if (total > 0) caption += " / " + format(total);
  return caption + (megabytes ? " MB" : " kB");
}

void open_progress_dialog(Game& g, const std::string& title, int kind, const std::string& text) {
  textbox_open(g, title, kind, text);
  // Alone the bar is centred at 540; beside the no button it moves right to 780.
  if (kind == textbox_progress_cancel) {
    g.rt.create<obj_progress_bar>(780, 960 + dialog_buttons_dy);
    g.rt.create<obj_button_answer_no>(300, 960 + dialog_buttons_dy);
  } else {
    g.rt.create<obj_progress_bar>(540, 960 + dialog_buttons_dy);
  }
}
