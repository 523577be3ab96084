// The end of a level and the answers of its dialogs: medals, cash, high
// scores, the no-power mark and the way back to level select.

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/level_fixture.h"
#include "levels/level_select.h"
#include "levels/level_end_banner.h"
#include "levels/level_exits.h"
#include "levels/level_hud.h"
#include "levels/mission.h"
#include "levels/objective.h"
#include "levels/score_bar.h"
#include "levels/trophy.h"
#include "progress/achievement.h"
#include "tutorials/tutorial_schedule.h"

namespace {

// A run in one level with its board settled before the test touches score or moves. The controller
// is looked up on each call because Retry and Next level build the scene again, which would leave
// a stored reference dangling; outside a level there is none to find.
struct Level {
  explicit Level(int level, uint64_t seed = 1) : kit(play_options(seed, level)) {
    settle_board(kit);
  }
  Game& g() { return kit.game(); }
  ctrl_level& ctrl() { return *kit.find<ctrl_level>(); }
  // Ends a moves level with this score, as if the last move had been made:
  // the banner, then the result's first dialog.
  void finish_moves_level(int64_t score) {
    // Score and moves are both in place before the next frame sees the level end. A failed ASSERT
    // here only leaves this helper, so the test itself runs on and fails at its next check.
    g().score = score;
    ctrl().moves = 0;
    ASSERT_EQ(wait_for_end_banner(kit), g().TXT_LEVEL_COMPLETED_MOVES);
    ASSERT_TRUE(wait_for_dialog(kit));
  }
  // The placeholder lets a comparison fail with a readable text when no dialog is open, instead of
  // reading through null.
  std::string title() { return open_dialog(kit) ? open_dialog(kit)->msg_question : "(none)"; }
  // Looks through the sounds kept since the run began, so it tells that a sound was played but not
  // when.
  bool played(const std::string& sound) {
    for (const auto& p : kit.audio().plays())
      if (p.name == sound) return true;
    return false;
  }
  Kit kit;
};

// 4600 lies between level 1's silver at 4500 and gold at 6000, hence award 2, and the cash is a
// tenth of the score, 460. The steps come in order: the cash is there with the first dialog, the
// trophy and medal after its OK, and the second OK leads to level select with the high score
// stored.
TEST(ResultFlow, FirstSilverOnLevelOne) {
  Level l(1);
  l.finish_moves_level(4600);
  EXPECT_EQ(l.title(), l.g().TXT_LEVEL_COMPLETED);
  EXPECT_EQ(open_dialog(l.kit)->msg_text, l.g().TXT_REACH_TARGET);
  EXPECT_EQ(l.kit.find<obj_button_answer_ok>()->button_title, l.g().TXT_NEXT);
  EXPECT_EQ(l.g().cash, 460);
  EXPECT_EQ(open_dialog(l.kit)->show_cash, 1);
  tap_ok(l.kit);
  auto* trophy = l.kit.find<obj_trophy>();
  ASSERT_NE(trophy, nullptr);
  EXPECT_EQ(trophy->award, 2);
  EXPECT_EQ(l.title(), l.g().TXT_WELL_DONE);
  EXPECT_EQ(l.g().level_cleared[1], 2);
  EXPECT_TRUE(l.played("sound_win"));
  // Three seconds at 30 frames each; the dialog stays open meanwhile, so the trophy pointer
  // remains valid.
  l.kit.step(90);
  EXPECT_EQ(trophy->firework, 4);
  tap_ok(l.kit);
  EXPECT_EQ(l.g().level_highscore[1], 4600);
  EXPECT_EQ(l.g().level_moves[1], 0);
  EXPECT_EQ(l.kit.rt().scene(), "room_select");
  EXPECT_EQ(l.g().cash, 460) << "the cash is paid once";
}

// The notice that the moves ran out is a banner: no dialog to dismiss, and
// the result follows by itself.
TEST(LevelEnd, TheNoticeIsABannerThatGivesWayToTheResult) {
  Level l(1);
  l.g().score = 4600;
  l.ctrl().moves = 0;
  ASSERT_EQ(wait_for_end_banner(l.kit), l.g().TXT_LEVEL_COMPLETED_MOVES);
  // Stops two frames short of the banner's full time, and the wait after the loop allows five
  // more, so the test does not hang on the exact frame of the change. The textbox flag is set
  // although no dialog exists, which is what keeps the board still.
  for (int frame = 0; frame < level_end_banner_frames - 2; ++frame) {
    EXPECT_EQ(open_dialog(l.kit), nullptr) << frame;
    EXPECT_EQ(l.g().textbox, 1) << "the board waits";
    l.kit.step();
  }
  ASSERT_TRUE(wait_for_dialog(l.kit, 5));
  EXPECT_EQ(l.title(), l.g().TXT_LEVEL_COMPLETED);
  EXPECT_EQ(l.kit.find<obj_level_end_banner>(), nullptr);
}

// The extra frame after the tap lets a requested scene change happen, so the button may be gone on
// return and is not touched again.
template <class Button>
void tap_button(Kit& kit) {
  auto* b = kit.find<Button>();
  ASSERT_NE(b, nullptr);
  kit.tap(b->x, b->y);
  kit.step();
}

// A failed level offers Retry beside OK: the same level starts again afresh,
// keeping what the OK would have kept.
TEST(LevelEnd, AFailedLevelOffersRetryBesideOK) {
  Level l(1);
  // 100 points are far below the bronze mark of 3000.
  l.finish_moves_level(100);
  ASSERT_EQ(l.title(), l.g().TXT_TRY_AGAIN);
  ASSERT_NE(l.kit.find<obj_button_answer_ok>(), nullptr);
  EXPECT_EQ(l.kit.find<obj_button_next_level>(), nullptr) << "no way on from a failed level";
  ASSERT_NE(l.kit.find<obj_button_retry>(), nullptr);
  EXPECT_EQ(l.kit.find<obj_button_retry>()->button_title, l.g().TXT_RETRY);
  tap_button<obj_button_retry>(l.kit);
  // The retried level has a new board and a new controller; the values read below, such as the 10
  // moves from level 1's row, belong to those.
  settle_board(l.kit);
  EXPECT_EQ(l.kit.rt().scene(), "room_level");
  EXPECT_EQ(l.g().current_level, 1);
  EXPECT_EQ(l.g().score, 0);
  EXPECT_EQ(l.ctrl().game_over, 0);
  EXPECT_EQ(l.ctrl().moves, 10);
  EXPECT_EQ(open_dialog(l.kit), nullptr);
  EXPECT_EQ(l.g().level_no_power[1], 1) << "as the OK would have marked it";
}

// A completed level's last dialog offers Next level and Retry; either keeps
// the medal, the cash and the best score.
TEST(LevelEnd, ACompletedLevelOffersNextLevelAndRetry) {
  for (bool next : {true, false}) {
    SCOPED_TRACE(next ? "next level" : "retry");
    Level l(1);
    l.finish_moves_level(4600);
    EXPECT_EQ(l.kit.find<obj_button_retry>(), nullptr) << "the result goes on first";
    tap_ok(l.kit);
    ASSERT_EQ(l.title(), l.g().TXT_WELL_DONE);
    ASSERT_NE(l.kit.find<obj_button_answer_ok>(), nullptr);
    ASSERT_NE(l.kit.find<obj_button_retry>(), nullptr);
    ASSERT_NE(l.kit.find<obj_button_next_level>(), nullptr);
    if (next)
      tap_button<obj_button_next_level>(l.kit);
    else
      tap_button<obj_button_retry>(l.kit);
    EXPECT_EQ(l.kit.rt().scene(), "room_level");
    // The medal just won on level 1 is what opens level 2.
    EXPECT_EQ(l.g().current_level, next ? 2 : 1);
    EXPECT_EQ(l.g().level_cleared[1], 2);
    EXPECT_EQ(l.g().level_highscore[1], 4600);
    EXPECT_EQ(l.g().cash, 460);
  }
}

// Zero means there is no level to go on to. From level 5 the way on needs 5 points, so 3 points
// give 0 and 5 points give 6. Level 4 without a medal keeps level 5 shut whatever the points, and
// after level 50 nothing follows.
TEST(LevelEnd, NextLevelOnlyWhenThatLevelIsOpen) {
  struct Case {
    int level, cleared_here, trophy_points, next;
  };
  for (const Case& c : {Case{1, 1, 1, 2}, Case{5, 1, 3, 0}, Case{5, 1, 5, 6}, Case{4, 0, 9, 0},
                        Case{50, 3, 150, 0}}) {
    SCOPED_TRACE(c.level);
    Kit kit(KitOptions{.start = false});
    Game& g = kit.game();
    g.current_level = c.level;
    g.level_cleared[c.level] = c.cleared_here;
    g.trophy_points = c.trophy_points;
    EXPECT_EQ(next_open_level(g), c.next);
  }
}

// Level 1 already has silver and a best of 4600. 4000 would be bronze and 5000 silver again, so
// neither brings a trophy, but the cash is still paid: 400 and 500. Only 5000 adds a dialog for
// the new high score before level select.
TEST(ResultFlow, ReplaysWithoutABetterMedal) {
  struct Case {
    int64_t score;
    bool new_high_score;
  };
  for (Case c : {Case{4000, false}, Case{5000, true}}) {
    Level l(1);
    l.g().level_cleared[1] = 2;
    l.g().level_highscore[1] = 4600;
    l.finish_moves_level(c.score);
    EXPECT_EQ(l.title(), l.g().TXT_LEVEL_COMPLETED);
    EXPECT_EQ(l.kit.find<obj_button_answer_ok>()->button_title, l.g().TXT_OK);
    EXPECT_EQ(l.g().cash, c.score / 10);
    tap_ok(l.kit);
    if (c.new_high_score) {
      EXPECT_EQ(l.title(), l.g().TXT_CONGRATULATIONS);
      EXPECT_EQ(open_dialog(l.kit)->msg_text, l.g().TXT_NEW_HIGH_SCORE);
      EXPECT_EQ(l.g().level_highscore[1], 5000);
      tap_ok(l.kit);
    } else {
      EXPECT_EQ(l.g().level_highscore[1], 4600);
    }
    EXPECT_EQ(l.kit.rt().scene(), "room_select") << c.score;
    EXPECT_EQ(l.g().level_cleared[1], 2);
    EXPECT_EQ(l.kit.rt().count<obj_trophy>(), 0u);
  }
}

// The mission is left undone, so 5000 points cannot complete the level.
TEST(ResultFlow, FailedMissionLevelStoresTheScoreButPaysNothing) {
  Level l(2);
  tap_close(l.kit);  // the mission panel opens at the start
  l.g().score = 5000;
  l.ctrl().moves = 0;
  EXPECT_EQ(wait_for_end_banner(l.kit), l.g().TXT_LEVEL_COMPLETED_MOVES);
  ASSERT_TRUE(wait_for_dialog(l.kit));
  EXPECT_EQ(l.title(), l.g().TXT_TRY_AGAIN);
  EXPECT_EQ(open_dialog(l.kit)->msg_text, l.g().TXT_MISSIONS_COMPLETED_FAIL);
  EXPECT_EQ(l.g().cash, 0);
  // Taken while the result dialog is up and before its OK is tapped. If the sound never comes,
  // lose_frame stays at -1 and the lower bound below fails.
  int64_t frame_of_ok = l.kit.audio().frame();
  l.kit.step(12);
  int64_t lose_frame = -1;
  for (const auto& p : l.kit.audio().plays())
    if (p.name == "sound_lose") lose_frame = p.frame;
  EXPECT_GE(lose_frame - frame_of_ok, 8)
      << "the losing sound follows about a third of a second later";
  EXPECT_LE(lose_frame - frame_of_ok, 11);
  tap_ok(l.kit);
  EXPECT_EQ(l.kit.rt().scene(), "room_select");
  // Its last OK counts the missions as done, so a score past bronze is kept.
  EXPECT_EQ(l.g().level_highscore[2], 5000);
  EXPECT_EQ(l.g().level_cleared[2], 0) << "but no medal";
}

TEST(ResultFlow, NoPowerMarkWithOrWithoutAMedal) {
  for (int64_t score : {4600, 100}) {
    Level l(1);
    l.finish_moves_level(score);
    // The number of dialogs depends on the result, two for 4600 and one for 100, so OK is tapped
    // until none is left, with four as the limit.
    for (int i = 0; i < 4 && open_dialog(l.kit); ++i) tap_ok(l.kit);
    EXPECT_EQ(l.g().level_no_power[1], 1) << score;
  }
  Level used(1);
  // One use of a power is enough to withhold the mark, even with a medal won.
  used.ctrl().power_used = 1;
  used.finish_moves_level(4600);
  for (int i = 0; i < 4 && open_dialog(used.kit); ++i) tap_ok(used.kit);
  EXPECT_EQ(used.g().level_no_power[1], 0);
}

// The tenth level played without powers earns the first POWERLESS star the
// moment it is marked: the statistics count it before the achievements read
// the count.
TEST(ResultFlow, TheTenthLevelWithoutPowersEarnsItsStarAtOnce) {
  Level l(1);
  // Marks nine levels, so level 1 is the tenth. The star is expected while the first result dialog
  // is still open, before an OK has been tapped.
  for (int level = 2; level <= 10; ++level) l.g().level_no_power[level] = 1;
  auto powerless = [&]() -> obj_achievement* {
    for (auto* a : l.kit.all<obj_achievement>())
      if (a->identifier == "POWERLESS") return a;
    return nullptr;
  };
  ASSERT_NE(powerless(), nullptr);
  ASSERT_EQ(powerless()->ach, -1);
  l.finish_moves_level(4600);
  EXPECT_EQ(l.g().no_power, 10);
  EXPECT_EQ(powerless()->count, 10);
  EXPECT_EQ(powerless()->ach, 1) << "the star comes with the mark, not at a later recount";
}

TEST(LevelClock, LastTenSecondsTickAndOnlyOneResultAtZero) {
  Level l(3);
  auto& c = l.ctrl();
  c.playtime = 12;
  // 65 frames are two whole seconds and a little more, taking the clock from 12 to 10, where the
  // ticking starts.
  l.kit.step(30 * 2 + 5);
  EXPECT_EQ(c.playtime, 10);
  int ticks = 0;
  std::vector<double> pitches;
  for (const auto& p : l.kit.audio().plays())
    if (p.name == "sound_timer") pitches.push_back(p.pitch);
  ticks = static_cast<int>(pitches.size());
  EXPECT_GE(ticks, 1);
  l.kit.step(30);
  // The sound list is never emptied, so this second reading contains the first one's ticks as
  // well, and the difference is what one more second added.
  pitches.clear();
  for (const auto& p : l.kit.audio().plays())
    if (p.name == "sound_timer") pitches.push_back(p.pitch);
  EXPECT_GE(static_cast<int>(pitches.size()), ticks + 2) << "a tick and a tock each second";
  EXPECT_NE(std::find(pitches.begin(), pitches.end(), 0.9), pitches.end());

  // Every dialog covers the board and stops the clock, a message that only
  // informs (answer 3) as much as any other; a refused word opens none.
  for (int answer : {3, 0}) {
    l.g().text_answer = answer;
    textbox_open(l.g(), "message", textbox_ok, "text");
    // 61 frames are just over two seconds, long enough for a running clock to lose at least one.
    const int before = c.playtime;
    l.kit.step(61);
    EXPECT_EQ(c.playtime, before) << "answer " << answer;
    textbox_close(l.g());
  }

  l.kit.step(30 * 10);
  EXPECT_EQ(wait_for_end_banner(l.kit, 60), l.g().TXT_LEVEL_COMPLETED_TIME);
  EXPECT_EQ(c.game_over, 1);
  ASSERT_TRUE(wait_for_dialog(l.kit));
  // The clock stays at zero for another second here, and that must not open a second result.
  l.kit.step(30);
  EXPECT_EQ(l.kit.all<obj_textbox>().size(), 1u) << "one result dialog";
  EXPECT_EQ(l.kit.all<obj_level_end_banner>().size(), 0u);
  EXPECT_TRUE(l.played("sound_bell"));
}

// Six moves left bring 9000 points, 1500 for each move, on top of 16000. The missions are finished
// by hand, both in number and in their complete flag. The countdown runs before the banner, which
// is why the wait is as long as 200 frames.
TEST(BonusCountdown, MovesLeftTurnIntoPoints) {
  Level l(5);
  tap_close(l.kit);
  for (obj_mission* m : missions_of(l.g(), l.ctrl())) {
    m->current_number = m->target_number;
    m->complete = 1;
  }
  l.ctrl().moves = 6;
  l.g().score = 16000;
  EXPECT_EQ(wait_for_end_banner(l.kit, 200), l.g().TXT_MISSIONS_COMPLETED);
  EXPECT_EQ(l.g().score, 16000 + 9000);
  EXPECT_EQ(l.kit.find<draw_objective>()->bonus_value, 9000);
  EXPECT_EQ(l.ctrl().moves, 0);
  ASSERT_TRUE(wait_for_dialog(l.kit));
  EXPECT_EQ(l.kit.all<obj_textbox>().size(), 1u);
}

// Level 33 has both a clock and a mission. Finishing the mission turns the 40 seconds left into
// 40000 points, 1000 for each, and runs the clock down to zero.
TEST(BonusCountdown, HybridTimeLevelTurnsSecondsIntoPoints) {
  Level l(33);
  tap_close(l.kit);
  l.ctrl().playtime = 40;
  auto* m = missions_of(l.g(), l.ctrl())[0];
  m->current_number = m->target_number;
  m->complete = 1;
  EXPECT_EQ(wait_for_end_banner(l.kit, 400), l.g().TXT_MISSIONS_COMPLETED);
  EXPECT_EQ(l.kit.find<draw_objective>()->bonus_value, 40000);
  EXPECT_EQ(l.ctrl().playtime, 0);
}

// The moves run out in the same frame as the mission is met. The mission wins: the banner is the
// one for completed missions, with a bonus of 0, and not the one for moves used up.
TEST(BonusCountdown, LastMissionWithTheLastMoveShowsZeroThenTheResult) {
  Level l(2);
  tap_close(l.kit);
  auto* m = missions_of(l.g(), l.ctrl())[0];
  m->current_number = m->target_number;
  m->complete = 1;
  l.ctrl().moves = 0;
  l.kit.step();
  auto* panel = l.kit.find<draw_objective>();
  EXPECT_EQ(panel->complete, 1);
  EXPECT_EQ(open_dialog(l.kit), nullptr);
  EXPECT_EQ(wait_for_end_banner(l.kit, 20), l.g().TXT_MISSIONS_COMPLETED);
  EXPECT_EQ(panel->bonus_value, 0);
}

TEST(Modes, BonusLevelQuitShowsTheLettersUsed) {
  Level l(-1);
  l.g().tickets = 1;
  l.g().score = 2300;
  auto* quit = l.kit.find<obj_button_quit>();
  l.kit.tap(quit->x, quit->y);
  EXPECT_EQ(l.title(), l.g().TXT_QUESTION_QUIT);
  tap_yes(l.kit);
  EXPECT_EQ(l.title(), l.g().TXT_BONUS_LEVEL_RESULTS);
  // 2300 points count as 23 letters, 100 points to a letter.
  EXPECT_NE(open_dialog(l.kit)->msg_text.find("23"), std::string::npos);
  tap_ok(l.kit);
  EXPECT_EQ(l.g().textbox, 1) << "the reward panel is shown";
  // The scene changes only after the reward panel is closed too.
  tap_close(l.kit);
  l.kit.step();
  EXPECT_EQ(l.kit.rt().scene(), "room_mode");
}

// The score of 500 stays under the high score of 9999, so both times used, 200 and 100 seconds,
// must lead straight to mode select.
TEST(Modes, FreeModeQuitGoesToModeSelectEitherWay) {
  for (int seconds : {200, 100}) {
    Level l(-2);
    l.g().highscore_freemode = 9999;
    l.g().score = 500;
    l.ctrl().time_used = seconds;
    std::vector<std::string> calls;
    l.g().call_trace = &calls;
    auto* quit = l.kit.find<obj_button_quit>();
    l.kit.tap(quit->x, quit->y);
    EXPECT_EQ(l.title(), l.g().TXT_QUESTION_QUIT_FREE_MODE);
    tap_yes(l.kit);
    EXPECT_EQ(l.kit.rt().scene(), "room_mode") << seconds;
    // The game holds a pointer to calls, which is destroyed before the Level at the end of each
    // pass, so it is cleared first.
    l.g().call_trace = nullptr;
  }
}

TEST(Modes, DeleteHighScoreButton) {
  Level l(-2);
  l.g().highscore_freemode = 5000;
  l.kit.step();
  auto* b = l.kit.find<obj_button_delete_highscore>();
  EXPECT_TRUE(b->visible);
  EXPECT_EQ(b->active, 1);
  l.kit.tap(b->x, b->y);
  EXPECT_EQ(l.title(), l.g().TXT_DELETE_SCORE);
  tap_yes(l.kit);
  EXPECT_EQ(l.g().highscore_freemode, 0);
  // A score in the running game does not bring the button back; with the stored high score at 0
  // there is nothing to delete.
  l.g().score = 100;
  l.kit.step();
  EXPECT_EQ(b->active, 0);
  // A numbered level has the button as well, but hidden.
  Level numbered(1);
  EXPECT_FALSE(numbered.kit.find<obj_button_delete_highscore>()->visible);
}

}  // namespace

