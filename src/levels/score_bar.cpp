/*
 * Draws the score as a bar that runs after the real score, with medal marks in ordinary levels and
 * prize milestones in the bonus level. on_draw picks the bar by level type, and either bar calls
 * catch_up before it measures its fill, so the shown score advances by drawing, not by a step of
 * its own. Marks, prizes and sounds follow the shown score, so they come when the bar visibly gets
 * there. The targets are read from the level controller at each draw, and on_scene_start clears
 * what the previous level lit.
 */
#include "levels/score_bar.h"

#include <algorithm>

#include "core/sound.h"
#include "levels/ctrl_level.h"
#include "levels/level_targets.h"
#include "levels/mission_panel.h"
#include "ui/draw_routines.h"
#include "ui/fonts.h"
#include "wordplay/board.h"

namespace {
constexpr Color dark_text{64, 64, 64};
const char* const medal_sounds[3] = {"sound_medal_bronze", "sound_medal_silver",
                                     "sound_medal_gold"};
}  // namespace

void draw_score::on_scene_start() {
  display_score = 0;
  next_progress = 500;
  medal_bronze = medal_silver = medal_gold = 0;
  alpha_bronze = alpha_silver = alpha_gold = 0;
  // -1 means not reached yet; a reached milestone holds 0 to 4, so zero could not serve as the
  // empty mark.
  prize.fill(-1);
  alpha.fill(0);
  counter = animation = 0;
  animation_x = 0;
  animation_subimg = 0;
  // The bonus bar's milestone lines must fall inside it (y 50 to 100).
  if (game().level_type == LevelType::bonus) y = 130;
}

// Closes an eighth of the gap per call, held between 10 and 200 points: a gap of 4000 moves 200,
// one of 800 moves 100 and one of 40 moves 10. The min stops the last step at the real score, and
// a score that falls is followed at once.
void draw_score::catch_up(double target_gold) {
  Game& g = game();
  double score = static_cast<double>(g.score);
  if (display_score < score)
    display_score =
        std::min(score, display_score + std::clamp((score - display_score) / 8, 10.0, 200.0));
  else if (display_score > score)
    display_score = score;
  // next_progress does not go back here, so a tick sounds once even if the score falls and climbs
  // again. With gold at 10000 the tick at 500 has pitch 0.95 and gain 1.475; later ticks are
  // higher and softer.
  while (display_score >= next_progress) {
    double gain = 1 + (target_gold - next_progress) / 20000;
    double pitch = std::clamp(1 + (next_progress - 1000) / 10000, 0.0, 5.0);
    if (g.sound == 1) g.plat.audio->play("sound_progress_bar", pitch, std::max(0.0, gain));
    next_progress += 500;
  }
}

void draw_score::on_draw(Canvas& canvas) {
  int t = game().level_type;
  if (is_endless_mode_type(t)) return;
  if (t == LevelType::bonus)
    draw_bonus_bar(canvas);
  else
    draw_level_bar(canvas);
}

void draw_score::draw_level_bar(Canvas& canvas) {
  Game& g = game();
  auto* c = runtime().first<ctrl_level>();
  double gold = c && c->target_gold > 0 ? c->target_gold : 1;
  draw_rect_endrounded(canvas, x - 240, x + 240, x + 240, y - 90, y - 30, 12, colors::white);
  draw_rect_endrounded(canvas, x - 235, x + 235, x + 235, y - 85, y - 35, 9, colors::black);
  catch_up(gold);
  double fill = x - 235 + 470 * std::min(1.0, display_score / gold);
  draw_rect_endrounded(canvas, x - 235, x + 235, fill, y - 85, y - 35, 9,
                       get_subcolor(g, g.theme, 1));
  // The inner bar is 470 px wide, so a silver target of 3000 with gold at 6000 is marked 235 px
  // in, at x.
  double marks[3] = {x - 235 + 470 * (c ? c->target_bronze : 0) / gold,
                     x - 235 + 470 * (c ? c->target_silver : 0) / gold, x + 235};
  int* flags[3] = {&medal_bronze, &medal_silver, &medal_gold};
  double* alphas[3] = {&alpha_bronze, &alpha_silver, &alpha_gold};
  double targets[3] = {c ? double(c->target_bronze) : 0, c ? double(c->target_silver) : 0, gold};
  // Each target is marked in its medal's colour, its score above the bar.
  canvas.set_text(g.font_arial_30, dark_text);
  for (int m = 0; m < 3; ++m) {
    if (!c || c->target_gold <= 0 || targets[m] <= 0) continue;
    // Held 3 px from the bar's end, half the line's width, so that gold's mark stays inside.
    double mark = std::min(marks[m], x + 232);
    canvas.line(mark, y - 85, mark, y - 35, 6, medal_color(m), 1 - *alphas[m]);
    canvas.draw_text(marks[m], y - 112, std::to_string(static_cast<int64_t>(targets[m])));
  }
  // The flag is set in one draw and the fade starts in the next, 0.2 a draw, so the trophy is
  // opaque after five while the target's line fades out by the same alpha.
  for (int m = 0; m < 3; ++m) {
    if (*flags[m] == 0) {
      if (c && display_score >= targets[m] && targets[m] > 0) {
        *flags[m] = 1;
        play_sound(g, medal_sounds[m]);
        runtime().effects().spawn(EffectKind::ring, marks[m], y - 45, EffectSize::medium,
                                  colors::white);
        runtime().effects().spawn(EffectKind::spark, marks[m], y - 45, EffectSize::medium,
                                  medal_color(m));
      }
    } else {
      *alphas[m] = std::min(1.0, *alphas[m] + 0.2);
      canvas.draw_sprite_ext("spr_trophy_60x60", m, marks[m], y - 45, 0.75, 0.75, 0, colors::white,
                             *alphas[m]);
    }
  }
  // The counter comes last in the test, so it advances only while gold is lit and the game runs:
  // one spark every fourth such draw.
  if (medal_gold == 1 && c && c->game_over == 0 && ++counter % 4 == 0) {
    Random& r = g.plat.random;
    runtime().effects().spawn(EffectKind::spark, r.random_range(x - 235, x + 235),
                              r.random_range(y - 85, y - 35), EffectSize::small, colors::white);
  }
  canvas.set_text(g.font_orator_30, dark_text);
  canvas.draw_text(x, y + 5, g.TXT_SCORE);
  canvas.draw_text(x, y + 55, std::to_string(g.score));
}

