// Achievements: stars from the statistics, the toasts that announce them,
// the grid screen with its progress panel, and stars kept across a restart.

#include "progress/achievements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "kit/level_fixture.h"
#include "menus/ctrl_menu.h"
#include "menus/main_menu_buttons.h"
#include "persistence/save.h"
#include "progress/achievement.h"
#include "progress/achievement_toast.h"
#include "progress/achievements_screen.h"

namespace {

// Finds a record by its position in the list, so tests do not depend on the order of instances.
// Most callers use the result unchecked, so the records have to exist before it is called.
obj_achievement* record(Kit& kit, int pos) {
  for (auto* a : kit.all<obj_achievement>())
    if (a->pos == pos) return a;
  return nullptr;
}

// Maps position to stars for the records that are no longer locked; -1 means locked, while 0 would
// still be listed. The map sorts by position, and the scope test below relies on that order.
std::map<int, int> earned(Kit& kit) {
  std::map<int, int> out;
  for (auto* a : kit.all<obj_achievement>())
    if (a->ach != -1) out[a->pos] = a->ach;
  return out;
}

// Each operation looks at its own share of the achievements, so all four have to run before a test
// can say that nothing else was raised.
void update_all(Game& g) {
  update_achievements_stats(g);
  update_achievements_word(g);
  update_achievements_other(g);
  update_achievements_level(g);
}

// A game with its records and no scenes: the operations alone.
struct Records {
  // kit must stay declared before g: members are initialised in this order, and g is bound to the
  // game inside kit.
  Kit kit{KitOptions{.start = false}};
  Game& g = kit.game();
  Records() {
    g.sound = 0;
    // No scene runs here to make the records, so they are made by hand; without them the lookups
    // would return null.
    init_achievements(g);
  }
};

// Counts over everything the kit has played so far, so callers compare totals and not what was
// added since a certain moment.
int medal_sounds(Kit& kit) {
  int n = 0;
  for (const auto& p : kit.audio().plays()) n += p.name == "sound_medal_gold";
  return n;
}

}  // namespace

