// Hidden snakes: placement under the board, hits by used-up tiles, finding a
// whole snake for its mission, and what the segments show.

#include "obstacles/snakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "kit/level_fixture.h"
#include "levels/mission.h"
#include "obstacles/snake_segment.h"
#include "platform/gfx/sdl_canvas.h"
#include "wordplay/board.h"

namespace {

// Runs a level up to the point where its board is settled and its mission panel closed. Tests then
// lay snakes on known cells, hit them directly or through a word, and read records, sounds and
// drawn sprites back.
class SnakeLevel {
 public:
  explicit SnakeLevel(int level, uint64_t seed = 1) : kit(play_options(seed, level)) {
    settle_board(kit);
    tap_close(kit);  // the mission panel opens at the start
  }
  Game& g() { return kit.game(); }
  ctrl_level& ctrl() { return *kit.find<ctrl_level>(); }
  // Returns copies in the order of the level's list. A copy does not follow later hits, so tests
  // call this again after each change; an id whose instance is gone is skipped.
  std::vector<snake_record> records() {
    std::vector<snake_record> out;
    for (InstanceId id : ctrl().snake_list)
      if (auto* r = kit.rt().find_as<obj_snake_record>(id)) out.push_back(r->record);
    return out;
  }
  obj_snake* segment(Cell c) { return snake_at(g(), c.column, c.row); }
  // The index is not checked, so a test must know how many missions its level has.
  obj_mission& mission(size_t i) { return *missions_of(g(), ctrl())[i]; }

  // Replaces the level's random snakes with these, so a test knows the cells.
  void lay(const std::vector<snake_record>& snakes) {
    // Segments go first, then the records, which can only be found through the ids in the list;
    // the list is therefore cleared last. Old segments left behind would mix with the new ones.
    for (obj_snake* s : kit.all<obj_snake>()) kit.rt().destroy(s, false);
    for (InstanceId id : ctrl().snake_list)
      if (Instance* r = kit.rt().find(id)) kit.rt().destroy(r, false);
    ctrl().snake_list.clear();
    for (const snake_record& r : snakes) {
      auto* inst = kit.rt().create<obj_snake_record>(0, -500);
      inst->record = r;
      ctrl().snake_list.push_back(inst->id);
    }
    // The segments are built from the records in the list, so every record must be stored there
    // before this call.
    create_snakes(g(), ctrl().snake_list);
  }

  // Plays counted from here on.
  void listen() {
    kit.step(30);  // let earlier sounds end
    // Remembers how many plays there are by now, and heard() counts from that index on. A test
    // that never calls listen() counts every play since the level started.
    heard_from = kit.audio().plays().size();
  }
  int heard(const std::string& name) {
    const auto& plays = kit.audio().plays();
    return static_cast<int>(std::count_if(plays.begin() + static_cast<long>(heard_from),
                                          plays.end(),
                                          [&](const PlayRecord& p) { return p.name == name; }));
  }

  // The snake sprites drawn this frame at a cell.
  std::vector<DrawCall> drawn_at(Cell c) {
    std::vector<DrawCall> out;
    // Matches by the start of the name, so head, body and hit mark all count. A test can then tell
    // a hidden segment by an empty result.
    for (const DrawCall& d : kit.canvas().calls_of(DrawCall::Kind::sprite))
      if (d.name.rfind("spr_snake", 0) == 0 && d.x == cell_x(c.column) && d.y == cell_y(c.row))
        out.push_back(d);
    return out;
  }