void draw_score::draw_bonus_bar(Canvas& canvas) {
  Game& g = game();
  auto* c = runtime().first<ctrl_level>();
  double gold = c && c->target_gold > 0 ? c->target_gold : 10000;
  draw_rect_endrounded(canvas, 120, 960, 960, 45, 105, 12, colors::white);
  draw_rect_endrounded(canvas, 125, 955, 955, 50, 100, 9, colors::black);
  catch_up(gold);
  draw_rect_endrounded(canvas, 125, 955, 125 + 830 * std::min(1.0, display_score / gold), 50, 100,
                       9, get_subcolor(g, g.theme, 1));
  // Milestones run from 1000 to 9000; with gold at 10000 the third stands at 125 + 249 = 374.
  for (int i = 0; i < 9; ++i) {
    double milestone = 1000.0 * (i + 1);
    double mx = 125 + 830 * milestone / gold;
    if (prize[i] < 0 && display_score >= milestone) {
      prize[i] = static_cast<int>(g.plat.random.irandom_range(0, 4));
      animation = 30;
      animation_x = mx;
      animation_subimg = prize[i];
      runtime().effects().spawn(EffectKind::ring, mx, y - 45, EffectSize::medium, colors::white);
      runtime().effects().spawn(EffectKind::spark, mx, y - 45, EffectSize::medium, medal_color(0));
    }
    if (prize[i] >= 0) alpha[i] = std::min(1.0, alpha[i] + 0.2);
    canvas.line(mx, y - 60, mx, y - 35, 6, colors::white, 1 - alpha[i]);
  }
  canvas.set_text(g.font_orator_30, dark_text);
  canvas.draw_text(540, 140, g.TXT_LETTERS_REMAINING);
  canvas.draw_text(540, 190, std::to_string(g.score / 100));
  if (animation > 0) {
    // As animation counts from 30 to 1, the opacity falls from 1.0 to 0.13 and the prize rises 29
    // px.
    double opacity = (animation * 3 + 10) / 100.0;
    canvas.font = g.font_orator_45;
    canvas.color = colors::black;
    canvas.alpha = opacity;
    canvas.draw_text(animation_x - 70, y + 30 + animation, "+");
    canvas.draw_sprite_ext("spr_button_120x120", animation_subimg, animation_x, y + 30 + animation,
                           0.75, 0.75, 0, colors::white, opacity);
    canvas.draw_sprite_ext("spr_prize_90x90", 0, animation_x, y + 30 + animation, 0.75, 0.75, 0,
                           colors::white, opacity);
    canvas.alpha = 1;
    --animation;
  }
}

void draw_score::describe(FieldSink& s) const {
  s.field("display_score", display_score);
  s.field("next_progress", next_progress);
  s.field("medal_bronze", medal_bronze);
  s.field("medal_silver", medal_silver);
  s.field("medal_gold", medal_gold);
  s.field("alpha_bronze", alpha_bronze);
  s.field("alpha_silver", alpha_silver);
  s.field("alpha_gold", alpha_gold);
  s.field("prize", std::vector<double>(prize.begin(), prize.end()));
  s.field("alpha", std::vector<double>(alpha.begin(), alpha.end()));
  s.field("counter", counter);
  s.field("animation", animation);
}
