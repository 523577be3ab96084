/*
 * Shows the words played and the board's best word in a panel over the result dialog. Opening it
 * creates the panel together with its arrows, swipe area and close button; the panel gathers its
 * data once, in on_create, and removes those helpers when it is destroyed. The arrows and swipe
 * area work through level_review_list on the panel's scroll offsets, and the panel eases towards
 * its target between swipes. Drawing and tapping use the same row measures, so these have to
 * change together.
 */
#include "levels/level_review.h"

#include <algorithm>
#include <cmath>

#include "core/sound.h"
#include "platform/gfx/utf8.h"
#include "ui/draw_routines.h"
#include "ui/scroll.h"
#include "wordplay/best_word.h"
#include "wordplay/definitions.h"
#include "wordplay/spelling_tiles.h"

namespace {
constexpr double review_depth = -700;  // over the dialog and its buttons
constexpr double review_controls_depth = -800;
// The list: six rows of 80 px from y 380.
constexpr double first_row_y = 380, row_step = 80, rows_in_window = 6;
// The centre of the sixth row: 380 + 5 * 80 = 780.
constexpr double last_row_y = first_row_y + (rows_in_window - 1) * row_step;
constexpr double best_word_y = 1010, best_tiles_width = 880;
constexpr double definition_y = 1230;
constexpr Color panel_colour{40, 40, 48};
constexpr Color soft_white{220, 220, 220};
constexpr Color selected_colour{90, 90, 110};

int review_rows(Game& g) {
  auto* panel = g.rt.first<obj_level_review>();
  return panel ? static_cast<int>(panel->words.size()) : 0;
}

// A long best word takes two rows of tiles, so they stay large enough to read.
constexpr size_t longest_row = 11;

// Counts decoded letters, not bytes. Eleven letters stay in one row, while thirteen split into 7
// and 6. The first row is never the shorter one, which best_tiles_scale relies on.
std::vector<std::u32string> best_tile_rows(const std::string& word) {
  std::u32string letters = utf8_decode(word);
  if (letters.size() <= longest_row) return {letters};
  size_t first = (letters.size() + 1) / 2;
  return {letters.substr(0, first), letters.substr(first)};
}

double best_tiles_scale(const std::string& word) {
  // At least 1, so an empty word does not divide by zero. Nine tiles still fit at 0.75; eleven
  // need 880 / 1320, about 0.67.
  const double n = static_cast<double>(std::max<size_t>(best_tile_rows(word)[0].size(), 1));
  return std::min(0.75, best_tiles_width / (n * 120));
}
}  // namespace

const ScrollList level_review_list{
    .offsets = owner_offsets<obj_level_review>,
    .step = row_step,
    .window = row_step * rows_in_window,
    .rows = review_rows,
    // A short list only nudges, as the collection does.
    .nudge_when_short = true,
    .over_dialog = true,
};

void offer_level_review(Game& g) {
  g.rt.create<obj_button_review>(540, 960 + dialog_second_row_dy);
  textbox_add_row(g);
}

void open_level_review(Game& g) {
  // One panel at a time, so a repeated tap does not stack a second set of controls.
  if (g.rt.count<obj_level_review>() > 0) return;
  play_sound(g, "sound_button_menu");
  g.rt.create<obj_level_review>(540, 960, review_depth);
  // The arrows are of different types, so both are cast to Instance to share one loop.
  for (auto* arrow : {static_cast<Instance*>(g.rt.create<obj_review_scroll_up>(950, 420)),
                      static_cast<Instance*>(g.rt.create<obj_review_scroll_down>(950, 740))})
    arrow->depth = review_controls_depth;
  // Centred at y 580 and reaching 240 each way, the swipe area covers 340 to 820, the same span
  // that row_at accepts.
  auto* swipe = g.rt.create<obj_swipe_review>(500, first_row_y + (last_row_y - first_row_y) / 2);
  swipe->mask = {-400, -rows_in_window * row_step / 2, 400, rows_in_window * row_step / 2};
  swipe->depth = review_controls_depth;
  g.rt.create<obj_button_review_close>(540, 1720);
}

