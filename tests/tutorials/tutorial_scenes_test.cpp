// The tutorial scenes: the frame and its page buttons, the level clock held
// while they are open, their counters and the powers they hand out.

#include "tutorials/tutorial_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/tutorial_fixture.h"
#include "powers/powers.h"
#include "tutorials/tutorial_schedule.h"

namespace {

// Text and position are compared exactly, with no tolerance, so a caption drawn one pixel away
// counts as not drawn. Font, colour and alpha play no part.
bool drew_text_at(Kit& kit, const std::string& text, double x, double y) {
  for (const DrawCall& c : kit.canvas().calls_of(DrawCall::Kind::text))
    if (c.name == text && c.x == x && c.y == y) return true;
  return false;
}

// Gives null when nothing has been played yet. The tests here dereference it straight after a tap
// that has to make a sound, and read it at once, because the pointer leads into the recorder's own
// list.
const PlayRecord* last_play(Kit& kit) {
  const auto& plays = kit.audio().plays();
  return plays.empty() ? nullptr : &plays.back();
}

TEST(TutorialFrame, NextAndBackTurnThePagesAndNextOnTheLastCloses) {
  Kit kit(tutorial_options("", "room_level", 1));
  Game& g = kit.game();
  kit.step();
  auto* t = kit.find<obj_tutorial_basic>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 540);
  EXPECT_EQ(t->y, 810);
  EXPECT_EQ(t->depth, -400);
  EXPECT_EQ(g.textbox, 1);
  EXPECT_EQ(g.pause_tutorial, 1);
  auto* next = kit.find<obj_tutorial_button_next>();
  auto* back = kit.find<obj_tutorial_button_back>();
  ASSERT_TRUE(next && back);
  EXPECT_EQ(next->x, 780);
  EXPECT_EQ(back->x, 300);
  EXPECT_EQ(next->y, 1380);
  EXPECT_EQ(next->depth, -500);

  // Page 1: no way back.
  EXPECT_EQ(next->button_title, g.TXT_NEXT);
  EXPECT_EQ(next->image, 0);
  EXPECT_FALSE(back->visible);
  EXPECT_TRUE(drew_text_at(kit, "1/5", 960, 160));
  // The page number alone could not tell an ignored tap from one that clicked and did nothing, so
  // the number of sounds is taken first and compared after the tap.
  size_t plays = kit.audio().plays().size();
  kit.tap(back->x, back->y);
  EXPECT_EQ(t->page, 1);
  EXPECT_EQ(kit.audio().plays().size(), plays) << "a hidden back button is silent";

  kit.tap(next->x, next->y);
  EXPECT_EQ(t->page, 2);
  EXPECT_EQ(last_play(kit)->name, "sound_button_menu");
  EXPECT_TRUE(back->visible);
  EXPECT_EQ(back->button_title, g.TXT_BACK_LOWER);
  EXPECT_TRUE(drew_text_at(kit, "2/5", 960, 160));
  kit.tap(back->x, back->y);
  EXPECT_EQ(t->page, 1);
  EXPECT_EQ(last_play(kit)->name, "sound_button_menu");
  // Both buttons play the same sound name; the lower pitch is what tells a step back from a step
  // forward.
  EXPECT_DOUBLE_EQ(last_play(kit)->pitch, 0.9);

  // Four taps lead from page 1 to page 5 and leave the tutorial open, so the last page can be
  // examined before the fifth tap closes it.
  for (int page = 1; page < 5; ++page) kit.tap(next->x, next->y);
  EXPECT_EQ(t->page, 5);
  EXPECT_EQ(next->button_title, g.TXT_OK);
  EXPECT_EQ(next->image, 1);
  EXPECT_EQ(g.tutorial[tutorial_basic], 0) << "seen once it closes";
  kit.tap(next->x, next->y);
  EXPECT_EQ(last_play(kit)->name, "sound_confirmation_positive");
  EXPECT_EQ(kit.find<parent_tutorial>(), nullptr);
  EXPECT_EQ(kit.all<parent_tutorial_button>().size(), 0u);
  EXPECT_EQ(g.textbox, 0);
  EXPECT_EQ(g.pause_tutorial, 0);
  EXPECT_EQ(g.tutorial[tutorial_basic], 1);
  // Closing the basic tutorial marks the free mode one as seen too, which is why free mode shows
  // nothing to a player who has read level 1's pages.
  EXPECT_EQ(g.tutorial[tutorial_free_mode], 1);
}

