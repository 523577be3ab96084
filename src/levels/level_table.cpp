/*
 * Holds the fixed settings of the 50 numbered levels and tells the type and theme of a level.
 * level_row is the one way into the table; get_level_type reads the type from the row or maps a
 * mode code, and get_level_theme looks that type up in type_themes. A row limits play by moves or
 * by seconds, with the other at 0, and its scores rise from bronze to gold. Its parts must agree:
 * a glass mission goes with a pattern index, other rows have -1, and the snake list matches the
 * lengths and counts of the snake missions.
 */
#include "levels/level_table.h"

#include "levels/mission.h"

namespace {
// Type, bronze, silver, gold, moves, seconds, booster %, missions in order,
// glass pattern, snake lengths, skulls.
const LevelRow levels[50] = {
    {LevelType::moves, 3000, 4500, 6000, 10, 0, 0, {}, -1, {}, 0},  // 1
    {LevelType::mission,
     4800,
     7200,
     9600,
     20,
     0,
     0,
     {{mission_word_length, 5, 4}},
     -1,
     {},
     0},                                                            // 2
    {LevelType::timed, 3000, 4500, 6000, 0, 90, 0, {}, -1, {}, 0},  // 3
    {LevelType::mission,
     5900,
     8800,
     11800,
     15,
     0,
     10,
     {{mission_word_length, 5, 4}, {mission_word_length, 6, 2}},
     -1,
     {},
     0},  // 4
    {LevelType::mission,
     7600,
     11400,
     15200,
     20,
     0,
     15,
     {{mission_word_length, 5, 3}, {mission_word_length, 6, 2}, {mission_word_length, 7, 1}},
     -1,
     {},
     0},  // 5
    {LevelType::mission,
     6800,
     10200,
     13600,
     15,
     0,
     10,
     {{mission_word_length, 6, 5}, {mission_word_length, 7, 2}},
     -1,
     {},
     0},                                                             // 6
    {LevelType::timed, 3000, 4500, 6000, 0, 60, 10, {}, -1, {}, 0},  // 7
    {LevelType::mission,
     4900,
     7300,
     9800,
     10,
     0,
     10,
     {{mission_word_length, 6, 3}, {mission_word_length, 8, 2}},
     -1,
     {},
     0},                                                                                       // 8
    {LevelType::mission, 6000, 18000, 24000, 20, 0, 10, {{mission_letter, 0, 5}}, -1, {}, 0},  // 9
    {LevelType::mission,
     10500,
     15700,
     21000,
     25,
     0,
     15,
     {{mission_word_length, 6, 5}, {mission_word_length, 7, 2}, {mission_word_length, 8, 2}},
     -1,
     {},
     0},                                                                                    // 10
    {LevelType::snake, 6000, 9000, 12000, 20, 0, 10, {{mission_snake, 5, 1}}, -1, {5}, 0},  // 11
    {LevelType::snake,
     7500,
     11250,
     15000,
     25,
     0,
     10,
     {{mission_snake, 5, 2}},
     -1,
     {5, 5},
     0},                                                                                       // 12
    {LevelType::mission, 7500, 23600, 31500, 25, 0, 10, {{mission_letter, 5, 5}}, -1, {}, 0},  // 13
    {LevelType::mission,
     7500,
     22700,
     30300,
     25,
     0,
     10,
     {{mission_letter, 1, 3}, {mission_letter, 2, 3}},
     -1,
     {},
     0},                                                                                     // 14
    {LevelType::timed, 3000, 4500, 6000, 0, 30, 20, {}, -1, {}, 0},                          // 15
    {LevelType::glass, 9000, 13500, 18000, 30, 0, 10, {{mission_glass, 0, 13}}, 0, {}, 0},   // 16
    {LevelType::glass, 12000, 18000, 24000, 40, 0, 10, {{mission_glass, 0, 17}}, 1, {}, 0},  // 17
    {LevelType::mission,
     4000,
     6000,
     8000,
     10,
     0,
     0,
     {{mission_word_length, 4, 10}},
     -1,
     {},
     0},  // 18
    {LevelType::mission,
     7500,
     22700,
     30300,
     25,
     0,
     10,
     {{mission_letter, 3, 4}, {mission_letter, 4, 3}},
     -1,
     {},
     0},  // 19
    {LevelType::snake,
     7500,
     13500,
     18000,
     25,
     0,
     10,
     {{mission_snake, 5, 1}, {mission_snake, 4, 1}},
     -1,
     {5, 4},
     0},                                                                                       // 20
    {LevelType::glass, 15000, 33750, 45000, 50, 0, 10, {{mission_glass, 0, 21}}, 2, {}, 0},    // 21
    {LevelType::timed, 8100, 18225, 24300, 0, 90, 10, {}, -1, {}, 0},                          // 22
    {LevelType::mission, 7500, 24525, 32700, 25, 0, 10, {{mission_letter, 7, 8}}, -1, {}, 0},  // 23
    {LevelType::snake,
     9000,
     18000,
     24000,
     30,
     0,
     10,
     {{mission_snake, 5, 1}, {mission_snake, 4, 1}, {mission_snake, 3, 1}},
     -1,
     {5, 4, 3},
     0},                                                                                     // 24
    {LevelType::glass, 15000, 33750, 45000, 50, 0, 10, {{mission_glass, 0, 25}}, 3, {}, 0},  // 25
    {LevelType::mission,
     9000,
     21150,
     28200,
     25,
     0,
     10,
     {{mission_word_length, 3, 5}, {mission_word_length, 6, 3}, {mission_word_length, 9, 1}},
     -1,
     {},
     0},                                                                                     // 26
    {LevelType::glass, 12000, 23400, 31200, 40, 0, 10, {{mission_glass, 0, 24}}, 4, {}, 0},  // 27
    {LevelType::snake,
     9000,
     22950,
     30600,
     30,
     0,
     10,
     {{mission_snake, 4, 3}},
     -1,
     {4, 4, 4},
     0},  // 28
    {LevelType::mission,
     7500,
     17325,
     23100,
     25,
     0,
     10,
     {{mission_letter, 0, 7}, {mission_letter, 3, 4}, {mission_letter, 6, 1}},
     -1,
     {},
     0},                                                               // 29
    {LevelType::timed, 6000, 13500, 18000, 0, 45, 20, {}, -1, {}, 0},  // 30
    {LevelType::hybrid_moves,
     12800,
     24000,
     32000,
     40,
     0,
     10,
     {{mission_glass, 0, 20}, {mission_word_length, 5, 4}},
     5,
     {},
     0},  // 31
    {LevelType::hybrid_moves,
     9900,
     13725,
     18300,
     30,
     0,
     10,
     {{mission_snake, 5, 2}, {mission_word_length, 6, 3}},
     -1,
     {5, 5},
     0},  // 32
    {LevelType::hybrid_timed,
     2500,
     9375,
     12500,
     0,
     90,
     20,
     {{mission_word_length, 5, 5}},
     -1,
     {},
     0},  // 33
    {LevelType::hybrid_moves,
     9000,
     17550,
     23400,
     30,
     0,
     10,
     {{mission_glass, 0, 15}, {mission_snake, 3, 3}},
     6,
     {3, 3, 3},
     0},  // 34
    {LevelType::hybrid_timed,
     5700,
     12825,
     17100,
     0,
     90,
     20,
     {{mission_glass, 0, 19}},
     7,
     {},
     0},  // 35
    {LevelType::mission,
     9000,
     20250,
     27000,
     30,
     0,
     10,
     {{mission_letter, 1, 8}, {mission_letter, 2, 7}, {mission_letter, 4, 5}},
     -1,
     {},
     0},  // 36
    {LevelType::mission,
     7000,
     14250,
     19000,
     15,
     0,
     10,
     {{mission_word_length, 8, 5}},
     -1,
     {},
     0},                                                                                     // 37
    {LevelType::glass, 13500, 30375, 40500, 45, 0, 10, {{mission_glass, 0, 36}}, 8, {}, 0},  // 38
    {LevelType::snake,
     7500,
     16875,
     22500,
     25,
     0,
     10,
     {{mission_snake, 3, 4}},
     -1,
     {3, 3, 3, 3},
     0},  // 39
    {LevelType::hybrid_moves,
     6000,
     18000,
     24000,
     20,
     0,
     10,
     {{mission_glass, 0, 16}, {mission_word_length, 5, 3}, {mission_word_length, 8, 2}},
     9,
     {},
     0},                                                              // 40
    {LevelType::timed, 6000, 9000, 12000, 0, 30, 20, {}, -1, {}, 0},  // 41
    {LevelType::hybrid_timed,
     4500,
     10125,
     13500,
     0,
     90,
     20,
     {{mission_snake, 5, 3}},
     -1,
     {5, 5, 5},
     0},                                                                                     // 42
    {LevelType::glass, 7500, 22500, 30000, 25, 0, 10, {{mission_glass, 0, 21}}, 10, {}, 0},  // 43
    {LevelType::mission,
     9000,
     20250,
     27000,
     30,
     0,
     10,
     {{mission_letter, 5, 5}, {mission_letter, 6, 5}, {mission_letter, 7, 5}},
     -1,
     {},
     0},  // 44
    {LevelType::snake,
     4500,
     13500,
     18000,
     15,
     0,
     10,
     {{mission_snake, 4, 2}, {mission_snake, 3, 1}},
     -1,
     {4, 4, 3},
     0},                                                                                     // 45
    {LevelType::glass, 2000, 18000, 24000, 20, 0, 15, {{mission_glass, 0, 21}}, 11, {}, 3},  // 46
    {LevelType::hybrid_timed,
     6000,
     18000,
     24000,
     0,
     75,
     20,
     {{mission_letter, 0, 10}, {mission_letter, 1, 10}},
     -1,
     {},
     0},  // 47
    {LevelType::snake,
     8400,
     31500,
     42000,
     25,
     0,
     15,
     {{mission_snake, 6, 1}, {mission_snake, 3, 2}},
     -1,
     {6, 3, 3},
     3},  // 48
    {LevelType::mission,
     7500,
     28125,
     37500,
     25,
     0,
     10,
     {{mission_word_length, 6, 6}, {mission_letter, 3, 6}},
     -1,
     {},
     0},                                                                                     // 49
    {LevelType::glass, 7500, 28125, 37500, 25, 0, 15, {{mission_glass, 0, 25}}, 12, {}, 5},  // 50
};

// The theme of each level type 0-9.
constexpr int type_themes[LevelType::count] = {2, 3, 4, 2, 0, 1, 2, 0, 4, 3, 1};
}  // namespace