void close_level_review(Game& g) {
  // Only the panel is destroyed here; its on_destroy takes the controls with it.
  for (auto* panel : g.rt.all<obj_level_review>()) g.rt.destroy(panel);
}

void obj_button_review::on_create() {
  depth = -600;
  mask = {-170, -55, 170, 55};
}

void obj_button_review::on_user_event(int event) {
  if (event == tap_event) open_level_review(game());
}

void obj_button_review::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_textbox_button", 0, x, y);
  canvas.set_text(game().font_arial_45, colors::white);
  canvas.draw_text(x, y, game().TXT_REVIEW);
}

void obj_level_review::on_create() {
  depth = review_depth;
  mask = {-540, -960, 540, 960};
  Game& g = game();
  // Without a level controller the list stays empty and the panel shows its no-words text.
  if (auto* c = runtime().first<ctrl_level>()) words = c->words_played;
  const std::vector<BoardLetter> tiles = board_letters(g);
  BestWord best = board_best_word(g);
  best_word = {best.word, best.points};
  best_colour = best.colour;
  best_colours = spelling_colours(tiles, best.word, best.colour);
  definition = g.TXT_REVIEW_TAP_WORD;
}

void obj_level_review::on_destroy() {
  Runtime& rt = runtime();
  for (auto* arrow : rt.all<obj_review_scroll_up>()) rt.destroy(arrow);
  for (auto* arrow : rt.all<obj_review_scroll_down>()) rt.destroy(arrow);
  for (auto* swipe : rt.all<obj_swipe_review>()) rt.destroy(swipe);
  for (auto* button : rt.all<obj_button_review_close>()) rt.destroy(button);
  // Closing during a swipe must not leave the flag set once the swipe area is gone.
  game().swiping = 0;
}

void obj_level_review::on_step() {
  // Easing waits while a swipe is under way, so the two do not both move the list.
  if (game().swiping == 0) current_scroll = ease_scroll(current_scroll, target_scroll);
}

int obj_level_review::row_at(double py) const {
  const double top = first_row_y - row_step / 2;
  // Rows scrolled out of the window cannot be hit. With a scroll of 80, a tap at y 400 gives (400
  // - 340 + 80) / 80 = 1.75, so row 1.
  if (py < top || py >= top + rows_in_window * row_step) return -1;
  int row = static_cast<int>((py - top + current_scroll) / row_step);
  return row >= 0 && row < static_cast<int>(words.size()) ? row : -1;
}

void obj_level_review::on_tap(double px, double py) {
  Game& g = game();
  if (list_input_blocked(g)) return;
  // These limits leave out the arrows at x 950. A tap on an empty part of the list falls through
  // to the best word test.
  if (px > 100 && px < 880) {
    if (int row = row_at(py); row >= 0) {
      select(words[static_cast<size_t>(row)].word);
      return;
    }
  }
  // The reach follows the tile scale and is tall enough for two rows: at 0.75 it is 100 px above
  // and below y 1010. The width is not checked.
  if (!best_word.word.empty() &&
      std::abs(py - best_word_y) < 120 * best_tiles_scale(best_word.word) + 10)
    select(best_word.word);
}

void obj_level_review::select(const std::string& word) {
  play_sound(game(), "sound_button_menu");
  selected = word;
  definition = definition_text(game(), word);
}

void obj_level_review::on_back_key() { close_level_review(game()); }