  Kit kit;
  size_t heard_from = 0;
};

// One span is zero and the other carries both length and direction. For example, snake(6, 6, -5,
// 0) has its head in column 6, runs left to column 2 and has length 5, with all five segments
// still to find.
snake_record snake(int column, int row, int column_span, int row_span) {
  int length = std::max(std::abs(column_span), std::abs(row_span));
  return {column, row, column_span, row_span, length, length};
}

std::vector<Cell> cells_of(const snake_record& r) {
  std::vector<Cell> out;
  for (int k = 0; k < r.length; ++k) {
    snake_cell c = cell_of(r, k);
    out.push_back({c.column, c.row});
  }
  return out;
}

// Confirms a known word of cells.size() letters on these cells.
void confirm_word(SnakeLevel& l, const std::vector<Cell>& cells) {
  // The number of cells picks the word, so callers pass three to six cells: three give CAT and
  // five give HOUSE.
  static const std::vector<std::string> words = {"", "", "", "CAT", "LOVE", "HOUSE", "GARDEN"};
  spell(l.kit, cells, words[cells.size()], {0, 1, 2, 3, 4, 0});
  press_confirm(l.kit);
}

// --- Placement -------------------------------------------------------------

TEST(SnakePlacement, EverySnakeLevelHidesItsSnakesOnDisjointBoardCells) {
  // Each level is paired with the lengths of its snakes in the order of its list. Where the snakes
  // lie depends on the seed, so the loop below checks rules and not fixed cells.
  const std::vector<std::pair<int, std::vector<int>>> levels = {
      {11, {5}},       {12, {5, 5}},    {20, {5, 4}},    {24, {5, 4, 3}},
      {28, {4, 4, 4}}, {32, {5, 5}},    {34, {3, 3, 3}}, {39, {3, 3, 3, 3}},
      {42, {5, 5, 5}}, {45, {4, 4, 3}}, {48, {6, 3, 3}},
  };
  for (const auto& [level, lengths] : levels) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      Kit kit(play_options(seed, level));
      kit.step();
      auto& list = kit.find<ctrl_level>()->snake_list;
      ASSERT_EQ(list.size(), lengths.size());
      std::set<std::pair<int, int>> taken;
      for (size_t i = 0; i < list.size(); ++i) {
        auto* inst = kit.rt().find_as<obj_snake_record>(list[i]);
        ASSERT_NE(inst, nullptr);
        const snake_record& r = inst->record;
        EXPECT_EQ(r.length, lengths[i]) << "records follow the order of the lengths";
        EXPECT_EQ(r.segments_left, r.length);
        // Exactly one span may be nonzero, so a snake is always straight. The sum of the spans is
        // then just the nonzero one, and its size must be the length.
        EXPECT_TRUE((r.column_span == 0) != (r.row_span == 0));
        EXPECT_EQ(std::abs(r.column_span + r.row_span), r.length);
        for (const Cell& c : cells_of(r)) {
          EXPECT_TRUE(c.column >= 0 && c.column < 7 && c.row >= 0 && c.row < 7);
          // The set is shared by all snakes of the level, so a failed insert catches a cell used
          // twice, whether by two snakes or by one.
          EXPECT_TRUE(taken.insert({c.column, c.row}).second) << "cells overlap";
          obj_snake* s = snake_at(kit.game(), c.column, c.row);
          ASSERT_NE(s, nullptr);
          EXPECT_EQ(s->list_index, static_cast<int>(i));
          EXPECT_EQ(s->head, c.column == r.head_column && c.row == r.head_row ? 1 : 0);
          EXPECT_EQ(s->depth, -200);
        }
      }
      // Every record cell was found to have a segment above; equal counts now show that no further
      // segments lie elsewhere or double up.
      EXPECT_EQ(kit.rt().count<obj_snake>(), taken.size());
    }
  }
}

TEST(SnakePlacement, LevelsWithoutSnakesHaveNone) {
  for (int level : {1, 2, 10}) {
    Kit kit(play_options(1, level));
    kit.step();
    EXPECT_TRUE(kit.find<ctrl_level>()->snake_list.empty()) << level;
    EXPECT_EQ(kit.rt().count<obj_snake>(), 0u) << level;
  }
}

TEST(SnakePlacement, QuarterTurnsGoClockwiseAndTheHeadFacesAwayFromTheBody) {
  struct Case {
    int turns, column_span, row_span, dir;
  };
  // Right, down, left, up on screen; the head looks the other way.
  const Case cases[] = {{0, 4, 0, 180},  {1, 0, 4, 90},  {2, -4, 0, 0},
                        {3, 0, -4, 270}, {4, 4, 0, 180}, {-1, 0, -4, 270}};
  // One segment is left of four, so the copied entry differs from the length and a turn that reset
  // it would be noticed.
  snake_record right{2, 3, 4, 0, 4, 1};
  for (const Case& c : cases) {
    // Rows grow downwards, so a clockwise quarter turn takes spans (c, r) to (-r, c): (4, 0)
    // becomes (0, 4), then (-4, 0). Four turns give the start again, and -1 equals three.
    snake_record r = rotate_snake(right, c.turns);
    EXPECT_EQ(r.column_span, c.column_span) << c.turns;
    EXPECT_EQ(r.row_span, c.row_span) << c.turns;
    EXPECT_EQ(head_dir(r), c.dir) << c.turns;
    EXPECT_EQ(r.head_column, 2);
    EXPECT_EQ(r.head_row, 3);
    EXPECT_EQ(r.segments_left, 1) << "the other entries are copied";
  }
}

