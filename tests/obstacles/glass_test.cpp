// Glass levels: the patterns laid with their locks and keys, panes broken by
// used-up tiles and counted by the glass mission, locks hiding their cells
// until a key of their colour opens them.

#include "obstacles/glass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "kit/level_fixture.h"
#include "levels/mission.h"
#include "obstacles/boosters.h"
#include "obstacles/glass_lock.h"
#include "obstacles/glass_pane.h"
#include "wordplay/board.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

// Centres lie 120 px apart from x = 180, so x = 540 gives (540 - 180) / 120 = 3. The cast drops
// any fraction, so this is meant for instances that sit at a cell's position.
int column_of(const Instance& i) { return static_cast<int>((i.x - 180) / 120); }
int row_of(const Instance& i) { return static_cast<int>((i.y - 420) / 120); }

template <class T>
CellSet cells_of(Kit& kit) {
  // A set holds a cell once however many instances stand on it. Tests that must notice two panes
  // in one cell therefore compare this size with the plain instance count.
  CellSet out;
  for (T* t : kit.all<T>()) out.insert({column_of(*t), row_of(*t)});
  return out;
}

// Returns the first mission of the glass type, or null when the level has none. Tests look it up
// once and read its counters again after each move.
obj_mission* glass_mission(Kit& kit) {
  for (obj_mission* m : missions_of(kit.game(), *kit.find<ctrl_level>()))
    if (m->mission_type == mission_glass) return m;
  return nullptr;
}

// Null means that no padlock stands on the cell. The tests use that both to find a lock and to
// show that an opened one has gone.
obj_lock* lock_on(Kit& kit, Cell cell) {
  for (obj_lock* l : kit.all<obj_lock>())
    if (column_of(*l) == cell.column && row_of(*l) == cell.row) return l;
  return nullptr;
}

// How many key tiles of each colour wait unused on the board.
std::array<int, 5> unused_keys(Kit& kit) {
  std::array<int, 5> out{};
  // The range check on the colour guards the index into five counters, and a key that is already
  // used is left out because it can no longer open anything.
  for (obj_booster* b : kit.all<obj_booster>())
    if (b->booster == booster_key && b->used == 0 && b->letter_color >= 0 && b->letter_color < 5)
      ++out[b->letter_color];
  return out;
}

// Each lock's colour is used directly as an index, so every lock must carry a colour from 0 to 4.
std::array<int, 5> lock_colours(Kit& kit) {
  std::array<int, 5> out{};
  for (obj_lock* l : kit.all<obj_lock>()) ++out[l->letter_color];
  return out;
}

// A play of a level, with keys placed where a test needs them.
struct Play : LevelPlay {
  using LevelPlay::LevelPlay;
  // A key of `colour` at `cell`, as the tile draw makes one: the colour's
  // pool entry is spent.
  obj_booster* key(Cell cell, int colour) {
    obj_booster* b = place_booster(cell, booster_key, colour);
    // With the pool entry at 0, pool and board together still hold one key of this colour. It also
    // means that a later 1 in the pool can only be a key that was given back.
    ctrl().keys[colour] = 0;
    return b;
  }
};

TEST(GlassPattern, EveryGlassLevelLaysAsManyPanesAsItsMissionAsks) {
  struct Case {
    int level;
    size_t locks;
  };
  const Case cases[] = {{16, 0}, {17, 3}, {21, 0}, {25, 5}, {27, 7}, {31, 0}, {34, 0},
                        {35, 5}, {38, 0}, {40, 0}, {43, 9}, {46, 0}, {50, 7}};
  for (const Case& c : cases) {
    Kit kit(play_options(1, c.level));
    kit.step();
    obj_mission* m = glass_mission(kit);
    ASSERT_NE(m, nullptr) << c.level;
    CellSet panes = cells_of<obj_glass>(kit);
    // The mission's target must equal the number of panes: with fewer the level could not be won,
    // and with more it would end while glass is left.
    EXPECT_EQ(kit.all<obj_glass>().size(), static_cast<size_t>(m->target_number)) << c.level;
    EXPECT_EQ(panes.size(), kit.all<obj_glass>().size()) << "one pane a cell, level " << c.level;
    for (const auto& [col, row] : panes) {
      EXPECT_TRUE(col >= 0 && col < 7 && row >= 0 && row < 7) << c.level;
    }
    CellSet locks = cells_of<obj_lock>(kit);
    EXPECT_EQ(kit.all<obj_lock>().size(), c.locks) << c.level;
    for (const auto& cell : locks) EXPECT_TRUE(panes.count(cell)) << "a lock needs its pane";
  }
}

