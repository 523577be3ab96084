/*
 * Leads the player from the powers button to a chosen power. g.power_menu says which panel is open
 * (0 none, 1 powers, 2 colours), g.power_select holds the chosen power and g.equip is 1 while a
 * power waits for a target. A tap on a power uses it at once, equips it, or opens the colour menu,
 * where a press finishes the choice. Opening and closing go through power_menu_open and
 * power_menu_close, which keep g.power_menu in step with the panel and its buttons.
 */
#include "powers/power_menu.h"

#include "core/sound.h"
#include "wordplay/level_play.h"
#include "ui/theme_button.h"
#include "platform/gfx/canvas.h"
#include "powers/powers.h"
#include "powers/use_power.h"
#include "ui/pulse.h"
#include "wordplay/word.h"

namespace {
constexpr Color mid_grey{128, 128, 128};
constexpr double depth_menu = -500;
constexpr double depth_menu_buttons = -550;
constexpr double slot_x[6] = {180, 324, 468, 612, 756, 900};
constexpr double color_x[5] = {252, 396, 540, 684, 828};
constexpr double menu_row_y = 960;
// Below the row of powers, clear of the counts; the panel
// (spr_textbox_rounded, 380 px tall) grows down to hold it.
constexpr double close_y = 960 + 190 + 75;
constexpr double panel_height = 380, panel_growth = 160;

bool has_snake_mission(Game& g) {
  auto* ctrl = g.rt.first<parent_level_play>();
  if (!ctrl) return false;
  for (obj_mission* m : missions_of(g, *ctrl))
    if (m->mission_type == mission_snake) return true;
  return false;
}

// Extra modes have no powers. Levels below 5 have none until level 5 has been cleared: level 3 is
// inactive on a first run but active when replayed after that.
bool powers_button_active(Game& g) {
  int t = g.level_type;
  if (is_extra_mode_type(t)) return false;
  return !(g.current_level < 5 && g.level_cleared[5] == 0);
}

power_slots slots(std::array<int, 6> powers, bool first_always = false) {
  power_slots s;
  for (size_t i = 0; i < 6; ++i) s[i].power = powers[i];
  // Only the leftmost slot can be offered while its power is still locked.
  s[0].always = first_always;
  return s;
}

}  // namespace

// The position in each list is the position on screen, so glass levels keep -1 at both ends and
// the other four powers stay in the middle columns. In hybrid levels a snake mission drops flash
// and brush to make room for radar and apple.
power_slots power_slots_for(int level_type, bool snake_mission) {
  constexpr int B = power_bomb, F = power_flash, Br = power_brush, S = power_spray,
                R = power_raincloud, E = power_explosion, T = power_timestop, Re = power_restore,
                Ra = power_radar, A = power_apple;
  switch (level_type) {
    case LevelType::moves:
    case LevelType::mission:
      return slots({B, F, Br, S, R, E});
    case LevelType::timed:
      return slots({B, F, Br, S, T, Re});
    case LevelType::glass:
      return slots({-1, F, Br, S, R, -1});
    case LevelType::snake:
      return slots({B, F, Br, S, Ra, A});
    case LevelType::hybrid_moves:
      return snake_mission ? slots({B, S, R, E, Ra, A}, true) : slots({B, F, Br, S, R, E}, true);
    case LevelType::hybrid_timed:
      return snake_mission ? slots({B, S, T, Re, Ra, A}, true) : slots({B, F, Br, S, T, Re}, true);
    default:
      return slots({-1, -1, -1, -1, -1, -1});
  }
}

// g.power_menu is set before the panel is created, because the panel's on_create reads it to
// choose its buttons. Menu 2 keeps power_select, since the colour is being picked for that power.
void power_menu_open(Game& g, int menu) {
  g.power_menu = menu;
  if (menu == 1) g.power_select = -1;
  g.rt.create<obj_power_menu>(540, 960, depth_menu);
}

// Leaves g.equip and g.power_select alone, so a choice just made survives the closing; callers
// that cancel must reset them themselves. It does nothing harmful when no menu is open.
void power_menu_close(Game& g) {
  g.power_menu = 0;
  for (auto* m : g.rt.all<obj_power_menu>()) g.rt.destroy(m);
  for (auto* b : g.rt.all<obj_button_power>()) g.rt.destroy(b);
  for (auto* b : g.rt.all<obj_button_power_color>()) g.rt.destroy(b);
  for (auto* b : g.rt.all<obj_power_menu_close>()) g.rt.destroy(b);
}