TEST(SnakePlacement, ASnakeThatFitsNowhereFromItsStartTakesNoCells) {
  Kit kit(play_options());
  placement_grid grid;
  for (auto& column : grid) column.fill(0);
  // In the grid, indexed by column and then row, 1 is a free cell and 0 a taken one.
  grid[3][3] = 1;
  // Only a single free cell: a snake of two never fits, one of one always does.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(place_snake(kit.game(), 2, grid).has_value());
  // A failed placement must leave the grid as it was, or the cells it gave up would be lost to
  // later snakes.
  EXPECT_EQ(grid[3][3], 1);
  for (auto& column : grid) column.fill(1);
  for (int column = 0; column < 7; ++column) grid[column][0] = 0;
  // The top row is taken: no column holds seven any more, rows 1-6 still do.
  int placed = 0;
  for (int i = 0; i < 50; ++i) {
    // A successful placement marks its cells as taken, so each try needs a fresh copy; otherwise
    // the rows would soon fill up.
    placement_grid g = grid;
    auto r = place_snake(kit.game(), 7, g);
    if (!r) continue;
    ++placed;
    EXPECT_EQ(r->row_span, 0);
    EXPECT_NE(r->head_row, 0);
    for (const Cell& c : cells_of(*r)) EXPECT_EQ(g[c.column][c.row], 0);
  }
  // Some tries may fail because the start is random. This makes sure that the checks in the loop
  // ran at least once.
  EXPECT_GT(placed, 0);
}

TEST(SnakePlacement, LengthsOutsideTheBoardAreCutAndAnImpossibleSetStillEnds) {
  Kit kit(play_options());
  // Lengths are cut to the range 1 to 7: nine becomes seven, and zero becomes one.
  auto cut = place_snakes(kit.game(), {9, 0});
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0].length, 7);
  EXPECT_EQ(cut[1].length, 1);
  // Eight snakes of seven need 56 cells of the 49.
  auto too_many = place_snakes(kit.game(), std::vector<int>(8, 7));
  // When the board cannot hold the whole set, the result is a shorter list, so callers can't count
  // on one record for each length asked for.
  EXPECT_LT(too_many.size(), 8u);
  EXPECT_GE(too_many.size(), 1u);
}

// --- Hits ------------------------------------------------------------------

TEST(SnakeHits, AWordOverOneSegmentHitsOnlyThatSegment) {
  SnakeLevel l(11);
  l.lay({snake(0, 6, 5, 0)});  // the bottom row, columns 0-4
  l.listen();
  // Only (2,6) lies on the snake; the other two letters are in row 5 above it. One hit therefore
  // takes the segments left from 5 to 4.
  confirm_word(l, {{2, 6}, {5, 5}, {6, 5}});
  EXPECT_EQ(l.segment({2, 6})->hit, 1);
  for (int column : {0, 1, 3, 4}) EXPECT_EQ(l.segment({column, 6})->hit, 0) << column;
  EXPECT_EQ(l.records()[0].segments_left, 4);
  EXPECT_EQ(l.mission(0).current_number, 0);
  EXPECT_EQ(l.heard("sound_snake_segment"), 1);
  EXPECT_EQ(l.heard("sound_snake_complete"), 0);
  l.kit.step();
  auto marker = l.drawn_at({2, 6});
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].name, "spr_snake_hit");
  // The whole-number division holds each picture for three counts of the level's shared animation
  // counter: counts 6, 7 and 8 all show image 2.
  EXPECT_EQ(marker[0].image, l.ctrl().sync_animation / 3);
  EXPECT_TRUE(l.drawn_at({3, 6}).empty()) << "a segment not hit stays hidden";
}

TEST(SnakeHits, AWordOffTheSnakesHitsNothing) {
  SnakeLevel l(11);
  l.lay({snake(0, 6, 5, 0)});
  l.listen();
  confirm_word(l, {{0, 5}, {1, 5}, {2, 5}});
  for (obj_snake* s : l.kit.all<obj_snake>()) EXPECT_EQ(s->hit, 0);
  EXPECT_EQ(l.records()[0].segments_left, 5);
  EXPECT_EQ(l.heard("sound_snake_segment"), 0);
}

