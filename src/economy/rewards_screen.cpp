/*
 * Draws the grid of unopened boxes and runs the dialog that opens them. A tile tap opens the box
 * at its slot, while the collect-all button starts a sequence that keeps opening place 0 until the
 * list is empty or Close is tapped. Both routes go through open_with_buttons, which picks the
 * buttons. The sequence's counters live on the collect-all button object, where the dialog and the
 * Next and Close buttons look them up, and textbox keeps the grid from reacting while a dialog is
 * up.
 */
#include "economy/rewards_screen.h"

#include "core/sound.h"
#include "economy/box_content.h"
#include "economy/reward.h"
#include "economy/rewards.h"
#include "ui/back_button.h"
#include "tutorials/tutorial_schedule.h"

namespace {
constexpr int shown_tiles = 8;
constexpr double buttons_y = 1110;

const char* reward_icon(int type) {
  static const char* const icons[4] = {"spr_prize_90x90", "spr_mystery_box_90x90", "spr_gift_90x90",
                                       "spr_bingo_box_90x90"};
  return type >= 0 && type < 4 ? icons[type] : icons[0];
}

// A prize box takes its tile colour from its tier, the other kinds from the table, so type 3 gives
// colour 4; a type outside 0-3 gives 0.
int reward_tile_color(const obj_reward& r) {
  static constexpr int colors_by_type[4] = {0, 0, 2, 4};
  if (r.type == reward_type_prize_box) return r.tier;
  return r.type >= 0 && r.type < 4 ? colors_by_type[r.type] : 0;
}

obj_button_collect_all* sequence(Game& g) { return g.rt.first<obj_button_collect_all>(); }

// Opens one reward and shows its dialog's buttons.
void open_with_buttons(Game& g, int pos, bool in_sequence) {
  // The caller must have checked that pos is in the list: open_reward does nothing for a bad
  // place, but the buttons and the textbox flag would still appear.
  open_reward(g, pos);
  g.textbox = 1;
  if (in_sequence) {
    g.rt.create<obj_reward_collect_close>(300, buttons_y);
    g.rt.create<obj_reward_collect_next>(780, buttons_y);
  } else {
    g.rt.create<obj_reward_collect>(540, buttons_y);
  }
}

void end_sequence(Game& g) {
  if (auto* s = sequence(g)) s->running = 0;
}
}  // namespace

void obj_reward_splash::on_draw(Canvas& canvas) {
  Game& g = game();
  static const std::string Texts::*const titles[4] = {
      &Texts::TXT_PRIZE_BOX, &Texts::TXT_MYSTERY_BOX, &Texts::TXT_DAILY_BONUS,
      &Texts::TXT_BINGO_BOX};
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  // Taller than the plain dialog so the contents and their buttons both fit.
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, x, y, 1, 1.25, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, y - 165, g.*titles[type >= 0 && type < 4 ? type : 0]);
  // The counter is drawn only during a sequence, so a box opened from its tile shows none.
  auto* s = sequence(g);
  if (s && s->running == 1) {
    canvas.set_text(g.font_arial_30, colors::white, 1, HAlign::right);
    canvas.draw_text(x + 440, y - 165,
                     std::to_string(s->progress) + "/" + std::to_string(s->total));
  }
  canvas.halign = HAlign::center;
}

void obj_reward_splash::describe(FieldSink& s) const {
  parent_modal::describe(s);
  s.field("type", type);
}

void obj_reward_tile::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || g.textbox != 0 || g.swiping != 0) return;
  // Tiles beyond the end of the list stay in the room, but neither react nor draw.
  if (slot >= static_cast<int>(g.rewards_list.size())) return;
  play_sound(g, "sound_button_menu");
  // Clears a sequence that may still be marked as running, so this single box is not shown with
  // its counter.
  end_sequence(g);
  open_with_buttons(g, slot, false);
}

