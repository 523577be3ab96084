// When tutorials show: the level-start schedule played through with the
// next buttons, the help button's replay, the screens and events that ask
// for one, and what happens when a dialog is in the way.

#include "tutorials/tutorial_schedule.h"

#include <gtest/gtest.h>

#include "economy/reward.h"
#include "economy/rewards.h"
#include "economy/rewards_screen.h"
#include "kit/save_fixture.h"
#include "kit/tutorial_fixture.h"
#include "obstacles/boosters.h"
#include "levels/level_hud.h"
#include "levels/level_table.h"
#include "levels/mission_panel.h"
#include "persistence/save.h"
#include "persistence/save_map.h"
#include "platform/files/secure_file.h"
#include "powers/powers.h"

namespace {

// Junior mode has a room of its own; the numbered levels, the bonus level and free mode share the
// other one.
std::string scene_of(int level) { return level == junior_mode ? "room_junior" : "room_level"; }

bool mission_panel_open(Kit& kit) { return kit.find<obj_mission_status>() != nullptr; }

TEST(TutorialSchedule, ALevelsStartShowsItsUnseenTutorialsInTurnThenTheMissions) {
  struct Case {
    int level;
    std::initializer_list<int> seen;
    std::vector<int> shown;
    bool missions;  // the mission panel follows
  };
  // Two cases show how earlier reading matters: level 50 with tutorial 9 seen shows 10 and then
  // 19, while level 46 with 9 and 19 seen shows nothing and opens the missions at once. The modes
  // without a mission panel end with no dialog open.
  const Case cases[] = {
      {1, {}, {0}, false},
      {4, {1}, {3}, true},
      {7, {}, {2, 5}, false},
      {48, {}, {7, 8}, true},
      {50, {9}, {10, 19}, true},
      {46, {9, 19}, {}, true},
      {bonus_level, {}, {14}, false},
      {free_mode, {}, {20}, false},
      {junior_mode, {}, {20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // The folder outlives both games of the case. The first one ends with its block, so the second
    // can learn what was seen from the saved file alone.
    TempDir dir;
    {
      Kit kit(tutorial_options(dir.path(), scene_of(c.level), c.level));
      kit.game().tickets = 1;  // the bonus level's
      // Marked before the first step, because that step is where the level's start looks for
      // tutorials that are due.
      mark_seen(kit, c.seen);
      kit.step();
      EXPECT_EQ(tutorials_played(kit), c.shown);
      for (int t : c.shown) EXPECT_EQ(kit.game().tutorial[t], 1) << t;
      EXPECT_EQ(mission_panel_open(kit), c.missions);
      // The mission panel counts as an open dialog itself, so the flag is 1 when it follows and 0
      // when the level starts directly.
      EXPECT_EQ(kit.game().textbox, c.missions ? 1 : 0);
    }
    // Seen now, and saved: the next start goes straight to the level.
    Kit again(tutorial_options(dir.path(), scene_of(c.level), c.level));
    again.game().tickets = 1;
    again.step();
    EXPECT_EQ(shown_tutorial(again), nullptr);
    EXPECT_EQ(mission_panel_open(again), c.missions);
  }
}

TEST(TutorialSchedule, LevelFiveAfterLevelsTwoAndFourShowsOnlyThePowersAndGivesTwoSprays) {
  TempDir dir;
  // Level 5 would otherwise begin with the mission and booster moves tutorials, as the next test
  // shows. Reading them on levels 2 and 4 in the same folder leaves the powers' tutorial as the
  // one still due.
  for (int level : {2, 4}) {
    Kit kit(tutorial_options(dir.path(), "room_level", level));
    kit.step();
    tutorials_played(kit);
  }
  {
    Kit kit(tutorial_options(dir.path(), "room_level", 5));
    // Checked before the first step: the power is still locked, so the unlocking seen below comes
    // from this start and not from levels 2 and 4.
    EXPECT_EQ(kit.game().power_unlocked[power_spray], 0);
    kit.step();
    EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_power});
    EXPECT_EQ(kit.game().power_unlocked[power_spray], 1);
    EXPECT_EQ(kit.game().power_count[power_spray], 2);
    EXPECT_TRUE(mission_panel_open(kit));
  }
  // A third game on the same folder. A stock of 2 here, and not 4, shows that both the gift and
  // the fact that it was given were saved.
  Kit kit(tutorial_options(dir.path(), "room_level", 5));
  kit.step();
  EXPECT_EQ(shown_tutorial(kit), nullptr);
  EXPECT_EQ(kit.game().power_count[power_spray], 2) << "given once";
}

// A run stopped while the powers' tutorial shows must not have saved its
// gift: the next run shows that tutorial again and hands the gift out then.
TEST(TutorialSchedule, ATutorialIsSavedAsSeenBeforeTheNextOneHandsOutItsGift) {
  TempDir dir;
  Kit kit(tutorial_options(dir.path(), "room_level", 5));
  // The stock from before the first step is the base for two checks: the running game must hold
  // two more, while the file must still hold this number.
  const int sprays = kit.game().power_count[power_spray];
  kit.step();
  // The first two tutorials are read to their end and the third is left open, which is the state
  // an interrupted run would leave behind.
  for (int t : {tutorial_mission, tutorial_booster_moves}) {
    ASSERT_NE(shown_tutorial(kit), nullptr);
    ASSERT_EQ(shown_tutorial(kit)->tutorial, t);
    page_through(kit);
    kit.step();
  }
  ASSERT_NE(shown_tutorial(kit), nullptr);
  ASSERT_EQ(shown_tutorial(kit)->tutorial, tutorial_power);
  ASSERT_EQ(kit.game().power_count[power_spray], sprays + 2) << "the gift is in hand";

  // The file is read directly while the game still runs, so the values are those a restart would
  // find and not those held in memory.
  SaveMap saved;
  std::string error;
  ASSERT_EQ(read_secure_map(FileArea(dir.path()), save_file_name, &saved, &error), SecureRead::ok)
      << error;
  auto value = [&](const std::string& key) {
    // A key that is absent gives -1, so a missing entry cannot pass for a flag that was saved as
    // 0.
    const double* v = saved.find_number(key);
    return v ? *v : -1;
  };
  const std::string spray = std::to_string(power_spray);
  // The tutorial before the powers' is saved as seen, while the powers' own flag, its unlock and
  // its stock are still the old ones. Were the save made after the gift, a restart would show the
  // tutorial again and give two more sprays.
  EXPECT_EQ(value("Tutorial_" + std::to_string(tutorial_booster_moves)), 1);
  EXPECT_EQ(value("Tutorial_" + std::to_string(tutorial_power)), 0);
  EXPECT_EQ(value("PowerUnlocked_" + spray), 0);
  EXPECT_EQ(value("Power_" + spray), sprays);
}

TEST(TutorialSchedule, HelpReplaysTheLevelsTutorialsButNeverTheGiftsThenTheMissions) {
  struct Case {
    int level;
    std::initializer_list<int> seen;
    std::vector<int> replayed;
    std::vector<int> cleared_unshown;  // flags the help cleared without showing them
  };
  // Level 5 replays 1 and 3 but leaves out 4, which hands out sprays, and level 12 leaves out 8 in
  // the same way. On level 48 the flag of 19 is cleared although that tutorial is not shown there.
  const Case cases[] = {
      {4, {1, 3}, {1, 3}, {}},
      {5, {1, 3, 4}, {1, 3}, {}},
      {12, {7, 8}, {7}, {}},
      {48, {7, 8, 19}, {7}, {19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Kit kit(tutorial_options("", "room_level", c.level));
    Game& g = kit.game();
    mark_seen(kit, c.seen);
    // Each stock starts at 5, well away from both 0 and the limit of 99, so a power given or taken
    // by the replay would change the array compared at the end.
    g.power_count.fill(5);
    kit.step();
    ASSERT_TRUE(mission_panel_open(kit)) << "all seen: straight to the missions";
    // The panel that opens by itself has to be gone before the help button is tapped; otherwise
    // the panel found after the replay could be this first one.
    tap_close(kit);
    kit.step();
    auto* help = kit.find<obj_button_help>();
    kit.tap(help->x, help->y);
    EXPECT_EQ(tutorials_played(kit), c.replayed);
    EXPECT_TRUE(mission_panel_open(kit));
    for (int t : c.cleared_unshown) EXPECT_EQ(g.tutorial[t], 0) << t;
    // On level 5 the powers' flag was set beforehand and the help must leave it set. In the other
    // cases it was never set, so 0 is right there.
    EXPECT_EQ(g.tutorial[tutorial_power], c.level == 5 ? 1 : 0);
    EXPECT_EQ(g.power_count, (std::array<int, max_power_kinds>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}))
        << "no power handed out again";
  }
}

TEST(TutorialSchedule, TheSkullTutorialClearedOnLevel48ShowsAgainOnLevel46) {
  TempDir dir;
  {
    Kit kit(tutorial_options(dir.path(), "room_level", 48));
    // Tutorial 9 is marked as well so that level 46 has just the skull tutorial left to show once
    // its flag has been cleared.
    mark_seen(kit, {7, 8, 9, 19});
    kit.step();
    tap_close(kit);
    kit.step();
    auto* help = kit.find<obj_button_help>();
    kit.tap(help->x, help->y);
    // Running the replay to its end also gets the cleared skull flag into the saved file, which is
    // how the next game, on another level, comes to know of it.
    EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_snakes});
  }
  Kit kit(tutorial_options(dir.path(), "room_level", 46));
  kit.step();
  EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_skulls});
}