TEST(Achievements, StatisticsCrossingThresholdsGiveStarsAndOneToastEach) {
  struct Case {
    const char* what;
    void (*set)(Game&);
    std::map<int, int> stars;  // pos -> ach; every other stays locked
  };
  // Where it matters, cases stand on both sides of a goal: 99 and 100 words, 4 and 5 gold medals.
  // 2500 words raises two achievements, because positions 0 and 1 both count words against
  // different goals.
  const Case cases[] = {
      {"99 words", [](Game& g) { g.words_created = 99; }, {}},
      {"100 words", [](Game& g) { g.words_created = 100; }, {{0, 1}}},
      {"2500 words", [](Game& g) { g.words_created = 2500; }, {{0, 3}, {1, 2}}},
      {"4 gold on glass", [](Game& g) { g.gold_by_type[3] = 4; }, {}},
      {"5 gold on glass", [](Game& g) { g.gold_by_type[3] = 5; }, {{6, 1}}},
      {"10 gold on time", [](Game& g) { g.gold_by_type[1] = 10; }, {{4, 2}}},
      {"25 gold on missions", [](Game& g) { g.gold_by_type[2] = 25; }, {{3, 3}}},
      {"gold on snakes", [](Game& g) { g.gold_by_type[4] = 12; }, {{5, 2}}},
      {"gold on both hybrids adds up",
       [](Game& g) {
         // Neither hybrid count reaches the first goal of 5 alone; 3 + 2 does.
         g.gold_by_type[8] = 3;
         g.gold_by_type[9] = 2;
       },
       {{7, 1}}},
      {"gold on moves levels counts for nothing", [](Game& g) { g.gold_by_type[0] = 50; }, {}},
      {"25 ten-letter words", [](Game& g) { g.words_10_letters = 25; }, {{8, 2}}},
      {"250 one-colour words", [](Game& g) { g.words_color = 250; }, {{9, 3}, {10, 1}}},
      {"50 levels without powers", [](Game& g) { g.no_power = 50; }, {{12, 3}}},
      {"10 cleared bonus levels", [](Game& g) { g.allornothing = 10; }, {{13, 2}}},
      {"25 locks", [](Game& g) { g.locks_unlocked = 25; }, {{14, 1}}},
      {"bingo words of the language played",
       [](Game& g) {
         // The language picks the entry: index 1 holds 10, worth one star. Had the 100 at index 0
         // been counted, the result would be three stars.
         g.language = 1;
         g.bingo_words = {100, 10};
       },
       {{15, 1}}},
      {"bingo words of another language",
       [](Game& g) {
         // Language 0 reads the 0, so the 100 held for the other language earns nothing.
         g.language = 0;
         g.bingo_words = {0, 100};
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game for each case, since stars are never taken back and would carry over.
    Records r;
    c.set(r.g);
    update_all(r.g);
    EXPECT_EQ(earned(r.kit), c.stars);
    auto toasts = r.kit.all<obj_achievement_toast>();
    // One toast for each achievement, not for each star: 2500 words brings three stars and two
    // stars, but only two toasts. No step has run, so both are still queued.
    ASSERT_EQ(toasts.size(), c.stars.size());
    ASSERT_EQ(r.g.ach_queue.size(), c.stars.size());
    // Each toast carries its achievement's texts, picture, stars and goal.
    for (auto* t : toasts) {
      // A toast does not carry its position, so it is matched by its number of stars. This works
      // only while the achievements within one case earn different numbers; with equal ones, both
      // toasts would be matched to the first.
      auto it = std::find_if(c.stars.begin(), c.stars.end(),
                             [&](auto& kv) { return record(r.kit, kv.first)->ach == t->ach; });
      ASSERT_NE(it, c.stars.end());
      obj_achievement* a = record(r.kit, it->first);
      EXPECT_EQ(t->type, toast_type_achievement);
      EXPECT_EQ(t->title, get_ach_title(r.g, a->pos));
      EXPECT_EQ(t->desc, get_ach_desc(r.g, a->pos));
      EXPECT_EQ(t->ach_sprite, a->picture);
      // The toast shows the goal that was reached, not the statistic: 2500 words gives position 0
      // the count 500.
      EXPECT_EQ(t->count, a->tier[a->ach]);
      // A new toast is hidden and parked above the screen until its turn comes.
      EXPECT_FALSE(t->visible);
      EXPECT_EQ(t->y, -200);
    }
  }
}

TEST(Achievements, EachOperationChecksOnlyItsOwnStatistics) {
  struct Case {
    void (*update)(Game&);
    std::vector<int> raised;
  };
  for (Case c :
       {Case{update_achievements_stats, {3, 4, 5, 6, 7}},
        Case{update_achievements_word, {0, 1, 2, 8, 9, 10, 11}},
        Case{update_achievements_other, {14, 15}}, Case{update_achievements_level, {12, 13}}}) {
    Records r;
    Game& g = r.g;
    // Every statistic is far past its last goal, so whatever stays locked was not looked at by the
    // one operation that runs. The four lists together cover positions 0 to 15 once each.
    g.words_created = g.words_10_letters = g.words_color = 100000;
    g.gold_by_type.fill(50);
    g.no_power = 50;
    g.allornothing = g.locks_unlocked = 100;
    g.bingo_words = {100, 100};
    c.update(g);
    std::vector<int> raised;
    for (auto [pos, ach] : earned(r.kit)) {
      EXPECT_EQ(ach, 3) << pos;
      raised.push_back(pos);
    }
    EXPECT_EQ(raised, c.raised);
  }
}

TEST(Achievements, AJumpPastTwoStarsGivesOneToastAndTheCountStopsAtTheLastGoal) {
  Records r;
  Game& g = r.g;
  g.words_created = 90;
  update_achievements_word(g);
  EXPECT_EQ(record(r.kit, 0)->ach, -1);
  EXPECT_EQ(record(r.kit, 0)->count, 90);
  // Passes the goals at 100 and 250 in one go. The single toast announces the second star and
  // carries 250, not 260.
  g.words_created = 260;
  update_achievements_word(g);
  ASSERT_EQ(r.kit.all<obj_achievement_toast>().size(), 1u);
  EXPECT_EQ(r.kit.find<obj_achievement_toast>()->ach, 2);
  EXPECT_EQ(r.kit.find<obj_achievement_toast>()->count, 250);
  EXPECT_EQ(record(r.kit, 0)->ach, 2);
  EXPECT_EQ(record(r.kit, 1)->ach, -1);
  g.words_created = 600;
  update_achievements_word(g);
  EXPECT_EQ(record(r.kit, 0)->ach, 3);
  EXPECT_EQ(record(r.kit, 0)->count, 500) << "never shown above the last threshold";
  // Position 1 has a higher last goal, so the same 600 words are not cut there.
  EXPECT_EQ(record(r.kit, 1)->count, 600);
  // Nothing new to earn: no toast, however often it is checked.
  update_achievements_word(g);
  // Two in total: one for the jump to 260 words and one for the third star at 600.
  EXPECT_EQ(r.kit.all<obj_achievement_toast>().size(), 2u);
}

TEST(Achievements, StarsNeverGoBack) {
  Records r;
  Game& g = r.g;
  g.locks_unlocked = 100;
  update_achievements_other(g);
  EXPECT_EQ(record(r.kit, 14)->ach, 3);
  // A statistic that falls (another language's bingo words, a loaded save)
  // leaves the stars where they are.
  g.locks_unlocked = 0;
  g.language = 1;
  // The stars are set by hand, with no bingo words behind them, so an update that worked them out
  // anew would lose them.
  record(r.kit, 15)->ach = 2;
  update_achievements_other(g);
  EXPECT_EQ(record(r.kit, 14)->ach, 3);
  // The count follows the statistic down to 0 while the stars stay, so the two may disagree.
  EXPECT_EQ(record(r.kit, 14)->count, 0);
  EXPECT_EQ(record(r.kit, 15)->ach, 2);
  // The one toast is from the first update; checking again with lower statistics adds none.
  EXPECT_EQ(r.kit.all<obj_achievement_toast>().size(), 1u);
}

TEST(Achievements, OneMedalSoundForStarsThatArriveTogether) {
  Records r;
  Game& g = r.g;
  g.words_created = 2500;  // two achievements at once
  update_achievements_word(g);
  EXPECT_EQ(medal_sounds(r.kit), 0) << "sound is off";
  // A second game, because the first has already given its stars for 2500 words and would not give
  // them again with the sound on.
  Records on;
  on.g.sound = 1;
  on.g.words_created = 2500;
  update_achievements_word(on.g);
  EXPECT_EQ(on.kit.all<obj_achievement_toast>().size(), 2u);
  EXPECT_EQ(medal_sounds(on.kit), 1);
  // A medal of a level still ringing keeps the next star quiet.
  on.kit.audio().play("sound_medal_silver");
  on.g.gold_by_type[2] = 5;
  // Five gold medals on missions earn a third toast, which still appears; only its sound is held
  // back.
  update_achievements_stats(on.g);
  EXPECT_EQ(on.kit.all<obj_achievement_toast>().size(), 3u);
  EXPECT_EQ(medal_sounds(on.kit), 1);
}

TEST(Achievements, TextsFallBackOutsideTheTable) {
  Records r;
  EXPECT_EQ(get_ach_title(r.g, 8), r.g.TXT_ACH_LETTER_10);
  EXPECT_EQ(get_ach_desc(r.g, 0), r.g.TXT_WORDS_MADE);
  EXPECT_EQ(get_ach_desc(r.g, 15), r.g.TXT_ACH_BINGO_DESC);
  // Valid positions are 0 to 15, so this tries one below, one just past the end and one far
  // beyond.
  for (int pos : {-1, 16, 1000}) {
    EXPECT_EQ(get_ach_title(r.g, pos), "TXT_MISSING_TEXT");
    EXPECT_EQ(get_ach_desc(r.g, pos), "TXT_MISSING_TEXT");
  }
}

TEST(Achievements, RecordsAreMadeOnceWithTheirThresholds) {
  Records r;
  // The constructor of Records has already called this once; a second call must not add another
  // sixteen.
  init_achievements(r.g);
  ASSERT_EQ(r.kit.all<obj_achievement>().size(), 16u);
  obj_achievement* bingo = record(r.kit, 15);
  EXPECT_EQ(bingo->identifier, "BINGO");
  EXPECT_EQ(bingo->picture, "spr_ach_bingo_120x120");
  EXPECT_EQ(bingo->tier, (std::array<int64_t, 4>{10, 10, 50, 100}));
  for (auto* a : r.kit.all<obj_achievement>()) {
    // tier is indexed by the number of stars, so entry 0 repeats the first goal and a record
    // without a star still has a goal to show.
    EXPECT_EQ(a->tier[0], a->tier[1]) << a->pos;
    EXPECT_EQ(a->ach, -1);
    // A picture is stored by name, so a misspelt one would otherwise go unnoticed until it had to
    // be drawn.
    EXPECT_NE(r.kit.canvas().sprites().find(a->picture), nullptr) << a->picture;
  }
}

// --- Toasts ----------------------------------------------------------------

namespace {
// Unlike Records, this starts the scenes too, because toasts need steps and drawn frames to
// appear, fade and go.
struct ToastKit {
  Kit kit;
  Game& g = kit.game();
  ToastKit() {
    kit.step(2);
    g.sound = 0;
  }
  // A toast counts as shown only when it is visible and at its resting height; those still waiting
  // are passed over. Returns null when none is up.
  obj_achievement_toast* shown() {
    for (auto* t : kit.all<obj_achievement_toast>())
      if (t->visible && t->y == 1380) return t;
    return nullptr;
  }
};
}  // namespace

TEST(AchievementToast, WaitsForTheDialogThenShowsFadesAndMakesWayForTheNext) {
  ToastKit t;
  Game& g = t.g;
  g.text_button = 0;
  g.text_answer = 3;
  textbox_open(g, "Hello", textbox_ok, "");
  g.words_created = 100;
  g.locks_unlocked = 25;
  // The order of these two calls sets the order of the queue: the words toast comes first, the
  // locks toast waits behind it.
  update_achievements_word(g);
  update_achievements_other(g);
  ASSERT_EQ(g.ach_queue.size(), 2u);
  t.kit.step(30);
  EXPECT_EQ(t.shown(), nullptr) << "no toast over an open dialog";
  tap_ok(t.kit);
  obj_achievement_toast* first = t.shown();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->desc, g.TXT_WORDS_MADE);
  // The id is kept because the toast is destroyed later, when the pointer may no longer be read.
  InstanceId first_id = first->id;
  // Four seconds on screen at full opacity...
  t.kit.step(119);
  EXPECT_EQ(first->opacity, 1);
  t.kit.step();
  // The fade has a timer of its own: opacity only sets how the toast looks, and this alarm decides
  // when it goes.
  EXPECT_EQ(first->alarm[1], 60);
  // ...then the fade: 0.06 a drawn frame, held at 0.
  EXPECT_NEAR(first->opacity, 0.94, 1e-9);
  t.kit.step(5);
  EXPECT_NEAR(first->opacity, 1 - 6 * 0.06, 1e-9);
  // That makes 26 faded frames; 26 * 0.06 is more than 1, so without a lower limit the opacity
  // would be negative here.
  t.kit.step(20);
  EXPECT_EQ(first->opacity, 0);
  EXPECT_EQ(t.shown(), first) << "it still stands while the fade runs";
  // 5 + 20 + 35 steps use up the 60 of the fade alarm, and the toast is destroyed.
  t.kit.step(35);
  EXPECT_EQ(t.kit.rt().find(first_id), nullptr);
  // The next toast takes over on the step after, not in the same one.
  t.kit.step();
  ASSERT_NE(t.shown(), nullptr);
  EXPECT_EQ(t.shown()->desc, g.TXT_ACH_LOCKS_DESC);
  EXPECT_TRUE(g.ach_queue.empty());
}

TEST(AchievementToast, ATapStartsTheFadeAtOnce) {
  ToastKit t;
  t.g.no_power = 10;
  update_achievements_level(t.g);
  t.kit.step(2);
  obj_achievement_toast* toast = t.shown();
  ASSERT_NE(toast, nullptr);
  t.kit.tap(540, 1380);
  // The tap switches off the standing timer; left running, it would start the fade a second time.
  EXPECT_EQ(toast->alarm[0], -1);
  // The tap itself may take some steps, so the fade timer is only checked to be near its start of
  // 60.
  EXPECT_GT(toast->alarm[1], 55);
  EXPECT_LT(toast->opacity, 1);
  InstanceId id = toast->id;
  t.kit.step(60);
  EXPECT_EQ(t.kit.rt().find(id), nullptr);
}

TEST(AchievementToast, DrawsPanelPictureStarsAndTexts) {
  ToastKit t;
  Game& g = t.g;
  // 260 words earn two stars, so the toast reads 250/250, the goal reached on both sides, and two
  // of its three stars are filled.
  g.words_created = 260;
  update_achievements_word(g);
  t.kit.step(2);
  ASSERT_NE(t.shown(), nullptr);
  auto texts = t.kit.canvas().texts();
  for (const std::string& s :
       {g.TXT_ACHIEVEMENT_UNLOCKED, g.TXT_WORDS_MADE, std::string("250/250")})
    EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;
  std::vector<int> stars;
  bool panel = false, picture = false;
  for (const DrawCall& c : t.kit.canvas().calls_of(DrawCall::Kind::sprite)) {
    if (c.name == "spr_textbox_achievement" && c.y == 1380) {
      panel = true;
      EXPECT_NEAR(c.sprite.alpha, 0.8, 1e-9);
    }
    if (c.name == "spr_ach_total_words_1") {
      picture = true;
      EXPECT_EQ(c.x, 120);
      EXPECT_EQ(c.y, 1360);
    }
    // The height keeps only the stars in the lower half of the toast. Image 1 is an earned star,
    // image 0 an empty one.
    if (c.name == "spr_ach_star" && c.y > 1380) stars.push_back(c.image);
  }
  EXPECT_TRUE(panel);
  EXPECT_TRUE(picture);
  EXPECT_EQ(stars, (std::vector<int>{1, 1, 0}));

  // A daily-bonus toast: its own title and the day of the streak, no stars.
  t.shown()->alarm[0] = -1;
  t.kit.rt().destroy(t.shown());
  // Made directly and not by an achievement update, so the fields that are drawn are filled in by
  // hand. It still moves to the resting place by itself.
  auto* bonus = t.kit.rt().create<obj_achievement_toast>(540, 0);
  bonus->type = toast_type_daily_bonus;
  bonus->title = g.TXT_DAILY_BONUS;
  bonus->desc = g.TXT_DESC_DAILY_BONUS;
  bonus->count = 3;
  t.kit.step(2);
  ASSERT_EQ(t.shown(), bonus);
  texts = t.kit.canvas().texts();
  for (const std::string& s :
       {g.TXT_DAILY_BONUS, g.TXT_DESC_DAILY_BONUS, std::string("Day 3 of 7")})
    EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;
  for (const DrawCall& c : t.kit.canvas().calls_of(DrawCall::Kind::sprite))
    EXPECT_NE(c.name, "spr_ach_star");
}

// --- The grid screen -------------------------------------------------------

namespace {
struct GridKit {
  Kit kit{KitOptions{.first_scene = "room_achievements"}};
  Game& g = kit.game();
  GridKit() { kit.step(2); }
  obj_achievement_splash* panel() { return kit.find<obj_achievement_splash>(); }
  // Reads the position at the moment of the tap, so it follows the scrolling and can also aim at a
  // record outside the window.
  void tap_pos(int pos) {
    obj_achievement* a = record(kit, pos);
    kit.tap(a->x, a->y);
  }
  void settle() { kit.step(30); }
};
}  // namespace

TEST(AchievementsScreen, GridOfThreeWithPicturesStarsAndLocks) {
  GridKit s;
  for (auto* a : s.kit.all<obj_achievement>()) {
    EXPECT_TRUE(a->visible);
    // Three columns and rows 240 apart: position 4 is column 1, row 1, so it stands at 540, 1020,
    // where its picture is looked for below.
    EXPECT_EQ(a->x, 300 + (a->pos % 3) * 240) << a->pos;
    EXPECT_EQ(a->y, 780 + (a->pos / 3) * 240) << a->pos;
  }
  record(s.kit, 4)->ach = 2;
  record(s.kit, 5)->ach = 0;  // unlocked, no star yet
  s.kit.step();
  std::vector<int> stars_under_4, stars_under_5;
  int locked = 0;
  bool picture_4 = false;
  for (const DrawCall& c : s.kit.canvas().calls_of(DrawCall::Kind::sprite)) {
    if (c.name == "spr_ach_level_time" && c.x == 540 && c.y == 1020) picture_4 = true;
    // Stars are drawn 80 below the picture's centre, and a range of 40 to either side of the
    // column keeps the neighbours' stars out.
    if (c.name == "spr_ach_star" && c.y == 1100 && c.x >= 500 && c.x <= 580)
      stars_under_4.push_back(c.image);
    if (c.name == "spr_ach_star" && c.y == 1100 && c.x >= 740 && c.x <= 820)
      stars_under_5.push_back(c.image);
    // 1260 is the third row, 780 + 2 * 240. Positions 0 to 8 are in view, and two of them were
    // unlocked above, which leaves 7.
    if (c.name == "spr_ach_locked" && c.y <= 1260) ++locked;
  }
  EXPECT_TRUE(picture_4);
  EXPECT_EQ(stars_under_4, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(stars_under_5, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(locked, 7) << "the other seven of the three rows in view";
  // Elsewhere the records keep out of the way.
  s.kit.rt().goto_scene("room_menu");
  s.kit.step();
  // The records live on between scenes, so outside the grid they are hidden and parked off the
  // screen, where no tap reaches them.
  for (auto* a : s.kit.all<obj_achievement>()) {
    EXPECT_FALSE(a->visible);
    EXPECT_EQ(a->x, -100);
    EXPECT_EQ(a->y, -100);
  }
}

TEST(AchievementsScreen, TapOpensTheProgressPanelAndOkClosesIt) {
  struct Case {
    const char* what;
    int pos;
    void (*set)(Game&);
    const char* progress;
  };
  // The panel shows the goal of the next star, so 120 words with one star reads 120/250. With all
  // stars there is no next goal, and 600 is cut to the last one, 500.
  const Case cases[] = {
      {"locked: the first goal", 3, [](Game& g) { g.gold_by_type[2] = 3; }, "3/5"},
      {"one star: the second goal", 0, [](Game& g) { g.words_created = 120; }, "120/250"},
      {"all stars: the last goal", 0, [](Game& g) { g.words_created = 600; }, "500/500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridKit s;
    Game& g = s.g;
    c.set(g);
    update_all(g);
    // The sound is on in this kit, so the update may have played a medal; clearing the list leaves
    // only what the tap plays.
    s.kit.audio().clear();
    s.tap_pos(c.pos);
    ASSERT_NE(s.panel(), nullptr);
    EXPECT_EQ(g.textbox, 1);
    EXPECT_EQ(s.panel()->title, get_ach_title(g, c.pos));
    EXPECT_EQ(s.panel()->desc, get_ach_desc(g, c.pos));
    ASSERT_FALSE(s.kit.audio().plays().empty());
    EXPECT_EQ(s.kit.audio().plays().back().name, "sound_button_menu");
    s.kit.step();
    auto texts = s.kit.canvas().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.progress), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), s.panel()->title), texts.end());
    // Another achievement under the panel does not answer.
    s.tap_pos(c.pos == 0 ? 1 : 0);
    EXPECT_EQ(s.kit.all<obj_achievement_splash>().size(), 1u);
    tap_ok(s.kit);
    EXPECT_EQ(s.panel(), nullptr);
    EXPECT_EQ(g.textbox, 0);
    EXPECT_EQ(s.kit.rt().scene(), "room_achievements");
  }
}

