// What each power does to the board, the clock and the snakes.

#include "powers/use_power.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "levels/objective.h"
#include "obstacles/snake_segment.h"
#include "obstacles/snakes.h"
#include "powers/power_effects.h"
#include "powers/power_fixture.h"
#include "wordplay/word_display.h"

namespace {

// Plays powers on a simulated level and steps it frame by frame to see what becomes of tiles,
// score, clock and snakes. A test usually lays out known cells, uses a power through the level
// fixture, then steps to the frames around the moment its effect should land. Step counts
// therefore add up within a test, and an extra step shifts the checks after it. Tiles are followed
// by ids taken before the use, because new tiles can fall into a cell that was cleared.
std::vector<Cell> every_cell() {
  std::vector<Cell> out;
  for (int r = 0; r < board_rows; ++r)
    for (int c = 0; c < board_columns; ++c) out.push_back({c, r});
  return out;
}

bool same(Cell a, Cell b) { return a.column == b.column && a.row == b.row; }

std::vector<Cell> every_cell_but(Cell skip) {
  std::vector<Cell> out;
  for (Cell c : every_cell())
    if (!same(c, skip)) out.push_back(c);
  return out;
}

// A board of purple X tiles with three Es and a blue key at (4, 4).
constexpr Cell key_cell{4, 4};
// The flash case aims at the second of these and expects all three to go, however far apart they
// are.
const std::vector<Cell> e_cells = {{0, 6}, {5, 1}, {6, 6}};

// Order counts: the X tiles cover the whole board first, and the Es and the key then take over
// their cells. Letters get colour 0 and the key 2, which the table test relies on as the untouched
// colours.
void prepare_board(PowerLevel& l) {
  for (Cell c : every_cell()) set_tile(l.kit, c, "X", 0);
  for (Cell c : e_cells) set_tile(l.kit, c, "E", 0);
  l.set_booster(key_cell, booster_key, 2);
  l.kit.step();
}

TEST(PowerEffects, EachPowerChangesItsPartOfThePreparedBoard) {
  // The two lists are the whole expected effect: a cell in neither must keep its tile and its
  // colour.
  struct Case {
    const char* what;
    int power;
    int colour;  // -1: the power asks for none
    Cell target;
    std::vector<Cell> removed;
    std::vector<Cell> recoloured;  // to `colour`
    int64_t points;
  };
  // The three-by-three block around (3, 3) without its corner (4, 4), where the key stands; spray
  // must leave the key's colour alone.
  const std::vector<Cell> centre_area = {{2, 2}, {3, 2}, {4, 2}, {2, 3},
                                         {3, 3}, {4, 3}, {2, 4}, {3, 4}};
  std::vector<Cell> bomb_area = centre_area;
  // The bomb does take the key, so nine tiles go but only eight score: 8 x 100 = 800. In the
  // corner, the block is cut off by the board's edges to four tiles, hence 400.
  bomb_area.push_back(key_cell);
  const Case cases[] = {
      {"bomb in the middle: the key goes without points",
       power_bomb,
       -1,
       {3, 3},
       bomb_area,
       {},
       800},
      {"bomb in a corner", power_bomb, -1, {0, 0}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {}, 400},
      {"flash on an E", power_flash, -1, {5, 1}, e_cells, {}, 0},
      {"brush", power_brush, 4, {2, 2}, {}, {{2, 2}}, 0},
      {"spray next to the key", power_spray, 1, {3, 3}, {}, centre_area, 0},
      {"raincloud", power_raincloud, 3, {-1, -1}, {}, every_cell_but(key_cell), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PowerLevel l;
    prepare_board(l);
    std::map<std::pair<int, int>, InstanceId> ids;
    // Ids are noted before the use. Looking one up later gives null once that tile is destroyed,
    // even if another has taken its cell.
    for (Cell cell : every_cell()) ids[{cell.column, cell.row}] = tile_at(l.kit, cell)->id;
    auto tile = [&](Cell cell) {
      return l.kit.rt().find_as<parent_letter>(ids[{cell.column, cell.row}]);
    };
    l.listen();
    l.use(c.power, c.colour, c.target);
    EXPECT_EQ(l.g().power_count[c.power], 2);
    EXPECT_EQ(l.ctrl().power_used, 1);
    // Leaves time for delayed effects; the bomb's points, for one, come sixteen frames after use.
    l.kit.step(31);
    for (Cell cell : every_cell()) {
      bool removed = false, recoloured = false;
      for (Cell r : c.removed) removed |= same(r, cell);
      for (Cell r : c.recoloured) recoloured |= same(r, cell);
      parent_letter* t = tile(cell);
      SCOPED_TRACE(std::to_string(cell.column) + "," + std::to_string(cell.row));
      EXPECT_EQ(t == nullptr, removed);
      // A removed tile has no colour left to compare.
      if (!t) continue;
      int before = same(cell, key_cell) ? 2 : 0;
      EXPECT_EQ(t->letter_color, recoloured ? c.colour : before);
    }
    EXPECT_EQ(l.g().score, c.points);
  }
}

TEST(PowerEffects, TheBombClearsItsAreaAfterFourteenFramesAndScoresAfterSixteen) {
  PowerLevel l;
  prepare_board(l);
  // Puts a skull inside the blast. Of its nine cells the skull stays and the key scores nothing,
  // leaving 7 x 100 = 700 points.
  l.set_booster({3, 2}, booster_skull, 5);
  l.kit.step();
  InstanceId skull = tile_at(l.kit, {3, 2})->id, middle = tile_at(l.kit, {3, 3})->id;
  l.listen();
  l.use(power_bomb, -1, {3, 3});
  EXPECT_EQ(l.heard("sound_powerup_bomb"), 1);
  ASSERT_NE(l.kit.find<obj_splatter>(), nullptr);
  EXPECT_EQ(l.kit.find<obj_splatter>()->sprite, "spr_explosion");
  // The use came with the second press; its release took one more frame.
  l.kit.step(7);
  EXPECT_FALSE(tile_at(l.kit, {3, 3})->visible) << "eight frames after use the tiles vanish";
  // One frame for the release, then 7 and 5 make thirteen: the tiles are hidden but must still
  // exist. The single steps that follow reach frames 14, 15 and 16.
  l.kit.step(5);
  EXPECT_NE(l.kit.rt().find(middle), nullptr);
  l.kit.step();
  EXPECT_EQ(l.kit.rt().find(middle), nullptr) << "fourteen frames after use they are gone";
  EXPECT_NE(l.kit.rt().find(skull), nullptr) << "skulls stay";
  l.kit.step();
  EXPECT_EQ(l.g().score, 0) << "the points land later";
  l.kit.step();
  EXPECT_EQ(l.g().score, 700) << "seven letter tiles: the key and the skull score nothing";
  auto* popup = l.kit.find<draw_word_score>();
  EXPECT_EQ(popup->points, 700);
  EXPECT_GT(popup->animation, 0);
  // Index 2 is the colour the key was given in prepare_board.
  EXPECT_EQ(l.ctrl().keys[2], 1) << "the key goes back to the pool";
}

TEST(PowerEffects, TheExplosionSweepsEverythingButTheSkulls) {
  PowerLevel l;
  InstanceId skulls[2] = {l.set_booster({1, 1}, booster_skull, 5)->id,
                          l.set_booster({5, 5}, booster_skull, 5)->id};
  l.kit.step();
  std::vector<InstanceId> others;
  for (Cell c : every_cell())
    if (!same(c, {1, 1}) && !same(c, {5, 5})) others.push_back(tile_at(l.kit, c)->id);
  // The board has 7 x 7 = 49 cells, and two hold skulls. The 47 others at 100 points each give the
  // 4700 expected below.
  ASSERT_EQ(others.size(), 47u);
  l.listen();
  l.use(power_explosion);
  EXPECT_EQ(l.heard("sound_powerup_tornado"), 1);
  EXPECT_EQ(l.g().power_menu, 0);
  // Stops while the sweep is under way: the first tile has begun to move but still exists, and
  // nothing has scored yet.
  l.kit.step(20);
  auto* shaken = l.kit.rt().find_as<parent_letter>(others[0]);
  ASSERT_NE(shaken, nullptr);
  EXPECT_GT(shaken->x_offset, 0) << "sliding out by now";
  EXPECT_EQ(l.g().score, 0);
  l.kit.step(12);
  for (InstanceId id : others) EXPECT_EQ(l.kit.rt().find(id), nullptr);
  for (InstanceId id : skulls) EXPECT_NE(l.kit.rt().find(id), nullptr);
  EXPECT_EQ(l.g().score, 4700);
  EXPECT_EQ(l.kit.find<draw_word_score>()->points, 4700);
  EXPECT_EQ(l.kit.find<obj_tornado_manager>(), nullptr);
  // The cleared cells fill over several frames, so the board has to come to rest before each cell
  // is checked for a tile.
  settle_board(l.kit);
  for (Cell c : every_cell()) EXPECT_NE(tile_at(l.kit, c), nullptr) << "new tiles fall in";
}

// Confirms a known word on the bottom row.
void confirm_word(PowerLevel& l) {
  // Tiles from the word before may still be falling, and the word is spelled by cell, so the board
  // must be at rest first.
  settle_board(l.kit);
  spell(l.kit, {{0, 6}, {1, 6}, {2, 6}}, "CAT", {0, 1, 2});
  press_confirm(l.kit);
}

TEST(PowerEffects, TimestopHoldsTheClockForThreeWordsThenResumesThePartSecond) {
  PowerLevel l(3);
  l.ctrl().playtime = 40;
  l.kit.step(10);  // part of a second has gone
  l.use(power_timestop);
  // Holds what was left of the interrupted second, in frames. It is copied now because the end of
  // the test needs it to time the next tick.
  int old = l.ctrl().old_alarm;
  EXPECT_GT(old, 0);
  EXPECT_EQ(l.g().time_stop, 3);
  l.kit.step();
  // Looks through the sprites drawn on the canvas for the time stop sign.
  bool sign = false;
  for (const DrawCall& d : l.kit.canvas().calls_of(DrawCall::Kind::sprite))
    sign |= d.name == "spr_time_stop_60x60";
  EXPECT_TRUE(sign);
  // Long enough for a running clock to have moved, so an unchanged 40 shows that it is held.
  l.kit.step(90);
  EXPECT_EQ(l.ctrl().playtime, 40);
  confirm_word(l);
  confirm_word(l);
  // Each confirmed word takes one off the three, so two words leave 1 and the clock must still
  // stand.
  EXPECT_EQ(l.g().time_stop, 1);
  l.kit.step(60);
  EXPECT_EQ(l.ctrl().playtime, 40);
  confirm_word(l);
  EXPECT_EQ(l.g().time_stop, 0);
  // The second that was interrupted runs out after what was left of it.
  l.kit.step(old - 2);
  EXPECT_EQ(l.ctrl().playtime, 40);
  l.kit.step(2);
  EXPECT_EQ(l.ctrl().playtime, 39);
}

TEST(PowerEffects, RestoreSetsTheClockBackToTheStartingTime) {
  PowerLevel l(3);
  l.ctrl().playtime = 25;
  l.listen();
  l.use(power_restore);
  EXPECT_EQ(l.heard("sound_powerup_restore"), 1);
  EXPECT_EQ(l.ctrl().playtime, 90);
  // The alarm is set anew along with the time, so no remainder of the old second is carried over.
  EXPECT_EQ(l.ctrl().alarm[1], 30);
}

// Swaps the level's own snakes for a single known one, so the tests can name its segments by cell.
class SnakePowers : public ::testing::Test {
 protected:
  SnakePowers() : l(11) {
    // One snake along the bottom row, columns 0-4, head at (0, 6).
    for (obj_snake* s : l.kit.all<obj_snake>()) l.kit.rt().destroy(s, false);
    auto& list = l.ctrl().snake_list;
    // The records have to go as well as the segments, since create_snakes is handed this list and
    // would otherwise get the old snakes too. An id may no longer lead to an instance, hence the
    // check.
    for (InstanceId id : list)
      if (Instance* r = l.kit.rt().find(id)) l.kit.rt().destroy(r, false);
    list.clear();
    auto* r = l.kit.rt().create<obj_snake_record>(0, -500);
    r->record = {0, 6, 5, 0, 5, 5};
    // The record must be filled in and listed before create_snakes is called, as that call gets
    // the snakes from the list.
    list.push_back(r->id);
    create_snakes(l.g(), list);
    l.kit.step();
  }
  // Cells 0 to 4 of row 6 hold a segment; the tests keep to those.
  obj_snake* at(int column, int row) { return snake_at(l.g(), column, row); }
  PowerLevel l;
};

TEST_F(SnakePowers, TheRadarRevealsTheUnhitSegmentsAroundItsTarget) {
  // Marked as hit beforehand, so this segment lies inside the radar's area and must still stay
  // unrevealed.
  at(1, 6)->hit = 1;
  l.listen();
  // Aimed one row above the snake: the area reaches columns 0 to 2 of row 6, which leaves column 3
  // just outside.
  l.use(power_radar, -1, {1, 5});
  EXPECT_EQ(l.heard("sound_powerup_radar"), 1);
  EXPECT_EQ(l.kit.rt().effects().count(), 1u);
  // The reveal is not checked until some frames after the use.
  l.kit.step(15);
  EXPECT_EQ(at(0, 6)->revealed, 1);
  EXPECT_EQ(at(2, 6)->revealed, 1);
  EXPECT_EQ(at(1, 6)->revealed, 0) << "a hit segment is not revealed again";
  EXPECT_EQ(at(3, 6)->revealed, 0) << "outside the area";
  EXPECT_EQ(l.g().power_count[power_radar], 2);
}

TEST_F(SnakePowers, TheAppleShowsTheHeadAndIsRefusedWhileItShows) {
  EXPECT_TRUE(can_use_apple(l.g()));
  l.listen();
  l.use(power_apple);
  EXPECT_EQ(l.heard("sound_snake_complete"), 1);
  // This value runs down while the head shows, and the apple is refused until it has; the 90
  // frames stepped below outlast it.
  EXPECT_GT(at(0, 6)->head_revealed, 70);
  EXPECT_FALSE(can_use_apple(l.g()));
  EXPECT_EQ(l.g().power_count[power_apple], 2);
  EXPECT_EQ(l.g().power_menu, 0);
  // Once the head has gone from view the apple can find it again.
  l.kit.step(90);
  EXPECT_TRUE(can_use_apple(l.g()));
}

}  // namespace