TEST(GlassPattern, TheFirstGlassLevelLaysADiamond) {
  Kit kit(play_options(1, 16));
  kit.step();
  // The diamond is every cell at most two steps from the centre (3,3), counting columns and rows
  // together. Its rows hold 1, 3, 5, 3 and 1 panes, 13 in all, and other tests on level 16 rely on
  // that shape.
  CellSet diamond;
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 7; ++r)
      if (std::abs(c - 3) + std::abs(r - 3) <= 2) diamond.insert({c, r});
  EXPECT_EQ(cells_of<obj_glass>(kit), diamond);
}

TEST(GlassPattern, NumbersOutsideTheTableLayNothing) {
  for (int pattern : {-1, 13, 99}) {
    Kit kit(play_options(1, 1));
    kit.step();
    // Level 1 has no glass of its own, so whatever is counted below would come from this call. The
    // key pool must stay empty too, since keys without locks would have no use.
    create_glass(kit.game(), pattern);
    EXPECT_TRUE(kit.all<obj_glass>().empty()) << pattern;
    EXPECT_TRUE(kit.all<obj_lock>().empty()) << pattern;
    EXPECT_EQ(kit.find<ctrl_level>()->keys, (std::array<int, 5>{})) << pattern;
  }
}

TEST(LockColours, LocksTakeColoursInTurnAndFillTheKeyPool) {
  struct Case {
    int level;
    // Sorting makes the expectation independent of which colour comes first. Seven locks over five
    // colours give two colours a second lock, hence {1, 1, 1, 2, 2}; nine leave just one colour
    // with a single lock.
    std::array<int, 5> sorted_counts;  // locks per colour, fewest first
  };
  const Case cases[] = {{17, {0, 0, 1, 1, 1}},
                        {25, {1, 1, 1, 1, 1}},
                        {27, {1, 1, 1, 2, 2}},
                        {43, {1, 2, 2, 2, 2}},
                        {50, {1, 1, 1, 2, 2}}};
  for (const Case& c : cases) {
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
      Kit kit(play_options(seed, c.level));
      kit.step();
      std::vector<obj_lock*> locks = kit.all<obj_lock>();
      ASSERT_FALSE(locks.empty());
      // Compares neighbours in the order the kit lists them, so colour 4 must be followed by 0.
      // The first lock's colour is left open.
      for (size_t i = 1; i < locks.size(); ++i)
        EXPECT_EQ(locks[i]->letter_color, (locks[i - 1]->letter_color + 1) % 5)
            << "level " << c.level << " seed " << seed;
      std::array<int, 5> counts = lock_colours(kit);
      std::array<int, 5> has_lock{};
      for (int col = 0; col < 5; ++col) has_lock[col] = counts[col] > 0 ? 1 : 0;
      std::sort(counts.begin(), counts.end());
      EXPECT_EQ(counts, c.sorted_counts) << "level " << c.level;

      // From the start fill on, a lock colour has one key, in the pool or on
      // the board, and other colours have none.
      for (int frames : {0, 90}) {
        // The first pass steps zero frames and checks the state as it stands; the second looks
        // again 90 frames later, when keys may have moved from the pool to the board.
        kit.step(frames);
        std::array<int, 5> on_board = unused_keys(kit);
        // A key leaves the pool when its tile is drawn, so neither number is fixed alone. Only
        // their sum is, at one for a colour with a lock and zero for the others.
        for (int col = 0; col < 5; ++col)
          EXPECT_EQ(kit.find<ctrl_level>()->keys[col] + on_board[col], has_lock[col])
              << "level " << c.level << " colour " << col << " frame " << frames;
      }
    }
  }
}