TEST(SnakeHits, ASecondHitOnASegmentDoesNothing) {
  SnakeLevel l(11);
  l.lay({snake(0, 6, 5, 0)});
  // The first hit comes before listen(), so its sound is not counted and any sound heard
  // afterwards belongs to the second hit.
  hit_snake_at(l.g(), cell_x(1), cell_y(6));
  l.listen();
  hit_snake_at(l.g(), cell_x(1), cell_y(6));
  EXPECT_EQ(l.records()[0].segments_left, 4);
  EXPECT_EQ(l.heard("sound_snake_segment"), 0);
}

TEST(SnakeHits, FindingAWholeSnakeCountsItsMissionAndShowsTheSnakes) {
  SnakeLevel l(11);
  snake_record r = snake(1, 1, 0, 5);  // column 1, rows 1-5, head on top
  l.lay({r});
  l.listen();
  confirm_word(l, cells_of(r));
  EXPECT_EQ(l.records()[0].segments_left, 0);
  EXPECT_EQ(l.mission(0).current_number, 1);
  EXPECT_EQ(l.mission(0).complete, 1);
  EXPECT_EQ(l.heard("sound_snake_complete"), 1);
  EXPECT_EQ(l.heard("sound_snake_segment"), 1) << "only the first hit of the word, before the find";
  // The level's only mission is done: the bonus count-down shows every snake.
  for (int i = 0; i < 60 && l.segment({1, 1})->complete == 0; ++i) l.kit.step();
  for (obj_snake* s : l.kit.all<obj_snake>()) EXPECT_EQ(s->complete, 1);
  // Gives the fade-in time to reach its limit, so that the opacity read below is the final one and
  // not a passing value.
  l.kit.step(45);
  auto head = l.drawn_at({1, 1});
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].name, "spr_snake_head");
  EXPECT_EQ(head[0].sprite.angle, 90) << "the body runs down, so the head looks up";
  EXPECT_DOUBLE_EQ(head[0].sprite.alpha, 0.8) << "the fade-in stops at 80 %";
  auto body = l.drawn_at({1, 3});
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(body[0].name, "spr_snake_body");
  EXPECT_EQ(body[0].sprite.angle, 0);
}

TEST(SnakeHits, ASnakeCountsOnlyForTheMissionOfItsLength) {
  // Level 24: missions for one snake each of five, four and three.
  SnakeLevel l(24);
  // The snake of four is second in the list, and its mission is second too. It runs down column 6
  // from row 0 to row 3, clear of the other two.
  snake_record four = snake(6, 0, 0, 4);
  l.lay({snake(0, 6, 5, 0), four, snake(0, 0, 3, 0)});
  confirm_word(l, cells_of(four));
  EXPECT_EQ(l.mission(0).current_number, 0);
  EXPECT_EQ(l.mission(1).target_length, 4);
  EXPECT_EQ(l.mission(1).current_number, 1);
  EXPECT_EQ(l.mission(1).complete, 1);
  EXPECT_EQ(l.mission(2).current_number, 0);
  EXPECT_EQ(l.mission(2).complete, 0);
  // The segments show themselves when all missions are done and not when their own snake is found,
  // so even the found snake of four stays hidden here.
  for (obj_snake* s : l.kit.all<obj_snake>())
    EXPECT_EQ(s->complete, 0) << "the other missions are open, so nothing shows yet";
}

TEST(SnakeHits, AWordOverTheLastTwoSegmentsCountsTheSnakeOnce) {
  SnakeLevel l(12);                     // two snakes of five
  snake_record r = snake(6, 6, -5, 0);  // bottom row, head at the right
  l.lay({r, snake(0, 0, 5, 0)});
  // Hits three of the five segments and leaves columns 3 and 2. The word then covers both of them
  // in one move, and only the hit that brings the count to 0 may count the snake.
  for (int column : {6, 5, 4}) hit_snake_at(l.g(), cell_x(column), cell_y(6));
  l.listen();
  confirm_word(l, {{3, 6}, {2, 6}, {3, 3}});
  EXPECT_EQ(l.records()[0].segments_left, 0);
  EXPECT_EQ(l.mission(0).current_number, 1);
  // The mission asks for two snakes of five, so one find moves it to 1 without finishing it.
  EXPECT_EQ(l.mission(0).complete, 0);
  EXPECT_EQ(l.heard("sound_snake_complete"), 1);
}