TEST(AchievementsScreen, ScrollsByRowsAndOnlyRowsInViewAnswer) {
  GridKit s;
  auto* owner = s.kit.find<obj_achievements>();
  ASSERT_NE(owner, nullptr);
  // Six rows of three with three in view: the list ends three rows down.
  s.kit.tap(s.kit.find<obj_ach_scroll_down_10>()->x, s.kit.find<obj_ach_scroll_down_10>()->y);
  s.settle();
  // Three hidden rows of 240 give 720, the furthest the list can go.
  EXPECT_EQ(owner->target_scroll, 720);
  s.kit.tap(s.kit.find<obj_ach_scroll_down>()->x, s.kit.find<obj_ach_scroll_down>()->y);
  EXPECT_EQ(owner->target_scroll, 720) << "the bottom only bounces";
  s.settle();
  EXPECT_EQ(owner->current_scroll, 720);
  obj_achievement* bingo = record(s.kit, 15);
  EXPECT_EQ(bingo->x, 300);
  // Position 15 is in row 5, at 780 + 5 * 240 = 1980 when unscrolled; less 720 that is 1260, the
  // last row in view.
  EXPECT_EQ(bingo->y, 1260);
  // The first row now stands above the window and refuses its tap.
  s.tap_pos(0);
  EXPECT_EQ(s.panel(), nullptr);
  s.tap_pos(15);
  ASSERT_NE(s.panel(), nullptr);
  EXPECT_EQ(s.panel()->title, s.g.TXT_ACH_BINGO);
  tap_ok(s.kit);
  // One row up brings the pictures back down by one row.
  s.kit.tap(s.kit.find<obj_ach_scroll_up>()->x, s.kit.find<obj_ach_scroll_up>()->y);
  s.settle();
  // One row up leaves a scroll of 480, and 1980 - 480 = 1500.
  EXPECT_EQ(bingo->y, 1500);
}