TEST(BreakingGlass, AWordBreaksThePanesUnderItOnceEach) {
  Play p(16);
  obj_mission* m = glass_mission(p.kit);
  ASSERT_NE(m, nullptr);
  size_t panes = p.kit.all<obj_glass>().size();
  // Row 3 has glass in columns 1-5; column 0 is bare.
  spell(p.kit, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}, "LOVE", {0, 1, 2, 3});
  press_confirm(p.kit);
  // Four tiles are used up but only three lie on glass, so the mission counts broken panes and not
  // letters.
  EXPECT_EQ(m->current_number, 3);
  EXPECT_EQ(m->complete, 0);
  EXPECT_EQ(p.kit.all<obj_glass>().size(), panes - 3);
  EXPECT_EQ(p.kit.all<obj_glass_animated>().size(), 3u);
  EXPECT_EQ(p.plays("sound_glass_break"), 1u) << "several panes, one sound";
  CellSet left = cells_of<obj_glass>(p.kit);
  EXPECT_FALSE(left.count({2, 3}));
  EXPECT_TRUE(left.count({4, 3}));

  // The shards sink 5 px a frame and are gone after ten frames.
  double start = cell_y(3);
  // A negative value means no shard has been seen yet. The first sighting has nothing to be
  // compared with, so the 5 px check starts at the second.
  double last = -1;
  for (int f = 0; f < 12 && !p.kit.all<obj_glass_animated>().empty(); ++f) {
    for (const DrawCall& c : p.kit.canvas().calls_of(DrawCall::Kind::sprite)) {
      // The three shards fall side by side in one row, so following the x of column 2 alone gives
      // a single series of drops.
      if (c.name != "spr_glass_animated" || c.x != cell_x(2)) continue;
      double drop = c.y - start;
      if (last >= 0) {
        EXPECT_EQ(drop, last + 5);
      }
      // The picture changes with the fall: image 0 at a drop of 0, image 1 at 5 px, and image 2
      // from 10 px to the end.
      EXPECT_EQ(c.image, drop == 0 ? 0 : drop == 5 ? 1 : 2);
      EXPECT_DOUBLE_EQ(c.alpha, 0.45);
      last = drop;
    }
    p.kit.step();
  }
  // Ten drawn frames give drops of 0, 5, 10 and so on up to 45, so this also proves the number of
  // frames.
  EXPECT_EQ(last, 45);
  EXPECT_TRUE(p.kit.all<obj_glass_animated>().empty());
}

TEST(BreakingGlass, TheLevelIsWonWhenItsLastPaneBreaks) {
  Play p(16);
  obj_mission* m = glass_mission(p.kit);
  ASSERT_NE(m, nullptr);
  // Breaks twelve of the thirteen panes directly and spares (3,5), the lower tip of the diamond.
  // It is the only pane in row 5, so the word laid there over columns 2-4 breaks exactly one.
  for (obj_glass* pane : p.kit.all<obj_glass>())
    if (!(column_of(*pane) == 3 && row_of(*pane) == 5)) break_glass_at(p.g(), pane->x, pane->y);
  p.kit.step();
  EXPECT_EQ(m->current_number, 12);
  EXPECT_EQ(m->complete, 0);
  EXPECT_EQ(p.ctrl().game_over, 0);
  spell(p.kit, {{2, 5}, {3, 5}, {4, 5}}, "CAT", {0, 1, 2});
  press_confirm(p.kit);
  EXPECT_EQ(m->current_number, 13);
  EXPECT_EQ(m->complete, 1);
  EXPECT_EQ(wait_for_end_banner(p.kit, 1500), p.g().TXT_LEVEL_COMPLETED_LETTERS);
}

TEST(BreakingGlass, ATileOffTheGlassOrAPowerBreaksNothing) {
  Play p(16);
  size_t panes = p.kit.all<obj_glass>().size();
  // The corner (0,0) is outside the diamond, so a break asked for there must find no pane and
  // leave both the mission and the sound alone.
  break_glass_at(p.g(), cell_x(0), cell_y(0));
  // A tile a bomb blows away is removed without breaking its pane.
  p.kit.rt().destroy(tile_at(p.kit, {3, 3}));
  p.kit.step();
  EXPECT_EQ(p.kit.all<obj_glass>().size(), panes);
  EXPECT_EQ(glass_mission(p.kit)->current_number, 0);
  EXPECT_EQ(p.plays("sound_glass_break"), 0u);
}