TEST(SnakeHits, TheHitThatFindsASnakePlaysTheFoundSoundAlone) {
  SnakeLevel l(12);
  l.lay({snake(0, 2, 5, 0), snake(0, 4, 5, 0)});
  // Four hits are made before listening, which leaves (4,2) as the only open segment. The word's
  // single hit is then also the one that finds the snake.
  for (int column : {0, 1, 2, 3}) hit_snake_at(l.g(), cell_x(column), cell_y(2));
  l.listen();
  confirm_word(l, {{4, 2}, {5, 5}, {6, 5}});
  EXPECT_EQ(l.heard("sound_snake_complete"), 1);
  EXPECT_EQ(l.heard("sound_snake_segment"), 0);
}

TEST(SnakeHits, LevelFortyEightsThreeSnakesAreFoundForTheirOwnMissions) {
  SnakeLevel l(48);
  // Uses the level's own random snakes. This copy serves only for the cells; the counts at the end
  // are read from fresh records.
  auto snakes = l.records();
  ASSERT_EQ(snakes.size(), 3u);
  // Every cell of every snake, hit the way a used-up tile does.
  for (const snake_record& r : snakes)
    for (const Cell& c : cells_of(r)) hit_snake_at(l.g(), cell_x(c.column), cell_y(c.row));
  EXPECT_EQ(l.mission(0).target_length, 6);
  EXPECT_EQ(l.mission(0).current_number, 1);
  EXPECT_EQ(l.mission(1).target_length, 3);
  // The two snakes of three share one mission, which therefore counts to two, while the snake of
  // six has its own.
  EXPECT_EQ(l.mission(1).current_number, 2);
  EXPECT_EQ(l.mission(1).complete, 1);
  for (const snake_record& r : l.records()) EXPECT_EQ(r.segments_left, 0);
}

// --- What the segments show ------------------------------------------------

TEST(SnakeDrawing, TheApplesHeadDisplayFadesInHoldsAndFadesOutOverEightyFrames) {
  SnakeLevel l(11);
  l.lay({snake(1, 3, 4, 0)});  // the body runs right, so the head faces left
  obj_snake* head = l.segment({1, 3});
  ASSERT_EQ(head->dir, 180);
  // The value counts down the frames of the display, so 80 starts it from the beginning.
  head->head_revealed = 80;
  std::vector<double> alphas;
  // Two frames more than the display lasts, so a head that stayed too long would give more than
  // the 80 values expected.
  for (int i = 0; i < 82; ++i) {
    l.kit.step();
    for (const DrawCall& d : l.drawn_at({1, 3})) {
      EXPECT_EQ(d.name, "spr_snake_head");
      EXPECT_EQ(d.sprite.angle, 180);
      EXPECT_EQ(d.sprite.yscale, -1) << "mirrored, so the head is not upside down";
      alphas.push_back(d.sprite.alpha);
    }
  }
  ASSERT_EQ(alphas.size(), 80u);
  // Steps of 0.03 fit both fades: 0.09 + 29 x 0.03 = 0.96 on the way in, and 0.96 - 28 x 0.03 =
  // 0.12 on the way out. The 21 frames between them are at full strength.
  EXPECT_NEAR(alphas.front(), 0.09, 1e-9);
  EXPECT_NEAR(alphas[29], 0.96, 1e-9);
  for (int i = 30; i <= 50; ++i) EXPECT_NEAR(alphas[i], 1.0, 1e-9) << i;
  EXPECT_NEAR(alphas[51], 0.96, 1e-9);
  EXPECT_NEAR(alphas.back(), 0.12, 1e-9);
  EXPECT_TRUE(l.drawn_at({2, 3}).empty()) << "the apple shows the head alone";
}

TEST(SnakeDrawing, TheRadarRevealsASegmentFifteenFramesLaterWithASpinningMarker) {
  SnakeLevel l(11);
  l.lay({snake(0, 0, 0, 5)});
  l.listen();
  // Sets the reveal timer by hand, so the test needs no radar. After 14 frames nothing may have
  // happened; the fifteenth reveals the segment and plays its sound.
  l.segment({0, 2})->alarm[snake_reveal_timer] = 15;
  l.kit.step(14);
  EXPECT_EQ(l.segment({0, 2})->revealed, 0);
  l.kit.step();
  EXPECT_EQ(l.segment({0, 2})->revealed, 1);
  EXPECT_EQ(l.heard("sound_snake_segment"), 1);
  l.kit.step();
  auto marker = l.drawn_at({0, 2});
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].name, "spr_snake_hit");
  // A revealed segment keeps one picture and turns it 5 degrees for each count, at half opacity. A
  // hit mark changes its picture instead, which keeps the two apart.
  EXPECT_EQ(marker[0].image, 3);
  EXPECT_DOUBLE_EQ(marker[0].sprite.alpha, 0.5);
  EXPECT_DOUBLE_EQ(marker[0].sprite.angle, 5.0 * l.ctrl().sync_animation);
  EXPECT_EQ(l.records()[0].segments_left, 5) << "a revealed segment is not hit";
}

