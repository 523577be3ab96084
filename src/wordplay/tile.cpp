/*
 * Runs a board tile: it falls, is picked into a word, plays its power animations and is drawn. A
 * press reaches obj_letter::on_user_event, which adds the tile to g.word_stack or takes it back
 * and then calls update_word, or announces the press when a power is equipped. g.word_stack,
 * g.tapped_letters and g.letters_color must change together there. Once g.confirm is 1, each
 * tapped letter tile removes itself in its own step. Shading advances in the draw calls, not in
 * the steps.
 */
#include "wordplay/tile.h"

#include <algorithm>

#include "core/sound.h"
#include "core/textbox.h"
#include "wordplay/level_play.h"
#include "ui/pulse.h"
#include "wordplay/board.h"
#include "wordplay/word.h"

void parent_letter::on_create() {
  depth = depth_tiles;
  mask = {-60, -60, 60, 60};
  Game& g = game();
  letter_color = static_cast<int>(g.plat.random.irandom_range(0, 4));
  ++g.created_letters;
}

// Alarm 0 is left out because it only changes the colour, so a tile waiting for it still takes
// presses.
bool parent_letter::animating() const {
  for (int t = 1; t <= 4; ++t)
    if (alarm[t] > 0) return true;
  return false;
}

// Leaves g.word_stack and the counts alone; pick_state 2 makes update_shading pulse the tile.
void parent_letter::mark_as_power_target() {
  tap = 1;
  pick_state = 2;
  blend_dir = -5;
}

// Only a tile at rest tests what is below it; once falling, it covers the whole fall_distance
// without testing again, then looks anew on a later step.
void parent_letter::fall() {
  if (drop == 0 && !runtime().collides(*this, 0, fall_speed, parent_letter::kind_info) &&
      !runtime().collides(*this, 0, fall_speed, obj_stopper::kind_info)) {
    target_y = y + fall_distance;
    drop = 1;
  }
  if (drop == 1) {
    if (y < target_y) y += fall_speed;
    if (y >= target_y) {
      // Overshoot is cut off to keep tiles on the grid: at speed 25 and distance 120, the fifth
      // move reaches 125 and is set back to 120.
      y = target_y;
      drop = 0;
    }
  }
}

void parent_letter::on_step() {
  fall();
  // The power animations: a growing shake, then a slide off to the right.
  if (alarm[1] > 0) {
    int n = alarm[1];
    // The sign flips between odd and even n and the size is 15 - n: n = 14 gives -1, n = 1 gives
    // 14.
    x_offset = ((n % 2) - 0.5) * (15 - n) * 2;
  } else if (alarm[2] > 0) {
    // Alarm 1 starts this timer at 17, and 60 * 17 = 1020, so the slide begins at offset 0 without
    // a jump; at 1 it has reached 960.
    x_offset = 1020 - 60.0 * alarm[2];
  }
}

void parent_letter::on_alarm(int timer) {
  switch (timer) {
    case 0:
      letter_color = future_color;
      break;
    case 1:
      alarm[2] = 17;
      break;
    case 3:
      // The hidden tile lives on until alarm 4 destroys it; animating() stays true meanwhile, so
      // it refuses presses.
      visible = false;
      alarm[4] = 6;
      break;
    case 4:
      runtime().destroy(this);
      break;
    default:
      break;
  }
}

void parent_letter::adopt_shared_fields(const Instance& other) {
  if (auto* t = dynamic_cast<const parent_letter*>(&other))
    static_cast<tile_fields&>(*this) = static_cast<const tile_fields&>(*t);
}

// Moves one step per draw: a fresh pick needs 24 draws from 255 to 64, a released tile 8 to get
// back.
void parent_letter::update_shading() {
  switch (pick_state) {
    case 0:
      blend_value = std::min(255.0, blend_value + 24);
      break;
    case 1:
      blend_value = std::max(64.0, blend_value - 8);
      break;
    default:
      pulse_grey(blend_value, blend_dir);
      break;
  }
}

// A picked tile keeps its colour, lighter and ringed in white, so a player
// sees at a glance whether the word is still of one colour. blend_value
// runs from 255 (not picked) down to 64 (picked); the top tile pulses.
void parent_letter::draw_face(Canvas& canvas, const char* sprite) const {
  double fx = x + x_offset;
  canvas.draw_sprite_ext(sprite, letter_color, fx, y, 1, 1, 0, colors::white, 1);
  // 191 is 255 - 64, so 255 gives 0 and 64 gives 1; lower values stay at 1.
  double picked = std::clamp((255 - blend_value) / 191.0, 0.0, 1.0);
  if (picked <= 0) return;
  canvas.set_blend(BlendMode::additive);
  canvas.draw_sprite_ext(sprite, letter_color, fx, y, 1, 1, 0, colors::white, 0.45 * picked);
  // Without this the white ring would be drawn additively too.
  canvas.set_blend(BlendMode::normal);
  for (int i = 0; i < 5; ++i)
    canvas.rect(fx + mask.left + i, y + mask.top + i, fx + mask.right - i, y + mask.bottom - i,
                colors::white, picked, true);
}