TEST(Locks, ALockedCellTakesThePressMeantForItsTile) {
  Play p(17);
  ASSERT_NE(lock_on(p.kit, {3, 3}), nullptr);
  press_cell(p.kit, {3, 3});
  // The tile under the padlock must stay untapped, and neither the word nor its stack may grow. A
  // press that changed just one of them would leave the selection inconsistent.
  EXPECT_EQ(tile_at(p.kit, {3, 3})->tap, 0);
  EXPECT_EQ(p.g().word, "");
  EXPECT_TRUE(p.g().word_stack.empty());
}

TEST(Locks, OneKeyOpensEveryLockOfItsColourAndNoOther) {
  Play p(43);
  // Level 43's nine locks take colours in reading order, so (2,2) and (4,3)
  // share one.
  obj_lock* first = lock_on(p.kit, {2, 2});
  ASSERT_NE(first, nullptr);
  int colour = first->letter_color;
  // Colours repeat after five locks, so with nine locks four colours occur twice. This check
  // confirms that the two cells chosen really are such a pair before the key is tried.
  ASSERT_EQ(lock_on(p.kit, {4, 3})->letter_color, colour);
  int64_t unlocked = p.g().locks_unlocked;

  p.key({0, 6}, colour);
  p.kit.step();
  // The key is pressed before the three letters, so it is part of the selection when the word is
  // confirmed and is used up together with them.
  press_cell(p.kit, {0, 6});
  spell(p.kit, {{1, 6}, {2, 6}, {3, 6}}, "CAT", {colour});
  press_confirm(p.kit);
  for (obj_lock* l : p.kit.all<obj_lock>())
    EXPECT_EQ(l->opening(), l->letter_color == colour)
        << "lock at " << column_of(*l) << "," << row_of(*l);
  EXPECT_EQ(p.plays("sound_unlock"), 1u);
  // Two padlocks open, yet the counter rises by one and the sound plays once: both follow the key
  // and not the number of locks.
  EXPECT_EQ(p.g().locks_unlocked, unlocked + 1);
  // Opening locks stay on the board while they fade. Sixteen frames outlast the fifteen of the
  // fade, so both are gone and 9 - 2 = 7 remain.
  p.kit.step(16);
  EXPECT_EQ(lock_on(p.kit, {2, 2}), nullptr);
  EXPECT_EQ(lock_on(p.kit, {4, 3}), nullptr);
  EXPECT_EQ(p.kit.all<obj_lock>().size(), 7u);
  EXPECT_EQ(p.ctrl().keys[colour], 0) << "a used key does not come back";
  std::array<int, 5> on_board = unused_keys(p.kit);
  for (int c = 0; c < 5; ++c)
    if (c != colour) {
      EXPECT_EQ(p.ctrl().keys[c] + on_board[c], 1) << "colour " << c;
    }

  // The opened cell is ordinary glass: its tile can be used and its pane
  // counts.
  obj_mission* m = glass_mission(p.kit);
  EXPECT_TRUE(cells_of<obj_glass>(p.kit).count({2, 2}));
  int before = m->current_number;
  spell(p.kit, {{0, 2}, {1, 2}, {2, 2}}, "DOG", {0, 1, 2});
  EXPECT_EQ(p.g().word, "DOG");
  press_confirm(p.kit);
  // Of the three cells in the word only (1,2) and (2,2) still have panes, so the count rises by
  // two.
  EXPECT_EQ(m->current_number, before + 2);
  EXPECT_FALSE(cells_of<obj_glass>(p.kit).count({2, 2}));
}

TEST(Locks, AnOpeningPadlockFadesOutOverFifteenFrames) {
  Play p(17);
  obj_lock* lock = lock_on(p.kit, {2, 3});
  ASSERT_NE(lock, nullptr);
  // Level 17 has three locks of three different colours, so opening one colour reports one lock.
  EXPECT_EQ(open_locks(p.g(), lock->letter_color), 1);
  std::vector<double> fades;
  for (int f = 0; f < 16; ++f) {
    p.kit.step();
    for (const DrawCall& c : p.kit.canvas().calls_of(DrawCall::Kind::sprite))
      if (c.name == "spr_locked_90x90" && c.x == cell_x(2)) {
        EXPECT_EQ(c.image, 1);
        fades.push_back(c.alpha);
      }
  }
  ASSERT_FALSE(fades.empty());
  // Sorted when read backwards means that the opacity never rises from frame to frame. The last
  // picture is drawn at 1/15 and not at 0, and after it the lock is gone.
  EXPECT_TRUE(std::is_sorted(fades.rbegin(), fades.rend()));
  EXPECT_NEAR(fades.back(), 1.0 / 15, 1e-9);
  EXPECT_EQ(lock_on(p.kit, {2, 3}), nullptr);
  EXPECT_TRUE(cells_of<obj_glass>(p.kit).count({2, 3})) << "the pane stays";
}

