/*
 * Works out the medal from the score as the trophy is created, and does there what follows from
 * it: record, save, dialog, event and level exits. The fireworks then come one per alarm, and
 * drawing only reads the award.
 */
#include "levels/trophy.h"

#include "core/answers.h"
#include "core/sound.h"
#include "core/textbox.h"
#include "levels/ctrl_level.h"
#include "levels/level_exits.h"
#include "core/save_progress.h"
#include "ui/firework.h"
#include "ui/particles.h"

void obj_trophy::on_create() {
  depth = -300;
  Game& g = game();
  play_sound(g, "sound_win");
  auto* c = runtime().first<ctrl_level>();
  award = 0;
  if (c) {
    // Reaching a target exactly earns its medal: with targets 1000, 2000 and 3000, a score of 2000
    // gives silver. Below bronze the award stays 0, which opens no dialog and sends up no
    // firework.
    if (g.score >= c->target_bronze && g.score < c->target_silver) award = 1;
    if (g.score >= c->target_silver && g.score < c->target_gold) award = 2;
    if (g.score >= c->target_gold) award = 3;
  }
  if (award >= 1) alarm[1] = 1;
  // Only a better medal is written, and it must be in place before the save and before the level
  // exits are offered.
  if (is_numbered_level(g.current_level) && award > g.level_cleared[g.current_level])
    g.level_cleared[g.current_level] = award;
  save_progress(g);
  g.text_button = 0;
  g.text_answer = AnswerCode::leave_level;
  if (award == 1) textbox_open(g, g.TXT_CONGRATULATIONS, textbox_ok, g.TXT_TROPHY_BRONZE);
  if (award == 2) textbox_open(g, g.TXT_WELL_DONE, textbox_ok, g.TXT_TROPHY_SILVER);
  if (award == 3) textbox_open(g, g.TXT_AMAZING, textbox_ok, g.TXT_TROPHY_GOLD);
  g.flow.events.announce(g, LevelEnded{g.current_level, LevelResult::medal, g.score, award});
  // The medal's dialog ends the result: the next level may now be open.
  if (award >= 1) offer_level_exits(g, true);
}

void obj_trophy::on_alarm(int timer) {
  // Alarm 1 arms itself again after each firework, and the fifth call finds four sent and ends the
  // chain.
  if (timer != 1 || firework >= 4) return;
  static constexpr double offsets[4][2] = {{-360, -300}, {360, -300}, {-360, 240}, {360, 240}};
  runtime().create<obj_firework>(x + offsets[firework][0], y + offsets[firework][1]);
  ++firework;
  alarm[1] = 20;
}

void obj_trophy::draw_big_trophy(Canvas& canvas) const {
  static const char* const sprites[4] = {"", "spr_big_trophy_bronze", "spr_big_trophy_silver",
                                         "spr_big_trophy_gold"};
  if (award >= 1 && award <= 3) canvas.draw_sprite(sprites[award], 0, x, y - 60);
}

void obj_trophy::on_draw(Canvas& canvas) { draw_big_trophy(canvas); }

void obj_trophy::on_scene_end() { init_particles(game()); }

void obj_trophy::describe(FieldSink& s) const {
  s.field("award", award);
  s.field("firework", firework);
}
