/*
 * Draws the mission button and the panel that lists each mission with its progress. A tap on an
 * active button passes the controller's mission ids to mission_status_open, and the panel looks
 * the missions up again at each draw, so its counts are current. Counting a mission calls
 * shake_mission_button, which only sets a counter; the button's own drawing runs it down.
 */
#include "levels/mission_panel.h"

#include <algorithm>

#include "core/sound.h"
#include "levels/ctrl_level.h"
#include "levels/mission.h"
#include "levels/level_table.h"
#include "ui/theme_button.h"

namespace {
constexpr Color mid_grey{128, 128, 128};
}  // namespace

std::string mission_objective_text(Game& g, const obj_mission& m) {
  switch (m.mission_type) {
    case mission_word_length:
      return g.TXT_MISSION_OBJECTIVE_WORD_LENGTH_PART_1 + std::to_string(m.target_length) +
             g.TXT_MISSION_OBJECTIVE_WORD_LENGTH_PART_2;
    case mission_glass:
      return g.TXT_MISSION_OBJECTIVE_GLASS;
    case mission_letter:
      return g.TXT_MISSION_OBJECTIVE_LETTER_USE_PART_1 + m.target_letter + " " +
             std::to_string(m.target_number) + g.TXT_MISSION_OBJECTIVE_LETTER_USE_PART_2;
    case mission_snake:
      return g.TXT_MISSION_OBJECTIVE_SNAKE_PART_1 + std::to_string(m.target_length) +
             g.TXT_MISSION_OBJECTIVE_SNAKE_PART_2;
    default:
      return "";
  }
}

void mission_status_open(Game& g, const std::vector<InstanceId>& missions) {
  // Marks a dialog as open, which makes the mission button ignore taps while the panel is up.
  g.textbox = 1;
  g.rt.create<obj_mission_status>(540, 960)->mission = missions;
  g.rt.create<obj_button_close>(540, 960 + dialog_buttons_dy);
}

void obj_mission_status::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, 540, 960, 1, 1, 0, colors::white, 0.8);
  canvas.font = g.font_arial_30;
  canvas.valign = VAlign::middle;
  canvas.color = colors::white;
  canvas.alpha = 1;
  int i = 0;
  for (InstanceId id : mission) {
    auto* m = runtime().find_as<obj_mission>(id);
    // An id whose mission no longer exists is skipped before `i` advances, so the list has no gap:
    // the lines shown stand at 830, 880, 930 and so on.
    if (!m) continue;
    double line = 830 + 50.0 * i++;
    canvas.halign = HAlign::left;
    canvas.draw_text(120, line, mission_objective_text(g, *m));
    canvas.halign = HAlign::right;
    canvas.draw_text(960, line,
                     std::to_string(m->current_number) + "/" + std::to_string(m->target_number));
    if (m->current_number >= m->target_number)
      canvas.draw_sprite("spr_mission_complete_45x45", 0, 90, line);
  }
  canvas.halign = HAlign::center;
}

void obj_button_mission::on_create() { mask = {-60, -60, 60, 60}; }

void obj_button_mission::on_scene_start() {
  int t = game().level_type;
  visible = !is_endless_mode_type(t);
  active = type_has_missions(t) ? 1 : 0;
  animation = 0;
  blend_value = 255;
}

void obj_button_mission::on_tap(double, double) {
  Game& g = game();
  // A hidden button still receives taps, so visibility is tested here too.
  if (!visible || g.textbox != 0 || g.power_menu != 0) return;
  if (active == 0) {
    play_sound(g, "sound_button_scroll_stop_b");
    return;
  }
  play_sound(g, "sound_button_menu");
  if (g.level_type == LevelType::bonus) return;
  if (auto* c = runtime().first<ctrl_level>()) mission_status_open(g, c->mission);
}

bool obj_button_mission::focusable() const {
  return active == 1 && game().level_type != LevelType::bonus;
}

void obj_button_mission::on_draw(Canvas& canvas) {
  Game& g = game();
  if (active == 1) {
    // The button darkens as the shake starts and recovers as it runs out: 20 gives 75, 10 gives
    // 165 and 0 gives 255.
    blend_value = 255 - 9.0 * animation;
    double dx = 0;
    if (animation > 0) {
      // Even and odd counts push to opposite sides and the swing shrinks: 20 gives -10, 19 gives
      // 9.5, 18 gives -9.
      dx = ((animation % 2) - 0.5) * animation;
      --animation;
    }
    auto grey = static_cast<uint8_t>(std::max(0.0, blend_value));
    draw_theme_button(g, canvas, x + dx, y, "spr_level_type_90x90", g.level_type,
                      Color{grey, grey, grey}, 1);
  } else {
    draw_theme_button(g, canvas, x, y, "spr_level_type_90x90", LevelType::mission, mid_grey, 0.5);
  }
}

void obj_button_mission::describe(FieldSink& s) const {
  s.field("active", active);
  s.field("animation", animation);
  s.field("blend_value", blend_value);
}

void shake_mission_button(Game& g) {
  // A further count during a shake starts it again from 20.
  if (auto* b = g.rt.first<obj_button_mission>()) b->animation = 20;
}