void obj_level_review::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.85, false);
  canvas.rect(60, 130, 1020, 1800, panel_colour, 1, false);
  canvas.rect(60, 130, 1020, 1800, soft_white, 1, true);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 210, g.TXT_REVIEW);
  canvas.set_text(g.font_arial_30, soft_white);
  canvas.draw_text(540, 295, g.TXT_REVIEW_WORDS_PLAYED);

  if (words.empty()) {
    canvas.draw_text(540, first_row_y + 2 * row_step, g.TXT_REVIEW_NO_WORDS);
  }
  for (size_t i = 0; i < words.size(); ++i) {
    const double y = first_row_y + static_cast<double>(i) * row_step - current_scroll;
    const double a = list_row_alpha(y, first_row_y, last_row_y, row_step / 2);
    if (a <= 0) continue;
    // Compared by word, so a word played twice is highlighted in both rows.
    if (words[i].word == selected)
      canvas.rect(110, y - row_step / 2 + 6, 870, y + row_step / 2 - 6, selected_colour, a, false);
    canvas.set_text(g.font_arial_45, colors::white, a, HAlign::left);
    canvas.draw_text(140, y, words[i].word);
    canvas.set_text(g.font_arial_45, colors::white, a, HAlign::right);
    canvas.draw_text(840, y, "+" + std::to_string(words[i].points));
  }

  canvas.set_text(g.font_arial_30, soft_white);
  canvas.draw_text(540, 880, g.TXT_REVIEW_BEST_WORD);
  if (best_word.word.empty()) {
    canvas.draw_text_ext(540, best_word_y, g.TXT_REVIEW_NO_BEST_WORD, -1, 800);
  } else {
    const double scale = best_tiles_scale(best_word.word);
    const auto rows = best_tile_rows(best_word.word);
    // Keeps the rows centred on best_word_y: two rows at scale 0.75 stand at 965 and 1055, a
    // single row at 1010.
    const double top = best_word_y - (static_cast<double>(rows.size()) - 1) * 60 * scale;
    auto colour = best_colours.begin();
    for (size_t r = 0; r < rows.size(); ++r) {
      // Each row takes the next colours in letter order, 7 and then 6 for thirteen letters. The
      // minimum stops at the end of best_colours when it holds fewer entries than the word has
      // letters.
      const auto end =
          colour + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(rows[r].size()),
                                            best_colours.end() - colour);
      draw_letter_tiles(canvas, 540, top + static_cast<double>(r) * 120 * scale, rows[r],
                        std::vector<int>(colour, end), scale);
      colour = end;
    }
    canvas.set_text(g.font_arial_45, colors::white);
    canvas.draw_text(540, best_word_y + 120, "+" + std::to_string(best_word.points));
  }

  if (!selected.empty()) {
    canvas.set_text(g.font_arial_45, colors::white);
    canvas.draw_text(540, definition_y, selected);
  }
  canvas.set_text(g.font_arial_30, soft_white, 1, HAlign::center, VAlign::top);
  canvas.draw_text_ext(540, definition_y + 50, definition, -1, 860);
  // Replaces the top alignment used for the definition, so that it does not carry over to later
  // text.
  canvas.set_text(g.font_arial_30, soft_white);
}

void obj_level_review::describe(FieldSink& s) const {
  std::vector<std::string> list;
  for (const PlayedWord& w : words) list.push_back(w.word + " " + std::to_string(w.points));
  s.field("words", list);
  s.field("best_word", best_word.word + " " + std::to_string(best_word.points));
  s.field("current_scroll", current_scroll);
  s.field("target_scroll", target_scroll);
  s.field("selected", selected);
  s.field("definition", definition);
}

void obj_button_review_close::on_create() {
  depth = review_controls_depth;
  mask = {-170, -55, 170, 55};
}

void obj_button_review_close::on_user_event(int event) {
  if (event != tap_event) return;
  play_sound(game(), "sound_button_menu");
  close_level_review(game());
}

void obj_button_review_close::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_textbox_button", 1, x, y);
  canvas.set_text(game().font_arial_45, colors::white);
  canvas.draw_text(x, y, game().TXT_CLOSE);
}