namespace {

// 3100 is past bronze at 3000 and short of silver at 4500, so one medal mark lights. The shown
// score climbs over several frames and ticks at 500, 1000 and so on up to 3000, six times in all.
TEST(ScoreBar, MedalMarksBurstOnceAndTheScoreCatchesUp) {
  Level l(1);
  l.g().score = 3100;
  size_t effects_before = 0;
  bool burst = false;
  for (int i = 0; i < 40; ++i) {
    l.kit.step();
    // Effects can end within these 40 frames, so a rise is looked for frame by frame rather than
    // in the count at the end.
    if (l.kit.rt().effects().count() > effects_before) burst = true;
    effects_before = l.kit.rt().effects().count();
  }
  auto* bar = l.kit.find<draw_score>();
  EXPECT_EQ(bar->display_score, 3100);
  EXPECT_EQ(bar->medal_bronze, 1);
  EXPECT_EQ(bar->medal_silver, 0);
  EXPECT_TRUE(burst) << "a ring and a spark at the bronze mark";
  EXPECT_TRUE(l.played("sound_medal_bronze"));
  int ticks = 0;
  for (const auto& p : l.kit.audio().plays())
    if (p.name == "sound_progress_bar") ++ticks;
  EXPECT_EQ(ticks, 6) << "one tick per 500 points shown";
}

TEST(LevelDialog, InLevelSelectItSwitchesToTheHighScoreEveryTwoSeconds) {
  Kit kit(KitOptions{.first_scene = "room_select"});
  kit.step(2);
  kit.game().level_highscore[1] = 4321;
  kit.game().level_select = 1;
  kit.game().level_type = 0;
  open_level_dialog(kit.game());
  auto* box = open_dialog(kit);
  EXPECT_EQ(box->current_highscore, 4321);
  EXPECT_EQ(box->view_mode, 0);
  // Two seconds at 30 frames each.
  kit.step(60);
  EXPECT_EQ(box->view_mode, 1);
  kit.step(60);
  EXPECT_EQ(box->view_mode, 0);
}

// Back on level select after level 6, the first ticket's three pages keep
// to their texts: none of them turns into level 6's high score.
TEST(LevelDialog, TicketPagesNeverShowTheHighScoreOfTheLevelJustPlayed) {
  // Starts in the menu so that the ticket's tutorial, the points and level 6 as the last one
  // played are all set before level select opens. 15 points are just enough for the first ticket.
  Kit kit(KitOptions{.first_scene = "room_menu", .tutorials_seen = true});
  kit.step(2);
  Game& g = kit.game();
  g.tutorial[tutorial_first_ticket] = 0;
  g.level_select = 6;
  g.current_level = 6;
  g.level_highscore[6] = 17000;
  g.trophy_points = 15;
  kit.rt().goto_scene("room_select");
  kit.step(2);
  const std::string high_score = g.TXT_HIGH_SCORE + " 17000";
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    ASSERT_NE(open_dialog(kit), nullptr);
    EXPECT_EQ(open_dialog(kit)->msg_question, g.TXT_FIRST_TICKET);
    // 130 frames cover two of the level dialog's 60-frame switches, so a page that took part in
    // them would show the high score within the loop.
    for (int frame = 0; frame < 130; ++frame) {
      kit.step();
      const auto texts = kit.canvas().texts();
      ASSERT_EQ(std::ranges::find(texts, high_score), texts.end()) << "frame " << frame;
    }
    tap_ok(kit);
  }
  EXPECT_EQ(open_dialog(kit), nullptr);
}

}  // namespace