TEST(TutorialFrame, SoundOffTurnsPagesSilently) {
  Kit kit(tutorial_options("", "room_level", 1));
  kit.game().sound = 0;
  kit.step();
  // Counted after the tutorial has opened, so the comparison covers the page turns and the closing
  // and nothing that came before them.
  size_t plays = kit.audio().plays().size();
  page_through(kit);
  EXPECT_EQ(kit.find<parent_tutorial>(), nullptr);
  EXPECT_EQ(kit.audio().plays().size(), plays);
}

TEST(TutorialFrame, TheFrameDrawsItsCoverAndPanelUnderThePage) {
  Kit kit(tutorial_options("", "room_level", 3));
  kit.step(2);
  bool cover = false, panel = false;
  for (const DrawCall& c : kit.canvas().calls()) {
    // The calls are walked in drawing order. The panel takes the value of the cover flag at the
    // moment it is met, so a panel drawn before the cover would leave its flag false even though
    // both were drawn.
    if (c.kind == DrawCall::Kind::rect && c.x == 0 && c.y == 0 && c.x2 == 1080 && c.y2 == 1920 &&
        c.alpha == 0.8 && c.color == colors::black)
      cover = true;
    if (c.kind == DrawCall::Kind::sprite && c.name == "spr_inventory_splash" && c.x == 540 &&
        c.y == 810 && c.sprite.alpha == 0.8)
      panel = cover;  // over the cover
  }
  EXPECT_TRUE(cover);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(drew_text_at(kit, "1/1", 960, 160));
}

// A timed level's clock stands still through its two tutorials, one after
// the other, and runs once they are read.
TEST(TutorialFrame, ATimedLevelsClockWaitsForItsTutorials) {
  Kit kit(tutorial_options("", "room_level", 7));
  Game& g = kit.game();
  kit.step();
  auto* ctrl = kit.find<ctrl_level>();
  int start = ctrl->playtime;
  ASSERT_EQ(start, 60);
  // The order of this list is part of the test: the time tutorial has to be the one open first,
  // and closing it has to bring up the booster one without a further step from this loop.
  for (int t : {tutorial_time, tutorial_booster_time}) {
    ASSERT_NE(shown_tutorial(kit), nullptr);
    EXPECT_EQ(shown_tutorial(kit)->tutorial, t);
    // At 30 steps to the second this is five seconds, long enough for a running clock to fall from
    // 60 to 55.
    kit.step(150);
    EXPECT_EQ(ctrl->playtime, start) << "while tutorial " << t << " is open";
    EXPECT_EQ(g.pause_tutorial, 1) << t;
    page_through(kit);
  }
  EXPECT_EQ(shown_tutorial(kit), nullptr);
  EXPECT_EQ(g.pause_tutorial, 0);
  // 95 steps hold three whole seconds of 30 steps, with 5 steps to spare, so the clock must read
  // 57. The spare steps keep the check away from the exact moment of a tick.
  kit.step(95);
  EXPECT_EQ(ctrl->playtime, start - 3);
}