TEST(AchievementsScreen, ReachedFromTheMainMenuButton) {
  Kit kit;
  kit.step(2);
  // The achievements button is the fifth of the carousel.
  auto* owner = kit.find<ctrl_menu>();
  ASSERT_NE(owner, nullptr);
  // Scrolls the carousel directly instead of tapping its arrows; the steps that follow let it
  // arrive before the button is tapped.
  owner->target_scroll = 480;
  kit.step(20);
  auto* button = kit.find<obj_button_achievements>();
  ASSERT_NE(button, nullptr);
  kit.tap(button->x, button->y);
  kit.step();
  EXPECT_EQ(kit.rt().scene(), "room_achievements");
  EXPECT_NE(kit.find<obj_achievements>(), nullptr);
  // Entering the grid must use the records already there, not make a second set.
  EXPECT_EQ(kit.all<obj_achievement>().size(), 16u);
}

// --- Across a restart ------------------------------------------------------

TEST(Achievements, StarsSurviveASaveAndRestartWithoutANewToast) {
  Kit kit;
  kit.step(2);
  Game& g = kit.game();
  g.words_created = 260;
  g.locks_unlocked = 100;
  update_achievements_word(g);
  update_achievements_other(g);
  record(kit, 6)->ach = 3;  // earned earlier; its statistic is not saved high enough
  secure_save(g);
  kit.restart();
  kit.step(2);
  // The game is fetched again after the restart, so the checks read the loaded state and not the
  // one before it.
  Game& again = kit.game();
  EXPECT_EQ(record(kit, 0)->ach, 2);
  EXPECT_EQ(record(kit, 0)->count, 260);
  EXPECT_EQ(record(kit, 14)->ach, 3);
  EXPECT_EQ(record(kit, 14)->count, 100);
  EXPECT_EQ(record(kit, 6)->ach, 3);
  // Three stars beside a count of 0 show that the stars themselves are saved and not worked out
  // again from the statistics.
  EXPECT_EQ(record(kit, 6)->count, 0);
  EXPECT_EQ(record(kit, 1)->ach, -1);
  EXPECT_TRUE(again.ach_queue.empty()) << "stars from the save are not announced again";
  EXPECT_EQ(kit.all<obj_achievement_toast>().size(), 0u);
}
