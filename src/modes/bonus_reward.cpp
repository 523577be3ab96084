/*
 * Turns the bonus level's score into prize boxes and shows them. Everything is settled and
 * announced on creation: prizes counts the boxes of each colour and differentprizes the colours
 * won, and drawing only reads them. Destroying the panel leads to the mode scene.
 */
#include "modes/bonus_reward.h"

#include <algorithm>
#include <string>

#include "core/scene_names.h"
#include "core/game.h"
#include "core/reward_types.h"
#include "levels/score_bar.h"

void obj_all_or_nothing_reward::on_create() {
  depth = -400;
  Game& g = game();
  // A full score earns 14 boxes: one of each of the five colours, then nine from the loop below.
  if (g.score == 10000) {
    for (int colour = 0; colour < 5; ++colour) {
      g.flow.events.announce(g, RewardEarned{reward_type_prize_box, colour});
      ++prizes[colour];
    }
    randomprizes = 9;
  } else {
    // One box for each full 1000 points: 4700 gives 4, and anything under 1000 gives none.
    randomprizes = static_cast<int>(std::clamp<int64_t>(g.score / 1000, 0, 9));
  }
  // Milestones the shown score has not reached yet still draw their colour.
  auto* bar = runtime().first<draw_score>();
  for (int i = 0; i < randomprizes; ++i) {
    int colour = bar && bar->prize[i] >= 0 ? bar->prize[i]
                                           : static_cast<int>(g.plat.random.irandom_range(0, 4));
    // Stored on the score bar too, so a milestone reached later shows the colour already given.
    if (bar) bar->prize[i] = colour;
    g.flow.events.announce(g, RewardEarned{reward_type_prize_box, colour});
    ++prizes[colour];
  }
  differentprizes =
      static_cast<int>(std::count_if(prizes.begin(), prizes.end(), [](int n) { return n > 0; }));
}

void obj_all_or_nothing_reward::on_destroy() { runtime().goto_scene(room::mode); }

void obj_all_or_nothing_reward::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_power_menu", 0, x, y, 1, 1, 0, colors::white, 0.8);
  if (differentprizes == 0) {
    canvas.set_text(g.font_arial_45, colors::white);
    canvas.draw_text(540, 810, g.TXT_ALL_OR_NOTHING_NO_REWARD);
    canvas.font = g.font_arial_30;
    canvas.draw_text_ext(540, 915, g.TXT_DESC_ALL_OR_NOTHING_NO_REWARD, -1, 800);
    return;
  }
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(540, 810, g.TXT_ALL_OR_NOTHING_REWARD);
  // Centres the boxes, 150 px apart, on x = 540: three colours stand at 390, 540 and 690.
  double px = 615 - 75.0 * differentprizes;
  for (int colour = 0; colour < 5; ++colour) {
    // A colour without boxes is passed over before px moves on, so it leaves no gap in the row.
    if (prizes[colour] == 0) continue;
    canvas.draw_sprite_ext("spr_button_120x120", colour, px, y - 30, 0.5, 0.5, 0, colors::white, 1);
    canvas.draw_sprite_ext("spr_prize_90x90", 0, px, y - 30, 0.5, 0.5, 0, colors::white, 1);
    canvas.set_text(g.font_arial_30, colors::white);
    // Under its box, clear of it.
    canvas.draw_text(px, y + 25, "+ " + std::to_string(prizes[colour]));
    px += 150;
  }
}

void obj_all_or_nothing_reward::describe(FieldSink& s) const {
  s.field("prizes", std::vector<double>(prizes.begin(), prizes.end()));
  s.field("randomprizes", randomprizes);
  s.field("differentprizes", differentprizes);
}