// The pointer leads into the constant table itself, so a caller must not free it and may keep it.
// The rows contain vectors, which are filled at run time during start-up, so a static initialiser
// in another source file can't count on finding them ready.
const LevelRow* level_row(int level) {
  // This is the only bound on the index below, so is_numbered_level must accept nothing outside 1
  // to 50. A level 51 needs its row and a longer array before the check may let it through.
  // Callers rely on the nullptr too: show_level_targets takes it to mean that there are no medal
  // scores to show.
  if (!is_numbered_level(level)) return nullptr;
  // Levels count from 1 and the array from 0, so level 1 is levels[0] and level 50 is levels[49].
  // The position of a row is its level number: moving or inserting one renumbers the levels after
  // it, while the medals in level_cleared stay under the old numbers.
  return &levels[level - 1];
}

// Gives a type for any number, so callers need no check first. The level list also uses the result
// as the frame of spr_level_type_90x90, which ties the LevelType values to the order of the frames
// in that sprite.
int get_level_type(int level) {
  // The row answers first, so a mode code between 1 and 50 would never reach its case below. Level
  // 3 gives timed here, level 11 snake and level 16 glass.
  if (const LevelRow* row = level_row(level)) return row->type;
  // The modes have no row, so their code alone settles the type. A new mode needs a case of its
  // own, or it would be treated as a moves level and take that theme.
  switch (level) {
    case bonus_level:
      return LevelType::bonus;
    case free_mode:
      return LevelType::free_mode;
    case junior_mode:
      return LevelType::junior;
    case daily_level:
      return LevelType::daily;
    default:
      // A number with neither a row nor a mode ends here. The caller can't tell this answer from a
      // real moves level such as level 1; where that matters, test level_row for nullptr.
      return LevelType::moves;
  }
}

// The check keeps an unknown type from reading outside type_themes. Type 4 gives theme 0 and type
// 10 gives theme 1, while -1 or LevelType::count falls back to 2, the same theme as type 0. If
// LevelType::count grows without a new entry in the array, the language fills the gap with 0, so
// the new type would silently take theme 0.
int theme_of_type(int type) { return type >= 0 && type < LevelType::count ? type_themes[type] : 2; }

// Levels of one type share a theme: 16, 17 and 21 are all glass and look alike in the list.
// obj_button_level uses the result as the frame of its button sprite, so a new theme number needs
// a frame there as well.
int get_level_theme(int level) { return theme_of_type(get_level_type(level)); }