TEST(TutorialSchedule, FreeModeHasItsTutorialOnlyForWhoSkippedTheBasicOne) {
  TempDir played;  // level 1 first, its tutorial read
  {
    Kit kit(tutorial_options(played.path(), "room_level", 1));
    kit.step();
    EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_basic});
  }
  {
    // Nothing shows here although free mode was never opened in this folder: closing the basic
    // tutorial on level 1 set the free mode flag along with its own.
    Kit kit(tutorial_options(played.path(), "room_level", free_mode));
    kit.step();
    EXPECT_EQ(shown_tutorial(kit), nullptr);
  }
  TempDir skipped;  // free mode first
  {
    Kit kit(tutorial_options(skipped.path(), "room_level", free_mode));
    kit.step();
    ASSERT_NE(shown_tutorial(kit), nullptr);
    EXPECT_EQ(shown_tutorial(kit)->pages, 3);
    EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_free_mode});
  }
  Kit kit(tutorial_options(skipped.path(), "room_level", free_mode));
  kit.step();
  EXPECT_EQ(shown_tutorial(kit), nullptr) << "once";
  // The link runs one way. Reading the free mode tutorial leaves the basic flag at 0, so level 1
  // still has its own tutorial to show.
  EXPECT_EQ(kit.game().tutorial[tutorial_basic], 0);
}

