/*
 * Draws tutorial pages from a table in which each row ties a tutorial and page number to a title,
 * two picture functions and up to four texts. draw_tutorial_page finds the row, draws the title,
 * calls the upper and the lower picture with their centre lines, then writes the texts. The
 * pictures are put together from small helpers that share one Page of references. The functions
 * that return texts and page ids read the same table, so they agree with what is drawn.
 */
#include "tutorials/tutorial_pages.h"

#include <array>
#include <string>

#include "core/game.h"
#include "levels/ctrl_level.h"
#include "ui/theme_button.h"
#include "obstacles/boosters.h"
#include "obstacles/glass_pane.h"
#include "powers/powers.h"
#include "ui/draw_routines.h"
#include "wordplay/board.h"
#include "wordplay/tile.h"
#include "wordplay/word.h"

namespace {

// Fixed heights on the 1080 by 1920 screen. Titles and pictures are placed from these and not from
// the scene's own x and y, so moving the scene would not move them.
constexpr double title_y = 240;
constexpr double upper_y = 480;
constexpr double lower_y = 960;
constexpr Color box_grey{102, 102, 102};

// What a picture draws with.
struct Page {
  // Only references, so a Page must not outlive the draw call that made it. The scene is const: a
  // picture may read its counter but not advance it.
  Game& g;
  Canvas& c;
  const parent_tutorial& scene;
};

// A picture is drawn around its row's centre line, y.
using Picture = void (*)(const Page&, double y);
using Key = std::string Texts::*;

// --- Pieces the pictures are made of -----------------------------------------

void sprite(const Page& p, const char* name, int image, double x, double y, double scale = 1,
            double angle = 0, double alpha = 1) {
  // One scale serves both axes, so a sprite keeps its proportions.
  p.c.draw_sprite_ext(name, image, x, y, scale, scale, angle, colors::white, alpha);
}

void label(const Page& p, FontId font, double x, double y, const std::string& text) {
  // Sets the font and colour itself on every call, so a picture can mix labels and sprites in any
  // order.
  p.c.set_text(font, colors::white);
  p.c.draw_text(x, y, text);
}

void tile_face(const Page& p, double x, double y, int colour) {
  // The colour number picks the sprite's image: 0 to 4 in prize_tiles, 5 under the skull.
  sprite(p, "spr_letter", colour, x, y);
}

void letter_tile(const Page& p, double x, double y, const std::string& letter) {
  // The blank tile goes first, as the letter drawn after it has to lie on top. The theme gives the
  // tile its colour.
  tile_face(p, x, y, p.g.theme);
  sprite(p, "spr_letters", get_letter_subimg(letter), x, y);
}

void booster_tile(const Page& p, double x, double y, int booster, int value = 0) {
  tile_face(p, x, y, p.g.theme);
  // The value is handed straight on to the icon; length_boosters uses 1 to 3 here.
  draw_booster_icon(p.g, p.c, booster, p.g.theme, value, x, y);
}

void power(const Page& p, double x, double y, int which) {
  sprite(p, "spr_power_120x120", p.g.theme, x, y);
  sprite(p, power_icon(which), 0, x, y);
}

void button(const Page& p, double x, double y, const char* icon, int image = 0) {
  draw_theme_button(p.g, p.c, x, y, icon, image, colors::white, 1);
}

// Struck out: what a rule forbids. Over a power the cross is smaller and lets
// the icon show through, so the player sees which power is meant.
void cross(const Page& p, double x, double y, double scale = 1.25, double alpha = 1) {
  sprite(p, "spr_mark_x_120x120", 0, x, y, scale, 0, alpha);
}

void arrow(const Page& p, double x, double y) { sprite(p, "spr_arrow_right_120x120", 0, x, y); }

// An empty score bar: a white rounded outline with a black inside.
void empty_bar(const Page& p, double x1, double x2, double y1, double y2) {
  // The first two x values are the bar's ends and the third is where the filling stops, so passing
  // x2 twice fills the whole width. The black shape is 5 pixels smaller on each side, which leaves
  // the outline: a bar from 300 to 780 is black from 305 to 775.
  draw_rect_endrounded(p.c, x1, x2, x2, y1, y2, 12, colors::white);
  draw_rect_endrounded(p.c, x1 + 5, x2 - 5, x2 - 5, y1 + 5, y2 - 5, 9, colors::black);
}

void tick(const Page& p, double x, double y1, double y2) {
  // draw_line takes no colour or alpha, so both are set here instead of being inherited from the
  // last thing drawn.
  p.c.color = colors::white;
  p.c.alpha = 1;
  p.c.draw_line(x, y1, x, y2, 2);
}

// TXT_WORD as tiles ending at the right edge of a tile at x = 540, shrunk to
// the width of four tiles when longer; returns its letter count.
size_t word_right(const Page& p, double y, bool same_colour) {
  const size_t n = word_length(p.g.TXT_WORD);
  // Six letters give a scale of 4 / 6, so six tiles of 80 take the 480 pixels of four full ones.
  const double scale = n > 4 ? 4.0 / static_cast<double>(n) : 1;
  // The last tile's centre moves right by half of what the tile lost in width. At scale 4 / 6 that
  // is 20, so it stands at 560 and still ends at 600, where a full tile at 540 ends.
  draw_text_pomble_tiles(p.c, 540 + 120 * (1 - scale) / 2, y, p.g.TXT_WORD, 2, p.g.theme,
                         same_colour ? 1 : 0, scale);
  return n;
}

// The word's points: "=" and the value, beside a right-aligned word.
void word_points(const Page& p, double y, size_t letters, int per_letter) {
  // The sign and the value stand one and two tile widths to the right of the word's last tile at
  // 540. Four letters at 100 each show 400.
  label(p, p.g.font_orator_45, 660, y, "=");
  label(p, p.g.font_orator_45, 780, y, std::to_string(per_letter * static_cast<int>(letters)));
}

// Five bingo progress boxes under the example word; fills in pixels (60 is
// full) and the colours of the filled ones.
void bingo_boxes(const Page& p, double y, const std::array<double, 5>& fills, bool checks) {
  static constexpr std::array<int, 5> colours{0, 1, 2, 0, 4};
  label(p, p.g.font_orator_60, 540, y - 30, p.g.TXT_BINGO_EXAMPLE);
  for (int i = 0; i < 5; ++i) {
    // Boxes of 60 with gaps of 30 run from 330 to 750, centred on 540.
    const double x1 = 330 + 90.0 * i, x2 = x1 + 60;
    draw_rect_endrounded(p.c, x1, x2, x2, y + 10, y + 70, 3, box_grey);
    // An empty box stays grey and gets no check mark.
    if (fills[i] <= 0) continue;
    // The same box again, with the filling stopped part of the way: a fill of 12 colours a fifth
    // of it.
    draw_rect_endrounded(p.c, x1, x2, x1 + fills[i], y + 10, y + 70, 3,
                         get_subcolor(p.g, colours[i], 0));
    // The mark goes on every box with some filling, not just full ones, so checks should be true
    // only when each fill is 0 or 60.
    if (checks) sprite(p, "spr_check_60x60", 0, x1 + 30, y + 40);
  }
}

// --- The pictures ------------------------------------------------------------

void word_cycling(const Page& p, double y) {
  draw_text_pomble_tiles(p.c, 540, y, p.g.TXT_WORD, 1, p.g.theme, 0, 1);
}
void too_short(const Page& p, double y) {
  // Only the two-letter word is crossed out; the three-letter one beside it stays clear as the
  // contrast.
  draw_text_pomble_tiles(p.c, 360, y, "AB", 1, p.g.theme, 0, 1);
  cross(p, 360, y);
  draw_text_pomble_tiles(p.c, 720, y, "ABC", 1, p.g.theme, 0, 1);
}
void confirm_button(const Page& p, double y) { sprite(p, "spr_button_confirm", 0, 540, y); }
void clear_button(const Page& p, double y) { sprite(p, "spr_button_clear", 0, 540, y); }
// word_right draws the word and returns its length, so the points follow the length of TXT_WORD:
// five letters show 500.
void word_score(const Page& p, double y) { word_points(p, y, word_right(p, y, false), 100); }
// A word in one colour is shown at 200 a letter, twice the value above, so five letters make 1000.
void colour_bonus(const Page& p, double y) { word_points(p, y, word_right(p, y, true), 200); }
void trophies(const Page& p, double y) {
  sprite(p, "spr_big_trophy_bronze", 0, 405, y, 0.25);
  sprite(p, "spr_big_trophy_silver", 0, 540, y, 0.25);
  sprite(p, "spr_big_trophy_gold", 0, 675, y, 0.25);
}
void level_bar(const Page& p, double y) {
  empty_bar(p, 300, 780, y - 30, y + 30);
  // The long tick stands at half of the bar's 480 pixels, the short one at three quarters: 300 +
  // 360 = 660.
  tick(p, 540, y - 25, y + 25);
  tick(p, 660, y, y + 25);
}
void target_score(const Page& p, double y) {
  sprite(p, "spr_score_60x60", 0, 420, y);
  // A fixed example figure, not read from any level.
  label(p, p.g.font_orator_45, 540, y, "3000");
}
void quit_button(const Page& p, double y) { button(p, 540, y, "spr_icon_button_quit_90x90"); }

void mission_type(const Page& p, double y) {
  // The level type is used directly as the image number, so the sprite's images must stay in the
  // order of LevelType. The other type pictures rely on this as well.
  sprite(p, "spr_level_type_90x90", LevelType::mission, 540, y);
}
void mission_button(const Page& p, double y) {
  button(p, 540, y, "spr_level_type_90x90", LevelType::mission);
}
void mission_complete(const Page& p, double y) {
  sprite(p, "spr_mission_complete_90x90", 0, 540, y);
}
void move_bonus(const Page& p, double y) { label(p, p.g.font_orator_45, 540, y, "+ 1500"); }

void timed_type(const Page& p, double y) {
  sprite(p, "spr_level_type_90x90", LevelType::timed, 540, y);
}
void clock_counter(const Page& p, double y) {
  sprite(p, "spr_time_60x60", 0, 540, y - 30);
  // The scene's counter is shown as it is; counting it down is left to the scene.
  label(p, p.g.font_orator_45, 540, y + 35, std::to_string(p.scene.counter));
}

void two_boosters(const Page& p, double y) {
  booster_tile(p, 420, y, booster_moves);
  booster_tile(p, 660, y, booster_length, 1);
}
void word_with_booster(const Page& p, double y) {
  word_right(p, y, true);
  label(p, p.g.font_orator_45, 660, y, "+");
  booster_tile(p, 780, y, booster_moves);
}
void moves_booster(const Page& p, double y) { booster_tile(p, 540, y, booster_moves); }
void length_boosters(const Page& p, double y) {
  // The three tiles stand at 360, 540 and 720 and carry the values 1, 2 and 3.
  for (int i = 0; i < 3; ++i) booster_tile(p, 360 + 180.0 * i, y, booster_length, i + 1);
}

void four_powers(const Page& p, double y) {
  const int powers[4] = {power_bomb, power_flash, power_brush, power_spray};
  // Positions 270, 450, 630 and 810 keep the row of four centred on 540.
  for (int i = 0; i < 4; ++i) power(p, 270 + 180.0 * i, y, powers[i]);
}
void shop_and_gift(const Page& p, double y) {
  sprite(p, "spr_shop_90x90", 0, 480, y);
  sprite(p, "spr_gift_90x90", 0, 600, y);
}
void powers_button(const Page& p, double y) { button(p, 540, y, "spr_powers_90x90"); }
void tapping_bomb(const Page& p, double y) {
  power(p, 540, y, power_bomb);
  sprite(p, "spr_gesture_tap_right", 0, 450, y);
}
void spray(const Page& p, double y) { power(p, 540, y, power_spray); }
void spraying(const Page& p, double y) {
  sprite(p, "spr_apps_120x120", 0, 420, y);
  arrow(p, 540, y);
  sprite(p, "spr_apps_color_120x120", 0, 660, y);
}

void time_booster(const Page& p, double y) { booster_tile(p, 540, y, booster_time); }
void time_per_booster(const Page& p, double y) {
  booster_tile(p, 240, y, booster_time);
  // The amounts here and below are written out as text, one for a single tile and two for a pair,
  // so they don't follow a change in the game's rules. The clock sprite after each serves as the
  // unit.
  label(p, p.g.font_orator_45, 375, y, "=1");
  sprite(p, "spr_time_60x60", 0, 430, y);
  booster_tile(p, 600, y, booster_time);
  booster_tile(p, 720, y, booster_time);
  label(p, p.g.font_orator_45, 855, y, "=2");
  sprite(p, "spr_time_60x60", 0, 915, y);
}

void letter_booster(const Page& p, double y) { booster_tile(p, 540, y, booster_letter); }
void letter_booster_becomes(const Page& p, double y) {
  booster_tile(p, 420, y, booster_letter);
  label(p, p.g.font_orator_45, 540, y, "=");
  letter_tile(p, 660, y, "A");
}

void snake_type(const Page& p, double y) {
  sprite(p, "spr_level_type_90x90", LevelType::snake, 540, y);
}
void snake_under_tiles(const Page& p, double y) {
  for (int i = 0; i < 3; ++i) {
    const double x = 420 + 120.0 * i;
    tile_face(p, x, y, p.g.theme);
    // Two body parts lead to the head at 660. At alpha 0.8 the tile still shows through the snake
    // lying over it.
    sprite(p, i < 2 ? "spr_snake_body" : "spr_snake_head", 0, x, y, 1, 0, 0.8);
  }
}
void snake_hit(const Page& p, double y) {
  letter_tile(p, 540, y, "A");
  // Whole-number division holds each image for three counts: 0 to 2 show image 0, and the
  // counter's last value, 71, shows image 23.
  sprite(p, "spr_snake_hit", p.scene.counter / 3, 540, y);
}
void snake_mission_button(const Page& p, double y) {
  button(p, 540, y, "spr_level_type_90x90", LevelType::snake);
}

void apple_and_radar(const Page& p, double y) {
  power(p, 420, y, power_apple);
  power(p, 660, y, power_radar);
}
void apple_shows_head(const Page& p, double y) {
  power(p, 420, y, power_apple);
  arrow(p, 540, y);
  tile_face(p, 660, y, p.g.theme);
  sprite(p, "spr_snake_head", 0, 660, y, 1, 0, 0.8);
}
void radar_scans(const Page& p, double y) {
  power(p, 420, y, power_radar);
  arrow(p, 540, y);
  sprite(p, "spr_apps_120x120", 0, 660, y);
}
void radar_marker(const Page& p, double y) {
  letter_tile(p, 540, y, "A");
  // There may be no ctrl_level while the page is shown; the marker then simply stays at angle 0.
  const auto* ctrl = p.g.rt.first<ctrl_level>();
  const int sync = ctrl ? ctrl->sync_animation : 0;
  // One still image, turned 5 degrees for each count of the level's shared animation: a count of
  // 18 gives 90 degrees.
  sprite(p, "spr_snake_hit", 3, 540, y, 1, 5.0 * sync, 0.5);
}

void glass_type(const Page& p, double y) {
  sprite(p, "spr_level_type_90x90", LevelType::glass, 540, y);
}
void spray_on_glass(const Page& p, double y) {
  power(p, 420, y, power_spray);
  arrow(p, 540, y);
  letter_tile(p, 660, y, "A");
  // The glass goes over the finished letter tile, so that the letter is seen behind it.
  draw_glass_look(p.c, 660, y);
  sprite(p, "spr_mission_complete_45x45", 0, 780, y);
}

void locked_cell(const Page& p, double y) {
  // Built from the bottom up: tile, glass, lock. In another order the glass or the tile would
  // cover the lock.
  tile_face(p, 540, y, p.g.theme);
  draw_glass_look(p.c, 540, y);
  sprite(p, "spr_locked_90x90", 0, 540, y);
}
void key_tile(const Page& p, double y) { booster_tile(p, 540, y, booster_key); }

void padlock(const Page& p, double y) { sprite(p, "spr_locked_90x90", 0, 540, y); }
void shop(const Page& p, double y) { sprite(p, "spr_shop_90x90", 0, 540, y); }

void bonus_type(const Page& p, double y) {
  sprite(p, "spr_level_type_90x90", LevelType::bonus, 540, y);
}
void prize_tiles(const Page& p, double y) {
  for (int i = 0; i < 5; ++i) {
    // i is both the place and the colour, so the five tiles show colours 0 to 4 from left to
    // right.
    tile_face(p, 180 + 180.0 * i, y, i);
    sprite(p, "spr_prize_90x90", 0, 180 + 180.0 * i, y);
  }
}
void prize_bar(const Page& p, double y) {
  empty_bar(p, 120, 960, y - 30, y + 30);
  // Inside its outline the bar runs from 125 to 955, 830 pixels. Nine ticks 83 apart, from 208 to
  // 872, cut it into ten equal parts.
  for (int i = 1; i <= 9; ++i) tick(p, 125 + 83.0 * i, y, y + 25);
}
void quit_wide_button(const Page& p, double y) {
  sprite(p, "spr_button_360x120", 0, 540, y);
  label(p, p.g.font_orator_40, 540, y, p.g.TXT_QUIT);
}

// Of the 60 pixels in a box, 12, 30 and 48 show it a fifth, a half and four fifths full.
void bingo_filling(const Page& p, double y) { bingo_boxes(p, y, {0, 12, 30, 0, 48}, false); }
void bingo_full(const Page& p, double y) { bingo_boxes(p, y, {0, 60, 60, 0, 60}, true); }
void letter_bag(const Page& p, double y) {
  sprite(p, "spr_button_grey_90x90", 0, 540, y);
  sprite(p, "spr_inventory_bag_60x60", 0, 540, y);
}
void letter_rewards(const Page& p, double y) {
  const char* icons[3] = {"spr_prize_90x90", "spr_gift_90x90", "spr_bingo_box_90x90"};
  const int faces[3] = {4, 2, 4};
  // Button images for the icons of the same index; the two arrays must stay the same length.
  for (int i = 0; i < 3; ++i) {
    sprite(p, "spr_button_120x120", faces[i], 360 + 180.0 * i, y);
    sprite(p, icons[i], 0, 360 + 180.0 * i, y);
  }
}

void skull_tile(const Page& p, double y) {
  tile_face(p, 540, y, 5);
  sprite(p, "spr_skull_90x90", 0, 540, y);
}
void powers_crossed(const Page& p, double y) {
  power(p, 420, y, power_bomb);
  cross(p, 420, y, 1, 0.7);
  power(p, 660, y, power_flash);
  cross(p, 660, y, 1, 0.7);
}

// --- The page table ----------------------------------------------------------

struct PageRow {
  // Tutorial and page together identify a row. They must be unique, since find_page stops at the
  // first match and a second row would never be shown.
  int tutorial, page;
  Key title;
  Picture upper, lower;
  Key texts[4];  // two of the upper text, two of the lower; nullptr: none
};

using T = Texts;
// Builds the member's name from its ending: K(BASIC_1) becomes &Texts::TXT_TUTORIAL_BASIC_1. A
// misspelt key therefore fails to compile. The table holds member pointers and not strings, so the
// words are read from the game when a page is drawn.
#define K(name) &T::TXT_TUTORIAL_##name

// clang-format off
const PageRow pages[] = {
    {0, 1, K(BASIC_TITLE), word_cycling, too_short,
     {K(BASIC_1), K(BASIC_2), K(BASIC_3), K(BASIC_4)}},
    {0, 2, K(BASIC_TITLE), confirm_button, clear_button,
     {K(BASIC_5), K(BASIC_6), K(BASIC_7), K(BASIC_8)}},
    {0, 3, K(BASIC_TITLE), word_score, colour_bonus,
     {K(BASIC_9), K(BASIC_10), K(BASIC_11), K(BASIC_12)}},
    {0, 4, K(BASIC_TITLE), trophies, level_bar,
     {K(BASIC_13), K(BASIC_14), K(BASIC_15), K(BASIC_16)}},
    {0, 5, K(BASIC_TITLE), target_score, quit_button,
     {K(BASIC_17), K(BASIC_18), K(BASIC_19), K(BASIC_20)}},
    {1, 1, K(MISSION_TITLE), mission_type, mission_button,
     {K(MISSION_1), K(MISSION_2), K(MISSION_3), K(MISSION_4)}},
    {1, 2, K(MISSION_TITLE), mission_complete, move_bonus,
     {K(MISSION_5), K(MISSION_6), K(MISSION_7), K(MISSION_8)}},
    {2, 1, K(TIME_TITLE), timed_type, clock_counter,
     {K(TIME_1), K(TIME_2), K(TIME_3), K(TIME_4)}},
    {3, 1, K(BOOSTER_TITLE), two_boosters, word_with_booster,
     {K(BOOSTER_1), K(BOOSTER_2), K(BOOSTER_3), K(BOOSTER_4)}},
    {3, 2, K(BOOSTER_TITLE), moves_booster, length_boosters,
     {K(BOOSTER_5), K(BOOSTER_6), K(BOOSTER_7), K(BOOSTER_8)}},
    {4, 1, K(POWER_TITLE), four_powers, shop_and_gift,
     {K(POWER_1), K(POWER_2), K(POWER_3), K(POWER_4)}},
    {4, 2, K(POWER_TITLE), powers_button, tapping_bomb,
     {K(POWER_5), K(POWER_6), K(POWER_7), K(POWER_8)}},
    {4, 3, K(POWER_TITLE), spray, spraying,
     {K(POWER_9), K(POWER_10), K(POWER_11), K(POWER_12)}},
    {5, 1, K(BOOSTER_TIME_TITLE), time_booster, time_per_booster,
     {K(BOOSTER_TIME_1), K(BOOSTER_TIME_2), K(BOOSTER_TIME_3), K(BOOSTER_TIME_4)}},
    {6, 1, K(BOOSTER_LETTER_TITLE), letter_booster, letter_booster_becomes,
     {K(BOOSTER_LETTER_1), K(BOOSTER_LETTER_2), K(BOOSTER_LETTER_3), K(BOOSTER_LETTER_4)}},
    {7, 1, K(SNAKE_TITLE), snake_type, snake_under_tiles,
     {K(SNAKE_1), K(SNAKE_2), K(SNAKE_3), K(SNAKE_4)}},
    {7, 2, K(SNAKE_TITLE), snake_hit, snake_mission_button,
     {K(SNAKE_5), K(SNAKE_6), K(SNAKE_7), K(SNAKE_8)}},
    {8, 1, K(SNAKE_POWER_TITLE), apple_and_radar, apple_shows_head,
     {K(SNAKE_POWER_1), K(SNAKE_POWER_2), K(SNAKE_POWER_3), K(SNAKE_POWER_4)}},
    {8, 2, K(SNAKE_POWER_TITLE), radar_scans, radar_marker,
     {K(SNAKE_POWER_5), K(SNAKE_POWER_6), K(SNAKE_POWER_7), K(SNAKE_POWER_8)}},
    {9, 1, K(GLASS_TITLE), glass_type, spray_on_glass,
     {K(GLASS_1), K(GLASS_2), K(GLASS_3), K(GLASS_4)}},
    {10, 1, K(KEY_LOCK_TITLE), locked_cell, key_tile,
     {K(KEY_LOCK_1), K(KEY_LOCK_2), K(KEY_LOCK_3), K(KEY_LOCK_4)}},
    {11, 1, &T::TXT_CONGRATULATIONS, padlock, shop,
     {K(UNLOCK_1), K(UNLOCK_2), K(UNLOCK_3), K(UNLOCK_4)}},
    {14, 1, K(ALL_OR_NOTHING_TITLE), bonus_type, prize_tiles,
     {K(ALL_OR_NOTHING_1), K(ALL_OR_NOTHING_2), K(ALL_OR_NOTHING_3), K(ALL_OR_NOTHING_4)}},
    {14, 2, K(ALL_OR_NOTHING_TITLE), prize_bar, quit_wide_button,
     {K(ALL_OR_NOTHING_5), K(ALL_OR_NOTHING_6), K(ALL_OR_NOTHING_7), K(ALL_OR_NOTHING_8)}},
    {15, 1, K(BINGO_TITLE), bingo_filling, bingo_full,
     {K(BINGO_1), K(BINGO_2), K(BINGO_3), K(BINGO_4)}},
    {15, 2, K(BINGO_TITLE), letter_bag, letter_rewards,
     {K(BINGO_5), K(BINGO_6), K(BINGO_7), K(BINGO_8)}},
    {19, 1, K(INTRO_TITLE), skull_tile, powers_crossed,
     {K(SKULLS_1), K(SKULLS_2), K(SKULLS_3), K(SKULLS_4)}},
    // Free mode: the basic tutorial's first three pages, the colour bonus told
    // in one sentence.
    {20, 1, K(BASIC_TITLE), word_cycling, too_short,
     {K(BASIC_1), K(BASIC_2), K(BASIC_3), K(BASIC_4)}},
    {20, 2, K(BASIC_TITLE), confirm_button, clear_button,
     {K(BASIC_5), K(BASIC_6), K(BASIC_7), K(BASIC_8)}},
    {20, 3, K(BASIC_TITLE), word_score, colour_bonus,
     {K(BASIC_9), K(BASIC_10), K(BASIC_11), nullptr}},
};
// clang-format on

#undef K

// Pages count from 1. Some tutorial numbers, such as 12 and 13, have no row at all, so callers
// must handle nullptr.
const PageRow* find_page(int tutorial, int page) {
  for (const PageRow& row : pages)
    if (row.tutorial == tutorial && row.page == page) return &row;
  return nullptr;
}

std::string joined(const Game& g, Key first, Key second) {
  // A Game can be read through a Key because it derives from Texts.
  std::string s = first ? g.*first : std::string();
  // The space is added only after a first text that isn't empty. A missing second text leaves the
  // first as it is, as for the lower text of tutorial 20, page 3.
  if (second) s += (s.empty() ? "" : " ") + g.*second;
  return s;
}

}  // namespace