TEST(Locks, AKeyInALockedBottomCellGoesBackToThePool) {
  struct Case {
    Cell cell;
    bool locked;
  };
  // Level 27 locks the whole bottom row; (3,5) above it is bare.
  for (const Case& c : {Case{{3, 6}, true}, Case{{3, 5}, false}}) {
    Play p(27);
    int colour = lock_colours(p.kit)[0] > 0 ? 0 : 1;
    // Keeps the id and not the pointer, because the tile may be destroyed in the next step.
    // Looking the id up afterwards then gives null instead of a stale address.
    InstanceId id = p.key(c.cell, colour)->id;
    p.kit.step();
    EXPECT_EQ(p.kit.rt().find(id) == nullptr, c.locked) << c.cell.row;
    EXPECT_EQ(p.ctrl().keys[colour], c.locked ? 1 : 0) << c.cell.row;
  }
}

TEST(GlassDrawing, ACoveredTimedBoardShowsOnlyBlankLockFaces) {
  Play p(35);  // a hybrid time level with five locks
  size_t panes = p.kit.all<obj_glass>().size();
  size_t locks = p.kit.all<obj_lock>().size();
  ASSERT_EQ(locks, 5u);
  p.kit.step();
  // A lock draws the glass of its cell as well as its padlock, so a locked cell adds a second pane
  // picture. Five locks therefore raise both glass counts by five.
  EXPECT_EQ(p.drawn("spr_glass"), panes + locks);
  EXPECT_EQ(p.drawn("spr_glass_120x120_black"), panes + locks);
  EXPECT_EQ(p.drawn("spr_locked_90x90"), locks);

  textbox_open(p.g(), "title", textbox_ok, "text");
  p.kit.step();
  ASSERT_EQ(message_in_level(p.g()), 1);
  EXPECT_EQ(p.drawn("spr_glass"), 0u);
  EXPECT_EQ(p.drawn("spr_glass_120x120_black"), 0u);
  EXPECT_EQ(p.drawn("spr_locked_90x90"), 0u);
  for (obj_lock* l : p.kit.all<obj_lock>()) {
    auto calls = p.kit.canvas().calls_of(DrawCall::Kind::sprite);
    // The face drawn last at the lock's cell is the lock's own.
    auto face = std::find_if(calls.rbegin(), calls.rend(), [&](const DrawCall& c) {
      return c.name == "spr_letter" && c.x == l->x && c.y == l->y;
    });
    ASSERT_NE(face, calls.rend());
    // The image number of the blank face is the lock's colour, so the player still sees the colour
    // while the letter and the padlock are hidden.
    EXPECT_EQ(face->image, l->letter_color);
  }
}

TEST(GlassDrawing, PanesGlintTwiceACycleWhileTheBoardIsInPlay) {
  struct Case {
    const char* what;
    // The step under test advances the counter by one before the panes look at it, so a start of
    // 68 gives count 69. Counts 69 and 71 glint and 70 between them does not.
    int sync_before;
    int textbox, power_menu;
    size_t sparks;
  };
  const Case cases[] = {{"count 69", 68, 0, 0, 13},
                        {"count 71", 70, 0, 0, 13},
                        {"count 70", 69, 0, 0, 0},
                        {"a dialog", 68, 1, 0, 0},
                        {"power menu", 68, 0, 1, 0}};
  for (const Case& c : cases) {
    Play p(16);
    p.kit.step(5);
    p.ctrl().sync_animation = c.sync_before;
    p.g().textbox = c.textbox;
    p.g().power_menu = c.power_menu;
    // Other effects may already be running, so only the increase over one step is compared. On
    // level 16 it is 13, one spark for each pane.
    size_t before = p.kit.rt().effects().count();
    p.kit.step();
    EXPECT_EQ(p.kit.rt().effects().count() - before, c.sparks) << c.what;
  }
}

}  // namespace