void parent_letter::describe(FieldSink& s) const {
  s.field("letter_color", letter_color);
  s.field("future_color", future_color);
  s.field("tap", tap);
  s.field("pick_state", pick_state);
  s.field("blend_value", blend_value);
  s.field("blend_dir", blend_dir);
  s.field("drop", drop);
  s.field("target_y", target_y);
  s.field("x_offset", x_offset);
  s.field("fall_speed", fall_speed);
  s.field("fall_distance", fall_distance);
  s.field("letter", letter);
  s.field("type", type);
  s.field("booster", booster);
  s.field("value", value);
}

void obj_letter::on_step() {
  parent_letter::on_step();
  Game& g = game();
  if (g.confirm == 1 && tap == 1) {
    // Announced before the tile is destroyed, while its position can still be read.
    g.flow.events.announce(g, TileSpent{x, y});
    runtime().destroy(this);
  }
}

void obj_letter::on_user_event(int event) {
  if (event != press_event) return;
  Game& g = game();
  if (g.textbox != 0 || g.power_menu != 0 || animating()) return;
  int length = static_cast<int>(word_length(g.word));
  if (g.equip == 0) {
    if (tap == 0) {
      // At the length limit the press changes no state, though update_word below still runs.
      if (g.tapped_letters < static_cast<int>(longest_playable_word)) {
        // length is the word before this press: picking a third letter passes 1.3, and taking it
        // back passes 1.2, the value the second letter had.
        play_sound(g, "sound_letter_tap_b", 1 + (length + 1) / 10.0);
        tap = 1;
        ++g.tapped_letters;
        // The clamp keeps the index within 0 to 4; taking the tile back must clamp the same way or
        // the counts drift apart.
        ++g.letters_color[std::clamp(letter_color, 0, 4)];
        g.word_stack.push_back(id);
        pick_state = 1;
        blend_dir = -5;
      }
    } else if (!g.word_stack.empty() && g.word_stack.back() == id) {
      // Only the last tile picked can be taken back; a press on an earlier one leaves the word as
      // it is.
      play_sound(g, "sound_letter_tap_b", 1 + (length - 1) / 10.0);
      tap = 0;
      --g.tapped_letters;
      --g.letters_color[std::clamp(letter_color, 0, 4)];
      g.word_stack.pop_back();
      pick_state = 0;
      blend_dir = 5;
    }
    update_word(g, g.word_stack);
    return;
  }
  g.flow.events.announce(g, TilePressedWithPower{id});
}

void obj_letter::on_draw(Canvas& canvas) {
  update_shading();
  draw_face(canvas);
  // A hidden board still shows the coloured faces, only without their letters.
  if (!board_hidden(game()))
    canvas.draw_sprite_ext("spr_letters", get_letter_subimg(letter), x + x_offset, y, 1, 1, 0,
                           colors::white, 1);
}

void obj_booster::on_draw(Canvas& canvas) {
  update_shading();
  draw_face(canvas);
  if (board_hidden(game())) return;
  draw_booster_icon(game(), canvas, booster, letter_color, value, x + x_offset, y);
}

void draw_booster_icon(Game& g, Canvas& canvas, int booster, int colour, int value, double x,
                       double y) {
  static const char* const icons[7] = {
      "spr_booster_timer_90x90", "spr_booster_extra_moves_90x90", "spr_booster_length_120x120",
      "spr_key_90x90",           "spr_mystery_box_90x90",         "spr_booster_letter_90x90",
      "spr_skull_90x90"};
  // A number outside 0 to 6 shows the first icon instead of reading past the array.
  canvas.draw_sprite(icons[booster >= 0 && booster <= 6 ? booster : 0], 0, x, y);
  if (booster == 2) {
    canvas.font = g.font_orator_45;
    canvas.halign = HAlign::center;
    canvas.valign = VAlign::middle;
    canvas.color = get_subcolor(g, colour, 1);
    canvas.draw_text(x, y + 5, std::to_string(value));
  }
}

void obj_booster::describe(FieldSink& s) const {
  parent_letter::describe(s);
  s.field("used", used);
}

// Needs a play in progress: with no parent_level_play, or once game_over is set, letters and icons
// are shown whatever message_in_level returns.
bool board_hidden(Game& g) {
  auto* c = g.rt.first<parent_level_play>();
  return message_in_level(g) == 1 && c && c->game_over == 0;
}
