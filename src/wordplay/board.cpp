/*
 * Fills the board and keeps it full. create_board puts a one-time starter in each cell, a lasting
 * spawner above each column and a stopper below it. Starters and spawners both call get_tile,
 * which makes a seeded letter, a booster or a random letter, guided by the parent_level_play
 * object and using up its counters. The colour functions at the end pick tile shades from the
 * tables at the top.
 */
#include "wordplay/board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/level_types.h"
#include "wordplay/level_play.h"
#include "wordplay/letters.h"
#include "wordplay/seeded_supply.h"
#include "wordplay/tile.h"

namespace {
constexpr Color strong_shade[5] = {
    {193, 105, 214}, {234, 214, 28}, {21, 155, 255}, {255, 91, 0}, {26, 163, 33}};
constexpr Color light_shade[5] = {
    {205, 135, 222}, {238, 222, 73}, {68, 175, 255}, {255, 124, 51}, {72, 181, 77}};
// The colour-blind palette, the one the colour-blind tile faces are drawn in
// (tools/sprites/common.py CB_STRONG); light shades a fifth of the way to white.
constexpr Color colour_blind_strong_shade[5] = {
    {195, 115, 176}, {255, 231, 53}, {40, 75, 218}, {211, 101, 0}, {0, 173, 101}};
constexpr Color colour_blind_light_shade[5] = {
    {207, 143, 191}, {255, 235, 93}, {83, 111, 225}, {219, 131, 51}, {51, 189, 131}};

// The level's booster chance, and the creator's count of tiles made.
int booster_chance_of(Game& g) {
  // Without a controller the chance is 0, and get_tile then makes letters only.
  auto* c = g.rt.first<parent_level_play>();
  return c ? c->booster_chance : 0;
}
void count_created(Game& g) {
  if (auto* c = g.rt.first<parent_level_play>()) ++c->letters_created;
}
}  // namespace

void cr_letter_start::on_create() { depth = depth_tiles; }

void cr_letter_start::on_step() {
  Game& g = game();
  // The last argument, 0, marks the first fill, which gets neither booster 4 nor booster 6.
  get_tile(g, x, y, booster_chance_of(g), 0);
  count_created(g);
  runtime().destroy(this);
}

void cr_letter_new::on_create() {
  depth = depth_tiles;
  mask = {-59, -59, 59, 59};
}

void cr_letter_new::on_step() {
  Game& g = game();
  // Waits until the last letter has fallen clear; otherwise each step would put another on top of
  // it.
  if (runtime().collides(*this, 0, 0, parent_letter::kind_info)) return;
  auto* c = runtime().first<parent_level_play>();
  // The limit of 100 includes the first fill, since starters are counted too.
  if (g.level_type == LevelType::bonus && c && c->letters_created >= 100) return;
  get_tile(g, x, y, booster_chance_of(g), 1);
  count_created(g);
}

void obj_stopper::on_create() { mask = {-60, -60, 60, 60}; }

void create_board(Runtime& rt) {
  for (int c = 0; c < board_columns; ++c) {
    for (int r = 0; r < board_rows; ++r) rt.create<cr_letter_start>(cell_x(c), cell_y(r));
    rt.create<cr_letter_new>(cell_x(c), cell_y(-1));
    rt.create<obj_stopper>(cell_x(c), cell_y(board_rows));
  }
}

namespace {
// The next tile of a seeded board's column: the first fill counted from the
// bottom up, then the refills in the order they fall.
void get_seeded_tile(Game& g, parent_level_play& ctrl, double x, double y, int is_new) {
  int column =
      std::clamp(static_cast<int>(std::lround((x - cell_x(0)) / cell_size)), 0, board_columns - 1);
  int row =
      std::clamp(static_cast<int>(std::lround((y - cell_y(0)) / cell_size)), 0, board_rows - 1);
  // The bottom cell is index 0 and the top one board_rows - 1. The column's first refill is
  // board_rows, and the increment gives the next refill the index after it.
  int index = is_new == 1 ? board_rows + ctrl.column_refills[column]++ : board_rows - 1 - row;
  BoardLetter drawn = seeded_tile(ctrl.board_seed, g.language, column, index);
  auto* tile = g.rt.create<obj_letter>(x, y);
  tile->letter = drawn.letter;
  tile->letter_color = drawn.colour;
}
}  // namespace

