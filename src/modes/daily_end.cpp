/*
 * Shows a finished daily board as a full-screen panel and lets the player share its result.
 * open_daily_end creates the panel, fills in its fields, builds the line to share and adds the two
 * buttons. A tap on the share button finds the panel through the runtime and calls share, which
 * starts a countdown that on_step runs down and on_draw fades out. Destroying the panel is what
 * leads to the mode scene.
 */
#include "modes/daily_end.h"

#include "core/scene_names.h"
#include "modes/daily_history.h"
#include "wordplay/board.h"

namespace {
// Two seconds of "copied".
constexpr int confirmation_time = 60;
// Indexed by daily_medal's result: grey for no medal, then bronze, silver and gold.
constexpr Color medal_colours[4] = {
    {128, 128, 128}, {205, 127, 50}, {200, 200, 210}, {255, 204, 0}};
}  // namespace

void obj_daily_end::on_create() { depth = depth_dialog; }

void obj_daily_end::on_destroy() { runtime().goto_scene(room::mode); }

void obj_daily_end::on_step() {
  if (confirmation_frames > 0) --confirmation_frames;
}

void obj_daily_end::share() {
  Game& g = game();
  ShareWay way = g.plat.share(line);
  // When sharing fails the line itself is shown, so the player can still read it.
  confirmation = way == ShareWay::failed ? line : g.TXT_SHARE_COPIED;
  confirmation_frames = confirmation_time;
}

void obj_daily_end::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.94, false);
  std::string title = g.TXT_DAILY_LOWER;
  if (result.practice) title += " (" + g.TXT_DAILY_PRACTICE_LOWER + ")";
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 560, title);
  canvas.set_text(g.font_arial_30, colors::white);
  // The line's words (the font has no emoji: the medal is the disc below,
  // the squares follow as the tiles' colours).
  canvas.draw_text(540, 630,
                   "Glyphfall " + daily_date_text(result.day, g.language) + " \u00B7 " +
                       daily_score_text(result.score, g.language));

  int medal = daily_medal(result.score);
  canvas.circle(540, 760, 80, medal_colours[medal], medal_colours[medal], 1, false);
  canvas.set_text(g.font_orator_40, medal > 0 ? colors::black : colors::white);
  canvas.draw_text(540, 764, daily_score_text(result.score, g.language));

  canvas.set_text(g.font_arial_30, colors::white);
  canvas.draw_text(540, 890, g.TXT_DAILY_WORDS + ": " + std::to_string(result.word_colours.size()));
  // One square per word, as the result line has them.
  const double size = 60, gap = 14;
  // The last square has no gap after it: 8 words give 8 * 74 - 14 = 578, so the row starts at 540
  // - 289 = 251. With no words the loop below draws nothing.
  double width = result.word_colours.size() * (size + gap) - gap;
  double left = 540 - width / 2;
  for (size_t i = 0; i < result.word_colours.size(); ++i) {
    int c = result.word_colours[i];
    // A word of mixed colours is -1 and gets a white square.
    Color face = c >= 0 ? get_subcolor(g, c, 1) : colors::white;
    double x0 = left + i * (size + gap);
    canvas.rect(x0, 940, x0 + size, 940 + size, face, 1, false);
  }

  canvas.set_text(g.font_arial_30, colors::white);
  canvas.draw_text(540, 1070, g.TXT_DAILY_BEST_WORD);
  canvas.set_text(g.font_orator_40, colors::white);
  canvas.draw_text(540, 1125, best_word);

  if (confirmation_frames > 0) {
    // Full strength until 15 steps are left, then fading: 6 steps left give 0.4.
    canvas.set_text(g.font_arial_30, colors::white, std::min(1.0, confirmation_frames / 15.0));
    canvas.draw_text(540, 1360, confirmation);
    canvas.alpha = 1;
  }
}

void obj_daily_end::describe(FieldSink& s) const {
  s.field("day", result.day);
  s.field("score", result.score);
  s.field("word_colours",
          std::vector<double>(result.word_colours.begin(), result.word_colours.end()));
  s.field("practice", result.practice ? 1 : 0);
  s.field("line", line);
  s.field("best_word", best_word);
  s.field("counted", counted);
  s.field("confirmation", confirmation);
  s.field("confirmation_frames", confirmation_frames);
}

void obj_button_daily_share::on_user_event(int event) {
  if (event != tap_event) return;
  // Without a panel the tap does nothing.
  if (auto* panel = runtime().first<obj_daily_end>()) panel->share();
}

obj_daily_end* open_daily_end(Game& g, const DailyResult& result, const std::string& best_word,
                              bool counted) {
  g.textbox = 1;
  auto* panel = g.rt.create<obj_daily_end>(540, 960);
  // These are set after create, so on_create cannot count on them.
  panel->result = result;
  panel->best_word = best_word;
  panel->counted = counted ? 1 : 0;
  panel->line = daily_result_line(result, g.language, g.TXT_DAILY_PRACTICE_LOWER);
  g.rt.create<obj_button_daily_share>(300, 1250);
  auto* close = g.rt.create<obj_button_close>(780, 1250);
  close->caption = g.TXT_OK;
  return panel;
}