// What a tutorial hands out when it opens, with the stock it met.
TEST(TutorialScenes, GrantsOnOpening) {
  struct Case {
    int tutorial;
    std::array<int, max_power_kinds> stock_before;
    std::array<int, max_power_kinds> stock_after;
    std::array<int, max_power_kinds> unlocked_after;
  };
  // The two cases of the power tutorial show the gift and its limit: a stock of 0 at index 3
  // becomes 2, while 98 becomes 99 and not 100. The snake powers add one each at 8 and 9, where a
  // stock of 99 stays as it is. The unlock tutorial opens powers 0 to 7 without touching the
  // stock, and the glass one changes nothing.
  const Case cases[] = {
      {tutorial_power,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 2, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {tutorial_power,
       {0, 0, 0, 98, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 99, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {tutorial_snake_powers,
       {0, 0, 0, 0, 0, 0, 0, 0, 99, 4},
       {0, 0, 0, 0, 0, 0, 0, 0, 99, 5},
       {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
      {tutorial_unlock_levels,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {tutorial_glass,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tutorial " + std::to_string(c.tutorial));
    // A new game for each case, since unlocked powers and seen flags left by one case would spoil
    // the comparison in the next.
    Kit kit(tutorial_options("", "room_select"));
    Game& g = kit.game();
    kit.step();
    // The stock is replaced after the first step and just before the trigger, and no step follows
    // the trigger, so the gift must be handed out within the call itself.
    g.power_count = c.stock_before;
    trigger_tutorial(g, c.tutorial);
    ASSERT_NE(shown_tutorial(kit), nullptr);
    EXPECT_EQ(g.power_count, c.stock_after);
    EXPECT_EQ(g.power_unlocked, c.unlocked_after);
  }
}

TEST(TutorialScenes, EveryTutorialSceneHasItsKindAndPages) {
  struct Case {
    int tutorial;
    const char* kind;
    int pages;
  };
  // The tutorials are written as plain numbers here, not by their constants, so a renumbered
  // constant does not pass unnoticed. The same numbers index the seen flags that are saved.
  const Case cases[] = {
      {0, "obj_tutorial_basic", 5},
      {1, "obj_tutorial_mission", 2},
      {2, "obj_tutorial_time", 1},
      {3, "obj_tutorial_booster_moves", 2},
      {4, "obj_tutorial_power", 3},
      {5, "obj_tutorial_booster_time", 1},
      {6, "obj_tutorial_booster_letter", 1},
      {7, "obj_tutorial_snakes", 2},
      {8, "obj_tutorial_booster_radar", 2},
      {9, "obj_tutorial_glass", 1},
      {10, "obj_tutorial_key_lock", 1},
      {11, "obj_tutorial_unlock_levels", 1},
      {14, "obj_tutorial_all_or_nothing", 2},
      {15, "obj_tutorial_bingo", 2},
      {19, "obj_tutorial_skull", 1},
      {20, "obj_tutorial_freemode", 3},
  };
  // One game serves all the cases, so each tutorial has to close completely before the next is
  // triggered; a dialog left open would keep the next one from showing.
  Kit kit(tutorial_options("", "room_select"));
  Game& g = kit.game();
  kit.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    trigger_tutorial(g, c.tutorial);
    parent_tutorial* t = shown_tutorial(kit);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->kind_name(), c.kind);
    EXPECT_EQ(t->tutorial, c.tutorial);
    EXPECT_EQ(t->pages, c.pages);
    EXPECT_EQ(t->page, 1);
    int turned = 0;
    // The limit of 10 ends the loop if the button stops working; the longest tutorial has 5 pages.
    // The tap goes to the next button's fixed place, so no pointer to a closed tutorial's button
    // is needed.
    while (shown_tutorial(kit) && turned < 10) {
      kit.tap(780, 1380);
      ++turned;
    }
    EXPECT_EQ(turned, c.pages);
    EXPECT_EQ(g.tutorial[c.tutorial], 1);
    textbox_close(g);  // a ticket dialog after the unlock tutorial
  }
}

TEST(TutorialScenes, TheTimeCounterStepsOncePerSecondFrom60To57) {
  Kit kit(tutorial_options("", "room_select"));
  kit.step();
  trigger_tutorial(kit.game(), tutorial_time);
  parent_tutorial* t = shown_tutorial(kit);
  std::vector<int> seen;
  for (int second = 0; second < 6; ++second) {
    // The counter is read before the 30 steps of its second, so the first value is the one it
    // opens with. Six readings are enough to pass 57 and see it start again at 60.
    seen.push_back(t->counter);
    kit.step(30);
  }
  EXPECT_EQ(seen, (std::vector<int>{60, 59, 58, 57, 60, 59}));
}

TEST(TutorialScenes, TheSnakeTutorialIsSeenAndSavedFromItsOpeningAndItsCounterWraps) {
  Kit kit(tutorial_options("", "room_select"));
  kit.step();
  std::vector<std::string> calls;
  // The trace is attached around the trigger alone, so the single save counted below belongs to
  // the opening and not to later steps or to the closing.
  kit.game().call_trace = &calls;
  trigger_tutorial(kit.game(), tutorial_snakes);
  kit.game().call_trace = nullptr;
  parent_tutorial* t = shown_tutorial(kit);
  ASSERT_NE(t, nullptr);
  // Unlike the basic tutorial, which is marked when it closes, this one is already marked while
  // its first page is open.
  EXPECT_EQ(kit.game().tutorial[tutorial_snakes], 1);
  EXPECT_EQ(std::ranges::count(calls, "secure_save"), 1);
  EXPECT_EQ(t->counter, 0);
  // The counter moves by one with each step and has 72 values, 0 to 71: after 71 steps it stands
  // at 71, and the 72nd step brings it back to 0.
  kit.step(71);
  EXPECT_EQ(t->counter, 71);
  kit.step();
  EXPECT_EQ(t->counter, 0);
}

}  // namespace