TEST(TutorialSchedule, ATutorialAskedForUnderADialogStaysUnseenUntilTheNextOccasion) {
  TempDir dir;
  {
    Kit kit(tutorial_options(dir.path(), "room_level", 2));
    Game& g = kit.game();
    mark_seen(kit, {1});
    kit.step();
    tap_close(kit);  // the mission panel
    kit.step();
    // The flag is cleared by hand once the start is over, which makes the mission tutorial due
    // again in the middle of a running level.
    g.tutorial[1] = 0;
    g.text_answer = 3;
    textbox_open(g, "Error", textbox_ok, "word");
    // The result says that a tutorial is due, not that it was shown. Both calls return true while
    // the open dialog keeps the tutorial and the message away, and both flags stay at 0 so that
    // nothing is lost.
    EXPECT_TRUE(check_tutorial(g, trigger_level_start, 2)) << "due";
    EXPECT_TRUE(check_tutorial(g, trigger_mystery_box, 2)) << "due";
    kit.step();
    EXPECT_EQ(shown_tutorial(kit), nullptr);
    EXPECT_FALSE(mission_panel_open(kit));
    EXPECT_EQ(kit.all<obj_textbox>().size(), 1u) << "no message over the dialog";
    EXPECT_EQ(g.tutorial[1], 0);
    EXPECT_EQ(g.tutorial[tutorial_mystery_box], 0);
    tap_ok(kit);
    // With the dialog gone, the same request as before now opens its message and sets the flag.
    EXPECT_TRUE(check_tutorial(g, trigger_mystery_box, 2));
    ASSERT_NE(open_dialog(kit), nullptr);
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_MYSTERY_BOX_TITLE);
    EXPECT_EQ(g.tutorial[tutorial_mystery_box], 1);
  }
  Kit kit(tutorial_options(dir.path(), "room_level", 2));
  kit.step();
  EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_mission});
}