void obj_reward_tile::on_draw(Canvas& canvas) {
  Game& g = game();
  if (slot >= static_cast<int>(g.rewards_list.size())) return;
  auto* r = runtime().find_as<obj_reward>(g.rewards_list[slot]);
  if (!r) return;
  canvas.draw_sprite("spr_letter", reward_tile_color(*r), x, y);
  canvas.draw_sprite(reward_icon(r->type), 0, x, y);
  // With 11 boxes and 8 tiles, beyond is 3 and the last tile carries "+3".
  int beyond = static_cast<int>(g.rewards_list.size()) - shown_tiles;
  if (slot == shown_tiles - 1 && beyond > 0) {
    canvas.set_text(g.font_arial_30, Color{64, 64, 64});
    canvas.draw_text(x, y + 85, "+" + std::to_string(beyond));
  }
}

void obj_reward_tile::describe(FieldSink& s) const {
  parent_tappable::describe(s);
  s.field("slot", slot);
}

void obj_button_collect_all::on_user_event(int event) {
  Game& g = game();
  if (event != tap_event || g.textbox != 0 || g.rewards_list.empty()) return;
  if (check_tutorial(g, trigger_screen, screen_collect_all)) return;
  play_sound(g, "sound_button_menu");
  running = 1;
  // Taken before the first box opens, because open_reward shortens the list; 3 boxes give "1/3"
  // although 2 remain by then.
  total = static_cast<int>(g.rewards_list.size());
  progress = 1;
  open_with_buttons(g, 0, true);
}

void obj_button_collect_all::on_draw(Canvas& canvas) {
  Game& g = game();
  double a = g.rewards_list.empty() ? 0.5 : 1;
  Color tint = g.rewards_list.empty() ? Color{128, 128, 128} : colors::white;
  canvas.draw_sprite_ext("spr_button_720x120", 0, x, y, 1, 1, 0, tint, a);
  canvas.set_text(g.font_orator_45, colors::white, a);
  canvas.draw_text(x, y + 4, g.TXT_COLLECT_ALL);
  canvas.alpha = 1;
  // An empty grid says why it is empty and where boxes come from; not while
  // a box's panel is open, which it would show through.
  if (g.rewards_list.empty() && g.textbox == 0) {
    canvas.set_text(g.font_arial_30, Color{64, 64, 64});
    canvas.draw_text_ext(540, 885, g.TXT_REWARDS_EMPTY, -1, 640);
  }
}

void obj_button_collect_all::describe(FieldSink& s) const {
  parent_tappable::describe(s);
  s.field("running", running);
  s.field("total", total);
  s.field("progress", progress);
}

void obj_reward_collect::on_user_event(int event) {
  if (event != tap_event) return;
  Game& g = game();
  bool ticket = false;
  // The contents are searched while the dialog is still open; the tutorial waits until
  // textbox_close has run, so it does not start under the old dialog.
  for (auto* c : runtime().all<obj_box_content>()) ticket = ticket || c->type == content_ticket;
  textbox_close(g);
  play_sound(g, "sound_confirmation_positive");
  if (ticket) check_tutorial(g, trigger_first_ticket, 0);
}

// The box on show has already left the list, so an empty list means it is the last one and the
// button reads OK.
std::string obj_reward_collect_next::label() const {
  Game& g = game();
  return g.rewards_list.empty() ? g.TXT_OK : g.TXT_NEXT;
}

void obj_reward_collect_next::on_user_event(int event) {
  if (event != tap_event) return;
  Game& g = game();
  textbox_close(g);
  auto* s = sequence(g);
  if (g.rewards_list.empty() || !s) {
    end_sequence(g);
    play_sound(g, "sound_confirmation_positive");
    return;
  }
  play_sound(g, "sound_button_menu");
  // Always place 0, since each opening moves the remaining boxes up. With 3 boxes, two taps on
  // Next bring progress to 3, and the third tap finds the list empty and ends the sequence.
  open_with_buttons(g, 0, true);
  s->progress += 1;
}

void obj_reward_collect_close::on_user_event(int event) {
  if (event != tap_event) return;
  textbox_close(game());
  end_sequence(game());
}

void build_room_rewards(Runtime& rt) {
  // Four tiles to a row: slots 0-3 stand at x 270 to 810 and y 780, slots 4-7 below them at y 990.
  for (int slot = 0; slot < shown_tiles; ++slot)
    rt.create<obj_reward_tile>(270 + (slot % 4) * 180.0, 780 + (slot / 4) * 210.0)->slot = slot;
  rt.create<obj_button_collect_all>(540, 1400);
  rt.create<obj_button_back>(540, 1700);
}
