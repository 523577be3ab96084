// The catalogue read back against its table, and levels set up from it.

#include "levels/level_table.h"

#include <gtest/gtest.h>

#include "kit/level_fixture.h"
#include "levels/mission.h"

// Each of these rows has either moves or seconds and a zero for the other. Silver is three
// quarters of gold in all of them, but bronze follows no fixed share: 3000 of 6000 on level 1,
// 2000 of 24000 on level 46.
TEST(LevelTable, RowsReadBack) {
  struct Case {
    int level, type, bronze, silver, gold, moves, seconds, booster, missions, skulls;
  };
  for (Case c : {Case{1, 0, 3000, 4500, 6000, 10, 0, 0, 0, 0},
                 Case{9, 2, 6000, 18000, 24000, 20, 0, 10, 1, 0},
                 Case{33, 9, 2500, 9375, 12500, 0, 90, 20, 1, 0},
                 Case{46, 3, 2000, 18000, 24000, 20, 0, 15, 1, 3},
                 Case{48, 4, 8400, 31500, 42000, 25, 0, 15, 2, 3},
                 Case{50, 3, 7500, 28125, 37500, 25, 0, 15, 1, 5}}) {
    const LevelRow* r = level_row(c.level);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, c.type) << c.level;
    EXPECT_EQ(r->bronze, c.bronze) << c.level;
    EXPECT_EQ(r->silver, c.silver) << c.level;
    EXPECT_EQ(r->gold, c.gold) << c.level;
    EXPECT_EQ(r->moves, c.moves) << c.level;
    EXPECT_EQ(r->seconds, c.seconds) << c.level;
    EXPECT_EQ(r->booster_chance, c.booster) << c.level;
    EXPECT_EQ(static_cast<int>(r->missions.size()), c.missions) << c.level;
    EXPECT_EQ(r->skulls, c.skulls) << c.level;
  }
  EXPECT_EQ(level_row(48)->snakes, (std::vector<int>{6, 3, 3}));
  // Rows exist for levels 1 to 50; just outside that range the result is null, so a caller must
  // check before reading it.
  EXPECT_EQ(level_row(0), nullptr);
  EXPECT_EQ(level_row(51), nullptr);
}

// The modes -1, -2 and -3 have types of their own. Numbers without a level, here 0 and 77, fall
// back to type 0 and theme 2, the same as level 1, where level_row gives null.
TEST(LevelTable, TypesAndThemes) {
  struct Case {
    int level, type, theme;
  };
  for (Case c : {Case{1, 0, 2}, Case{3, 1, 3}, Case{2, 2, 4}, Case{16, 3, 2}, Case{11, 4, 0},
                 Case{-1, 5, 1}, Case{-2, 6, 2}, Case{-3, 7, 0}, Case{31, 8, 4}, Case{33, 9, 3},
                 Case{0, 0, 2}, Case{77, 0, 2}}) {
    EXPECT_EQ(get_level_type(c.level), c.type) << c.level;
    EXPECT_EQ(get_level_theme(c.level), c.theme) << c.level;
  }
}

namespace {
// Lists the missions in the order missions_of returns them, a length mission as its number, so
// level 33 gives "5". Needs a level scene, because the ctrl_level found is dereferenced unchecked.
std::vector<std::string> mission_letters(Kit& kit) {
  std::vector<std::string> out;
  for (obj_mission* m : missions_of(kit.game(), *kit.find<ctrl_level>()))
    out.push_back(m->mission_type == mission_letter ? m->target_letter
                                                    : std::to_string(m->target_length));
  return out;
}
}  // namespace

TEST(RoomData, LevelsSetUpFromTheirRows) {
  Kit one(play_options(1, 1));
  one.step();
  auto* c = one.find<ctrl_level>();
  EXPECT_EQ(one.game().level_type, 0);
  EXPECT_EQ(one.game().theme, 2);
  EXPECT_EQ(c->use_moves, 1);
  EXPECT_EQ(c->moves, 10);
  EXPECT_EQ(c->booster_chance, 0);
  EXPECT_TRUE(c->mission.empty());
  EXPECT_EQ(one.game().current_level, 1);

  Kit timed(play_options(1, 33));
  timed.step();
  // The pointer now refers to the second run's controller; each Kit has its own.
  c = timed.find<ctrl_level>();
  EXPECT_EQ(c->use_playtime, 1);
  EXPECT_EQ(c->playtime, 90);
  EXPECT_EQ(timed.game().start_time, 90);
  EXPECT_EQ(mission_letters(timed), (std::vector<std::string>{"5"}));

  Kit bonus(play_options(1, -1));
  bonus.step();
  c = bonus.find<ctrl_level>();
  EXPECT_EQ(c->target_gold, 10000);
  EXPECT_EQ(c->booster_chance, 0);
  // A bonus level has neither a move limit nor a clock, so the sum must be zero.
  EXPECT_EQ(c->use_moves + c->use_playtime, 0);
}

TEST(RoomData, LetterMissionsFollowTheLanguage) {
  Kit en(play_options(1, 29));
  en.step();
  EXPECT_EQ(mission_letters(en), (std::vector<std::string>{"E", "O", "S"}));
  Kit no(play_options(1, 29));
  // The letters are picked while the level is set up, so changing the language alone would leave
  // the English ones in place.
  no.game().language = 1;
  no.rt().goto_scene("room_level");  // set the level up again in Norwegian
  no.step();
  EXPECT_EQ(mission_letters(no), (std::vector<std::string>{"E", "S", "I"}));
  Kit l44(play_options(1, 44));
  l44.step();
  EXPECT_EQ(mission_letters(l44), (std::vector<std::string>{"N", "S", "H"}));
}

// Level 31 is entered directly, so the powers come from the level number and not from having
// played the levels before it.
TEST(RoomData, LevelAbove30UnlocksEveryPower) {
  Kit k(play_options(1, 31));
  k.step();
  for (int p : k.game().power_unlocked) EXPECT_EQ(p, 1);
}