TEST(TutorialSchedule, TheMysteryBoxMessageComesWithTheFirstBoxOnly) {
  LevelPlay p(4);
  Game& g = p.g();
  // Cleared so that the first box of this level counts as the player's first; the second round
  // then relies on the flag the message has set.
  g.tutorial[tutorial_mystery_box] = 0;
  const std::vector<Cell> word = {{0, 6}, {1, 6}, {2, 6}};
  for (int box = 0; box < 2; ++box) {
    p.place_booster({4, 6}, booster_mystery_box, 3);
    p.kit.step();
    press_cell(p.kit, {4, 6});
    spell(p.kit, word, "CAT", {3});
    press_confirm(p.kit);
    if (box == 0) {
      ASSERT_NE(open_dialog(p.kit), nullptr);
      EXPECT_EQ(open_dialog(p.kit)->msg_question, g.TXT_MYSTERY_BOX_TITLE);
      EXPECT_EQ(open_dialog(p.kit)->msg_text, g.TXT_MYSTERY_BOX_DESC);
      EXPECT_EQ(g.text_answer, 3);
      // The message holds the level clock just as a tutorial scene does, and its OK has to release
      // it again.
      EXPECT_EQ(g.pause_tutorial, 1);
      tap_ok(p.kit);
      EXPECT_EQ(g.pause_tutorial, 0);
      EXPECT_EQ(g.textbox, 0);
      // The board has to come to rest after the dialog before the second box is placed on the same
      // cell and the same three cells are spelled again.
      settle_board(p.kit);
    } else {
      EXPECT_EQ(open_dialog(p.kit), nullptr);
    }
  }
  // Both boxes give their reward; the flag decides about the message alone.
  EXPECT_EQ(g.rewards_list.size(), 2u);
}

TEST(TutorialSchedule, TheFirstTicketMessageNeverFollowsTheBingoTutorial) {
  TempDir dir;
  {
    Kit kit(tutorial_options(dir.path(), "room_collection"));
    kit.step();
    ASSERT_NE(shown_tutorial(kit), nullptr);
    EXPECT_EQ(shown_tutorial(kit)->tutorial, tutorial_bingo);
    // Opening the bingo tutorial marks the first-ticket message as seen too, so a ticket that
    // comes later is announced by the short dialog.
    EXPECT_EQ(kit.game().tutorial[tutorial_first_ticket], 1) << "from its opening";
    EXPECT_EQ(tutorials_played(kit), std::vector<int>{tutorial_bingo});
    EXPECT_FALSE(check_tutorial(kit.game(), trigger_first_ticket, 0)) << "a box's ticket";
  }
  Kit kit(tutorial_options(dir.path(), "room_select"));
  Game& g = kit.game();
  // Set before the first step, in which the level select screen turns the points into a ticket and
  // announces it.
  g.trophy_points = 20;
  kit.step();
  EXPECT_EQ(g.tickets, 1);
  ASSERT_NE(open_dialog(kit), nullptr);
  EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_FIRST_TICKET);
  // Both announcements carry the same title, so the answer code is what tells them apart: 6 for
  // the plain dialog, 5 for the first-ticket pages.
  EXPECT_EQ(g.text_answer, 6) << "the plain ticket dialog, not the first-ticket pages";
}

// A daily bonus of the top tier holds tickets; the first one collected is
// explained by the first-ticket pages, once.
TEST(TutorialSchedule, TheFirstTicketFromABoxShowsTheFirstTicketPagesOnce) {
  Kit kit(tutorial_options("", "room_rewards"));
  Game& g = kit.game();
  kit.step(2);
  // The second round repeats the first with a box of the same tier, so the absence of a dialog
  // there is due to the flag and not to a different content.
  for (int box = 0; box < 2; ++box) {
    add_reward(g, reward_type_daily_bonus, 4);
    kit.step();
    auto* tile = kit.find<obj_reward_tile>();
    ASSERT_NE(tile, nullptr);
    kit.tap(tile->x, tile->y);
    auto* collect = kit.find<obj_reward_collect>();
    ASSERT_NE(collect, nullptr);
    kit.tap(collect->x, collect->y);
    if (box == 0) {
      ASSERT_NE(open_dialog(kit), nullptr);
      EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_FIRST_TICKET);
      EXPECT_EQ(g.text_answer, 5);
      EXPECT_EQ(g.tutorial[tutorial_first_ticket], 1);
      // Three confirmations are needed to leave the pages. The shared check after this block would
      // find a dialog still open if there were more.
      for (int page = 0; page < 3; ++page) tap_ok(kit);
    }
    EXPECT_EQ(open_dialog(kit), nullptr) << "box " << box;
  }
}