TutorialPageTexts tutorial_page_texts(const Game& g, int tutorial, int page) {
  const PageRow* row = find_page(tutorial, page);
  // An unknown page gives three empty strings instead of an error.
  if (!row) return {};
  return {g.*row->title, joined(g, row->texts[0], row->texts[1]),
          joined(g, row->texts[2], row->texts[3])};
}

std::vector<TutorialPageId> tutorial_page_ids() {
  std::vector<TutorialPageId> ids;
  // In table order, so the ids come sorted by tutorial and then page for as long as the rows are
  // kept that way.
  for (const PageRow& row : pages) ids.push_back({row.tutorial, row.page});
  return ids;
}

void draw_tutorial_page(Game& g, Canvas& canvas, const parent_tutorial& scene) {
  const PageRow* row = find_page(scene.tutorial, scene.page);
  // A page number past the end, as left by closing the tutorial, draws nothing here unless the
  // table has a row for it.
  if (!row) return;
  const Page p{g, canvas, scene};
  const TutorialPageTexts texts = tutorial_page_texts(g, scene.tutorial, scene.page);
  // Earlier drawing may have left the canvas partly transparent.
  canvas.alpha = 1;
  label(p, g.font_arial_45, 540, title_y, texts.title);
  row->upper(p, upper_y);
  row->lower(p, lower_y);
  // Set after the pictures, because their labels change the font and colour. Aligned to the top, a
  // long text grows downwards from its starting height as it wraps and leaves that first line in
  // place.
  canvas.set_text(g.font_arial_30, colors::white, 1, HAlign::center, VAlign::top);
  canvas.draw_text_ext(tutorial_text_x, tutorial_upper_text_y, texts.upper, -1, tutorial_text_wrap);
  canvas.draw_text_ext(tutorial_text_x, tutorial_lower_text_y, texts.lower, -1, tutorial_text_wrap);
}