// --- Powers button ---------------------------------------------------------

void obj_button_powers::on_create() { mask = {-60, -60, 60, 60}; }

void obj_button_powers::on_step() {
  Game& g = game();
  active = powers_button_active(g) ? 1 : 0;
  depth = g.textbox != 0 ? 0 : -500;
}

// What a tap does depends on the state, tested in this order: an inactive button only plays a
// sound, an equipped power is put away without opening the menu, and otherwise the menu is opened
// or closed.
void obj_button_powers::on_tap(double, double) {
  Game& g = game();
  if (g.textbox != 0 || !visible) return;
  if (active == 0) {
    play_sound(g, "sound_button_scroll_stop_b");
    return;
  }
  if (g.equip == 1) {
    clear_word(g);
    g.equip = 0;
    g.power_select = -1;
    return;
  }
  if (g.power_menu == 0) {
    play_sound(g, "sound_button_menu");
    blend_dir = -8;
    clear_word(g);
    power_menu_open(g, 1);
  } else {
    g.power_select = -1;
    power_menu_close(g);
  }
}

void obj_button_powers::on_draw(Canvas& canvas) {
  Game& g = game();
  if (active == 0) {
    draw_theme_button(g, canvas, x, y, "spr_powers_90x90", 0, mid_grey, 0.5);
    return;
  }
  // While a power is equipped the button pulses. Afterwards it returns to full brightness by 24 a
  // draw, capped at 255 so the cast to uint8_t cannot wrap: 200, 224, 248, 255.
  if (g.equip == 1) {
    pulse_grey(blend_value, blend_dir);
  } else {
    blend_value = std::min(255.0, blend_value + 24);
  }
  auto grey = static_cast<uint8_t>(blend_value);
  Color tint{grey, grey, grey};
  // An equipped power shows its chosen colour on the button; otherwise the face follows the theme.
  int face = g.equip == 1 && g.color_select >= 0 ? g.color_select : g.theme;
  canvas.draw_sprite_ext("spr_button_120x120", face, x, y, 1, 1, 0, tint, 1);
  canvas.draw_sprite_ext(power_icon(g.power_select), 0, x, y, 1, 1, 0, tint, 1);
}

void obj_button_powers::describe(FieldSink& s) const {
  s.field("active", active);
  s.field("blend_value", blend_value);
  s.field("blend_dir", blend_dir);
}

// --- Menu panel ------------------------------------------------------------

void obj_power_menu_close::close() {
  Game& g = game();
  play_sound(g, "sound_button_menu");
  // Reset here because power_menu_close does not touch the selection.
  g.equip = 0;
  g.power_select = -1;
  power_menu_close(g);
}

void obj_power_menu::on_create() {
  Game& g = game();
  mask = {-540, -960, 540, 960};
  g.equip = 0;
  // Starts from the theme, so a colour picked for an earlier power does not show on the button for
  // one that takes no colour.
  g.color_select = g.theme;
  if (g.power_menu == 1) {
    power_slots s = power_slots_for(g.level_type, has_snake_mission(g));
    for (size_t i = 0; i < s.size(); ++i) {
      int p = s[i].power;
      // The test for -1 must come first, because p is then used as an index. A locked power leaves
      // a gap in its column; the others do not move up.
      if (p < 0 || (!s[i].always && g.power_unlocked[p] != 1)) continue;
      g.rt.create<obj_button_power>(slot_x[i], menu_row_y, depth_menu_buttons)->type = p;
    }
  } else if (g.power_menu == 2) {
    for (int c = 0; c < 5; ++c)
      g.rt.create<obj_button_power_color>(color_x[c], menu_row_y, depth_menu_buttons)->color = c;
  }
  g.rt.create<obj_power_menu_close>(540, close_y);
}