TEST(TutorialSchedule, TheUnlockTutorialGivesOneTicketWhenItCloses) {
  struct Case {
    int points;
    bool first_ticket_seen;
    int tickets, next_bonus_level;
    int answer;  // of the dialog after it; -1 none
  };
  // The points choose the next threshold: 50 leads to 60, 140 to 150 and 10 to 15. However many
  // thresholds lie below the points, one ticket is given, as with 140; with 10 points there is
  // none and so no dialog. The seen flag switches the answer between 6 and 5.
  for (Case c : {Case{50, true, 1, 60, 6}, Case{50, false, 1, 60, 5}, Case{140, true, 1, 150, 6},
                 Case{10, true, 0, 15, -1}}) {
    SCOPED_TRACE(std::to_string(c.points) + " points");
    Kit kit(tutorial_options("", "room_select"));
    Game& g = kit.game();
    // A medal on level 5 is the condition for this tutorial; the points alone do not bring it up.
    g.level_cleared[5] = 1;
    g.trophy_points = c.points;
    g.tutorial[tutorial_first_ticket] = c.first_ticket_seen ? 1 : 0;
    kit.step();
    ASSERT_NE(shown_tutorial(kit), nullptr);
    EXPECT_EQ(shown_tutorial(kit)->tutorial, tutorial_unlock_levels);
    // The powers are unlocked as soon as the tutorial opens, but the ticket waits for the closing,
    // since its dialog could not open over the tutorial.
    EXPECT_EQ(g.tickets, 0) << "not while it is open";
    for (int p = 0; p < max_power_kinds; ++p) EXPECT_EQ(g.power_unlocked[p], p <= 7 ? 1 : 0) << p;
    page_through(kit);
    EXPECT_EQ(g.tickets, c.tickets);
    EXPECT_EQ(g.next_bonus_level, c.next_bonus_level);
    if (c.answer < 0) {
      EXPECT_EQ(open_dialog(kit), nullptr);
      // Without a ticket there is no dialog to examine, and the checks below would read from a
      // null pointer.
      continue;
    }
    ASSERT_NE(open_dialog(kit), nullptr);
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_FIRST_TICKET);
    EXPECT_EQ(open_dialog(kit)->msg_text, g.TXT_FIRST_TICKET_DESC);
    EXPECT_EQ(g.text_answer, c.answer);
    EXPECT_EQ(g.text_button, 1);
  }
}

TEST(TutorialSchedule, LevelSelectShowsTheUnlockTutorialOnlyOnceLevelFiveHasAMedal) {
  Kit kit(tutorial_options("", "room_select"));
  kit.game().trophy_points = 3;
  kit.step();
  EXPECT_EQ(shown_tutorial(kit), nullptr);
  // The bomb is among the powers that the tutorial unlocks on opening, so a locked bomb confirms
  // that it did not open even briefly.
  EXPECT_EQ(kit.game().power_unlocked[power_bomb], 0);
}

TEST(TutorialSchedule, TriggersWithoutATutorialAreIgnored) {
  Kit kit(tutorial_options("", "room_select"));
  Game& g = kit.game();
  kit.step();
  // A copy of the flags from before the requests. Comparing it at the end also catches a request
  // that shows nothing but still marks something as seen.
  auto flags = g.tutorial;
  // The list mixes gaps in the numbering with values beyond both ends. One as far out as
  // -2147483647 has to be turned away before it is used as an index into the flags.
  for (int n : {-1, 12, 13, 18, 21, 99, -2147483647}) {
    trigger_tutorial(g, n);
    EXPECT_EQ(g.textbox, 0) << n;
  }
  struct Ask {
    int kind, index;
  };
  // The level select screen does have a tutorial, but level 5 has no medal in this game, so it is
  // refused too. The rest are levels outside the schedule, screens with nothing to show and kinds
  // that do not exist.
  for (Ask a : {Ask{trigger_screen, 0}, Ask{trigger_screen, screen_shop},
                Ask{trigger_screen, screen_collect_all}, Ask{trigger_screen, screen_level_select},
                Ask{trigger_level_start, 0}, Ask{trigger_level_start, 51},
                Ask{trigger_level_start, -4}, Ask{4, 0}, Ask{-1, 1}})
    EXPECT_FALSE(check_tutorial(g, a.kind, a.index)) << a.kind << "/" << a.index;
  // One more step gives an opening that was merely put off the chance to appear before the screen
  // is checked.
  kit.step();
  EXPECT_EQ(shown_tutorial(kit), nullptr);
  EXPECT_EQ(open_dialog(kit), nullptr);
  EXPECT_EQ(g.tutorial, flags);
}

}  // namespace