TEST(SnakeDrawing, TheSpaceBarRevealsEverySegmentSilently) {
  SnakeLevel l(12);
  l.listen();
  l.kit.key_space();
  l.kit.step();
  for (obj_snake* s : l.kit.all<obj_snake>()) EXPECT_EQ(s->revealed, 1);
  EXPECT_EQ(l.heard("sound_snake_segment"), 0);
}

// A hit mark stays on its cell while new tiles fall into it, so the letter
// of the tile under it must stay readable: in every frame of the mark's
// pulse nearly every pixel of the glyph shows as it does without the mark.
TEST(SnakeDrawing, AHitMarkLeavesTheLetterUnderItReadable) {
  // This test needs real pixels, so it draws on an offscreen canvas with the game's own sprites;
  // the kit's canvas is used elsewhere for its list of draw calls.
  FontLibrary fonts;
  SpriteSheet sheet;
  std::string error;
  ASSERT_TRUE(sheet.load(Kit::assets_dir() + "/sprites", &error)) << error;
  auto canvas = SdlCanvas::offscreen(fonts, sheet);
  ASSERT_TRUE(canvas->ok()) << canvas->error();
  // Reads the 120 x 120 px around the tile's centre at (540, 960). The order is the same each
  // time, so one index means the same pixel in every copy.
  auto cell = [&] {
    std::vector<Color> px;
    for (int y = 900; y < 1020; ++y)
      for (int x = 480; x < 600; ++x) px.push_back(canvas->pixel(x, y));
    return px;
  };
  // Adds the differences of the three colour channels and ignores small ones: 20 in each makes 60
  // and still counts as equal, while 61 does not.
  auto apart = [](Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
  };
  for (const char* letter : {"W", "M", "H", "Å", "Ø"}) {
    for (int frame = 0; frame < 24; ++frame) {
      canvas->begin_frame();
      canvas->draw_sprite("spr_letter", 0, 540, 960);
      // The copies are taken between the draws, each on top of the last: bare tile, then with the
      // letter, then with the mark. Another order would mix the mark into the letter's own pixels.
      const std::vector<Color> blank = cell();
      canvas->draw_sprite("spr_letters", get_letter_subimg(letter), 540, 960);
      const std::vector<Color> plain = cell();
      canvas->draw_sprite("spr_snake_hit", frame, 540, 960);
      const std::vector<Color> marked = cell();
      int glyph = 0, hidden = 0;
      for (size_t i = 0; i < plain.size(); ++i) {
        // A pixel belongs to the glyph if the letter changed it from the bare tile. Only these are
        // judged, so the mark may cover the rest of the tile freely.
        if (!apart(plain[i], blank[i])) continue;
        ++glyph;
        hidden += apart(marked[i], plain[i]);
      }
      // With no glyph pixels the next check would say nothing about the mark, so a letter that was
      // hardly drawn stops the test here.
      ASSERT_GT(glyph, 300) << letter;
      // Fewer than one glyph pixel in twenty may change: with 1000 glyph pixels at most 49 may be
      // hidden.
      EXPECT_LT(hidden, glyph / 20) << letter << " frame " << frame << ": " << hidden << " of "
                                    << glyph << " glyph pixels covered";
    }
  }
}

TEST(SnakeLifecycle, LeavingTheLevelTakesTheSnakesWithIt) {
  SnakeLevel l(12);
  // Without this check the test would also pass on a level that never had any snakes.
  ASSERT_GT(l.kit.rt().count<obj_snake>(), 0u);
  l.kit.rt().goto_scene("room_select");
  l.kit.step(2);
  EXPECT_EQ(l.kit.rt().count<obj_snake>(), 0u);
  // The records are instances of their own beside the segments, so they must go as well, or the
  // next level would start with old ones around.
  EXPECT_EQ(l.kit.rt().count<obj_snake_record>(), 0u);
}

}  // namespace