void obj_power_menu::on_draw(Canvas& canvas) {
  Game& g = game();
  canvas.rect(0, 0, 1080, 1920, colors::black, 0.8, false);
  // The panel is stretched to 380 + 160 = 540 px and its centre moved down by 80 to 1040, so it
  // spans 770 to 1310. The top stays where the unstretched panel had it, and the close button at
  // 1225 fits inside.
  canvas.draw_sprite_ext("spr_textbox_rounded", 0, x, y + panel_growth / 2, 1,
                         (panel_height + panel_growth) / panel_height, 0, colors::white, 0.8);
  canvas.set_text(g.font_arial_45, colors::white);
  canvas.draw_text(x, y - 120, g.power_menu == 2 ? g.TXT_CHOOSE_COLOR : g.TXT_POWERS);
}

// --- Power buttons ---------------------------------------------------------

void obj_button_power::on_create() { mask = {-60, -60, 60, 60}; }

// Refuses a power that is out of stock, a time stop while one is running, and any power once the
// level's limit is used up. Only then is power_select set, and the switch decides whether the
// power needs a target, a colour or nothing more.
void obj_button_power::on_tap(double, double) {
  Game& g = game();
  if (g.textbox != 0 || g.power_menu != 1) return;
  if (g.power_count[type] <= 0 || (type == power_timestop && g.time_stop > 0)) return;
  if (auto* c = g.rt.first<parent_level_play>(); c && c->power_used >= g.max_used_powers) return;
  g.power_select = type;
  switch (type) {
    // These need a target on the board, so the menu closes and the power waits equipped.
    case power_bomb:
    case power_flash:
      g.equip = 1;
      play_sound(g, "sound_button_menu");
      clear_word(g);
      power_menu_close(g);
      break;
    // These need a colour first. The power menu is closed before the colour menu opens so that two
    // panels never overlap, and power_select carries the power across.
    case power_brush:
    case power_spray:
    case power_raincloud:
      g.equip = 1;
      play_sound(g, "sound_button_menu");
      clear_word(g);
      power_menu_close(g);
      power_menu_open(g, 2);
      break;
    case power_radar:
    case power_apple: {
      bool can = type == power_radar ? can_use_radar(g) : can_use_apple(g);
      // With no use for the power at the moment, the selection is undone and the menu stays open
      // for another choice.
      if (!can) {
        g.power_select = -1;
        play_sound(g, "sound_button_scroll_stop_b");
        break;
      }
      power_menu_close(g);
      if (type == power_radar) {
        g.equip = 1;
        clear_word(g);
      } else {
        // The apple takes no target and is used at once, while the radar waits for a tile to be
        // pressed.
        use_power(g, nullptr, type);
      }
      break;
    }
    // The remaining powers, such as the explosion and the time stop, act without a target or
    // colour.
    default:
      power_menu_close(g);
      use_power(g, nullptr, type);
      break;
  }
}

bool obj_button_power::focusable() const { return power_usable(game(), type); }

void obj_button_power::on_draw(Canvas& canvas) {
  Game& g = game();
  double a = power_usable(g, type) ? 1 : 0.4;
  Color face = g.power_select == type ? mid_grey : colors::white;
  canvas.draw_sprite_ext("spr_power_120x120", g.theme, x, y, 1, 1, 0, face, a);
  canvas.draw_sprite_ext(power_icon(type), 0, x, y, 1, 1, 0, colors::white, a);
  canvas.set_text(g.font_orator_45, colors::white);
  canvas.draw_text(x, y + 100, std::to_string(g.power_count[type]));
}

void obj_button_power::describe(FieldSink& s) const { s.field("type", type); }

// --- Colour buttons --------------------------------------------------------

void obj_button_power_color::on_create() { mask = {-60, -60, 60, 60}; }

// Finishes the choice begun in obj_button_power::on_tap. color_select is stored before use_power
// runs. The raincloud is used immediately, with no target; the brush and the spray are equipped
// here, as creating the colour panel put g.equip back to 0.
void obj_button_power_color::on_user_event(int event) {
  if (event != press_event) return;
  Game& g = game();
  if (g.textbox != 0 || g.power_menu != 2) return;
  g.color_select = color;
  if (g.power_select == power_raincloud) {
    use_power(g, nullptr, power_raincloud);
  } else {
    play_sound(g, "sound_button_menu");
    g.equip = 1;
  }
  clear_word(g);
  power_menu_close(g);
}

void obj_button_power_color::on_draw(Canvas& canvas) {
  canvas.draw_sprite("spr_power_color_120x120", color, x, y);
}

void obj_button_power_color::describe(FieldSink& s) const { s.field("color", color); }