void get_tile(Game& g, double x, double y, int booster_chance, int is_new) {
  Random& rnd = g.plat.random;
  auto* ctrl = g.rt.first<parent_level_play>();
  // A seeded board leaves before any random roll, so it never gets boosters.
  if (ctrl && ctrl->seeded_board == 1) {
    get_seeded_tile(g, *ctrl, x, y, is_new);
    return;
  }
  int ran = static_cast<int>(rnd.irandom_range(0, 99));
  // The roll is 0 to 99, so a chance of 10 succeeds on 0 to 9, ten times in a hundred.
  if (ran < booster_chance) {
    // Holds the booster numbers that would be useful now; one is drawn evenly, so a number entered
    // several times is that much likelier.
    std::vector<int> pool;
    if (ctrl && ctrl->use_moves)
      pool.push_back(1);
    else if (ctrl && ctrl->use_playtime)
      pool.push_back(0);
    // Four entries: beside a single 1, booster 6 comes up four times in five.
    if (ctrl && ctrl->skulls > 0 && is_new == 1) pool.insert(pool.end(), 4, 6);
    int max_length = 0;
    bool glass_mission = false;
    std::vector<obj_mission*> letter_missions;
    int t = g.level_type;
    if (ctrl && type_has_missions(t)) {
      for (obj_mission* m : missions_of(g, *ctrl)) {
        // An unfinished target of 5 letters gives 2, so booster 2 gets a value of 1 or 2; the draw
        // below stops at 3. A target of 3 or less adds nothing to the pool.
        if (m->mission_type == mission_word_length && !m->complete)
          max_length = std::max(max_length, m->target_length - 3);
        if (m->mission_type == mission_glass) glass_mission = true;
        if (m->mission_type == mission_letter && !m->complete) letter_missions.push_back(m);
      }
    }
    if (max_length > 0) pool.push_back(2);
    bool keys_left =
        ctrl && std::any_of(ctrl->keys.begin(), ctrl->keys.end(), [](int k) { return k > 0; });
    if (glass_mission && keys_left) pool.push_back(3);
    if (!letter_missions.empty()) pool.push_back(5);
    // With nothing useful to offer, control falls through to an ordinary letter.
    if (!pool.empty()) {
      auto* b = g.rt.create<obj_booster>(x, y);
      b->booster = pool[rnd.irandom_range(0, static_cast<int64_t>(pool.size()) - 1)];
      switch (b->booster) {
        case 2:
          b->value = static_cast<int>(rnd.irandom_range(1, std::min(max_length, 3)));
          break;
        case 3: {
          // Cannot be empty, as 3 enters the pool only when some key count is above zero. The
          // chosen colour's count then drops by one, so each key is handed out once.
          std::vector<int> colours;
          for (int c = 0; c < 5; ++c)
            if (ctrl->keys[c] > 0) colours.push_back(c);
          b->letter_color = colours[rnd.irandom_range(0, static_cast<int64_t>(colours.size()) - 1)];
          b->used = 0;
          --ctrl->keys[b->letter_color];
          break;
        }
        case 5:
          b->letter = letter_missions[rnd.irandom_range(
                                          0, static_cast<int64_t>(letter_missions.size()) - 1)]
                          ->target_letter;
          break;
        case 6:
          b->letter_color = 5;
          // Stays at zero or above, because 6 is in the pool only while skulls remain.
          --ctrl->skulls;
          break;
        default:
          break;
      }
      return;
    }
  } else if (ran == 99 && booster_chance > 0 && is_new == 1) {
    // One refill roll in a hundred, as long as the booster chance is above 0 and below 100.
    g.rt.create<obj_booster>(x, y)->booster = 4;
    return;
  }
  auto* tile = g.rt.create<obj_letter>(x, y);
  tile->letter = g.language == 1 ? get_letter_NO(rnd) : get_letter_EN(rnd);
}

// An index outside 0 to 4 reads entry 0, which covers the colour 5 that get_tile gives booster 6.
Color get_subcolor(int index, int letter_flag) {
  if (index < 0 || index > 4) index = 0;
  return letter_flag == 1 ? strong_shade[index] : light_shade[index];
}

Color get_subcolor(const Game& g, int index, int letter_flag) {
  if (g.colour_blind != 1) return get_subcolor(index, letter_flag);
  // Repeated here because these tables are read directly, not through the overload above.
  if (index < 0 || index > 4) index = 0;
  return letter_flag == 1 ? colour_blind_strong_shade[index] : colour_blind_light_shade[index];
}
