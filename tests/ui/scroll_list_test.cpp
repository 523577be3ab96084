// The scrolling-list mechanism: arrows, hold-to-repeat, bounce and swipe on
// the real main-menu carousel, and the per-list options on a small test list.

#include "ui/scroll_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menus/ctrl_menu.h"
#include "core/tappable.h"
#include "kit/kit.h"
#include "menus/main_menu_buttons.h"
#include "menus/main_menu_scroll.h"
#include "ui/scroll.h"

namespace {

// Records a list's shown offset after input and before the owner eases it,
// so a bounce's overshoot can be seen as it was set.
class scroll_probe : public GameObject {
  // The probe runs in the begin step and the owner eases in its later step. A bounce is thus seen
  // at its full 10 px, where reading the offset after the frame would already show it partly
  // eased.
  GF_KIND(scroll_probe, GameObject)
  const ScrollList* list = nullptr;
  // NaN equals nothing, so a comparison fails if the probe has never run.
  double shown = NAN;
  void on_begin_step() override {
    // The offsets test false when there is no pair to read, and shown then keeps its last value.
    if (ScrollOffsets o = list->offsets(game())) shown = *o.current_scroll;
  }
};

struct Point {
  double x, y;
};
// Where the main menu puts its arrows and where its swipe area lies.
constexpr Point page_up{990, 700};
// The same spots serve the small test list further down, so moving one affects both screens.
constexpr Point row_up{990, 840};
constexpr Point row_down{990, 1200};
constexpr Point page_down{990, 1340};
constexpr Point on_list{540, 1000};
constexpr Point off_everything{540, 1800};

const std::string scroll_sound = "sound_button_scroll";
const std::string stop_sound = "sound_button_scroll_stop_b";

// Plays are gathered since the last clear, which rest_at does, so comparing the whole list also
// catches an unwanted extra sound.
std::vector<std::string> sounds(Kit& kit) {
  std::vector<std::string> out;
  for (const PlayRecord& p : kit.audio().plays()) out.push_back(p.name);
  return out;
}

// Frames (counted from 1 at the press) in which a sound played.
std::vector<int> frames_of(Kit& kit, const std::string& name, int64_t press_frame) {
  // A sound in the press frame itself has a difference of 0 and is counted as 1.
  std::vector<int> out;
  for (const PlayRecord& p : kit.audio().plays())
    if (p.name == name) out.push_back(static_cast<int>(p.frame - press_frame) + 1);
  return out;
}

// Holds the pointer for a single frame, far short of the first repeat in frame 21.
void press_and_release(Kit& kit, Point p) {
  kit.down(p.x, p.y);
  kit.step();
  kit.up(p.x, p.y);
  kit.step();
}

// The real main menu, its carousel at rest at `at`.
struct MainMenu {
  Kit kit;
  ctrl_menu* menu = nullptr;
  scroll_probe* probe = nullptr;
  MainMenu() {
    kit.step();
    menu = kit.find<ctrl_menu>();
    probe = kit.rt().create<scroll_probe>(0, 0);
    probe->list = &main_menu_list;
  }
  void rest_at(double at) {
    // With both offsets equal there is nothing to ease, so any later movement comes from the input
    // under test.
    menu->current_scroll = menu->target_scroll = at;
    kit.audio().clear();
  }
  void leave() {
    // Registered just once, since a test may leave the menu more than once.
    if (!kit.rt().has_scene("room_elsewhere"))
      kit.rt().register_scene("room_elsewhere", [](Runtime&) {});
    kit.rt().goto_scene("room_elsewhere");
    kit.step();
  }
  void come_back() {
    kit.rt().goto_scene("room_menu");
    kit.step();
  }
};

TEST(MainMenuScroll, TheListIsTheSevenButtonsThreeToAWindow) {
  MainMenu m;
  // Seven rows of 240 make 1680, less the window of 720.
  EXPECT_EQ(scroll_bound(m.kit.game(), main_menu_list), 960);
  for (const char* kind :
       {"obj_main_menu_scroll_up", "obj_main_menu_scroll_down", "obj_main_menu_scroll_up_10",
        "obj_main_menu_scroll_down_10", "obj_swipe_main_menu"}) {
    int n = 0;
    for (Instance* i : m.kit.rt().live_instances()) n += std::string(i->kind_name()) == kind;
    EXPECT_EQ(n, 1) << kind;
  }
  // The arrows stand clear of every carousel button wherever the list is.
  for (double at = -10; at <= 970; at += 20) {
    m.rest_at(at);
    // The buttons take their places from the offset during the step, so the collision check has to
    // come after it.
    m.kit.step();
    for (auto* arrow : m.kit.all<parent_scroll_arrow>())
      EXPECT_FALSE(m.kit.rt().collides(*arrow, 0, 0, parent_button_main_menu::kind_info))
          << arrow->kind_name() << " at scroll " << at;
  }
}

TEST(MainMenuScroll, OneRowAtAnEndBouncesAndEasesBack) {
  struct Case {
    Point arrow;
    double at;
    double overshoot, after_one_frame;
  };
  MainMenu m;
  // A bounce sets the shown offset 10 px past the end and leaves the target alone. Easing then
  // takes it back 5 px a frame: 970, 965, 960.
  for (const Case& c : {Case{row_down, 960, 970, 965}, Case{row_up, 0, -10, -5}}) {
    m.rest_at(c.at);
    m.kit.down(c.arrow.x, c.arrow.y);
    m.kit.step();
    EXPECT_EQ(m.probe->shown, c.overshoot) << "at " << c.at;
    EXPECT_EQ(m.menu->current_scroll, c.after_one_frame) << "at " << c.at;
    EXPECT_EQ(m.menu->target_scroll, c.at);
    EXPECT_EQ(sounds(m.kit), std::vector<std::string>{stop_sound});
    m.kit.up(c.arrow.x, c.arrow.y);
    m.kit.step();
    EXPECT_EQ(m.menu->current_scroll, c.at) << "eased back within two frames";
  }
}

TEST(MainMenuScroll, OneRowMovesTheTargetByAStep) {
  struct Case {
    Point arrow;
    double at, want;
  };
  MainMenu m;
  // The steps into 960 and 0 land exactly on the ends. They count as ordinary moves and play the
  // scroll sound, not the stop sound.
  for (const Case& c : {Case{row_down, 0, 240}, Case{row_down, 720, 960}, Case{row_up, 960, 720},
                        Case{row_up, 240, 0}}) {
    m.rest_at(c.at);
    press_and_release(m.kit, c.arrow);
    EXPECT_EQ(m.menu->target_scroll, c.want) << "from " << c.at;
    EXPECT_EQ(sounds(m.kit), std::vector<std::string>{scroll_sound});
  }
}

TEST(MainMenuScroll, PageMovesAWindowStopsAtTheEndThenBounces) {
  struct Case {
    Point arrow;
    double at, want_target, want_shown;
    std::string sound;
  };
  MainMenu m;
  // A page is three rows, 720 px, cut off at the bound: from 480 it would reach 1200 and gets 960.
  // A press that moves the target leaves the shown offset where it was in that frame; only a press
  // at the end bounces, to 970 or -10.
  for (const Case& c : {
           Case{page_down, 0, 720, 0, scroll_sound},
           Case{page_down, 240, 960, 240, scroll_sound},
           Case{page_down, 480, 960, 480, scroll_sound},  // two rows before the end
           Case{page_down, 960, 960, 970, stop_sound},
           Case{page_up, 960, 240, 960, scroll_sound},
           Case{page_up, 720, 0, 720, scroll_sound},
           Case{page_up, 240, 0, 240, scroll_sound},
           Case{page_up, 0, 0, -10, stop_sound},
       }) {
    m.rest_at(c.at);
    m.kit.down(c.arrow.x, c.arrow.y);
    m.kit.step();
    EXPECT_EQ(m.probe->shown, c.want_shown) << "from " << c.at;
    EXPECT_EQ(m.menu->target_scroll, c.want_target) << "from " << c.at;
    EXPECT_EQ(sounds(m.kit), std::vector<std::string>{c.sound}) << "from " << c.at;
    m.kit.up(c.arrow.x, c.arrow.y);
    m.kit.step();
  }
  // Two rows before the end: to the end, and a further press bounces.
  m.rest_at(480);
  m.kit.down(page_down.x, page_down.y);
  m.kit.step();
  EXPECT_EQ(m.probe->shown, 480);
  m.kit.up(page_down.x, page_down.y);
  // Enough frames for the 480 px to ease in fully, so the next press starts from rest at the end.
  m.kit.step(20);
  EXPECT_EQ(m.menu->current_scroll, 960);
  m.kit.audio().clear();
  m.kit.down(page_down.x, page_down.y);
  m.kit.step();
  EXPECT_EQ(m.probe->shown, 970);
  EXPECT_EQ(m.menu->target_scroll, 960);
  EXPECT_EQ(sounds(m.kit), std::vector<std::string>{stop_sound});
  m.kit.up(page_down.x, page_down.y);
  m.kit.step();
}

TEST(MainMenuScroll, HeldArrowsRepeat) {
  // Frames are counted from 1, the press frame, which makes the first move.
  struct Case {
    Point arrow;
    double at;
    std::vector<int> scroll_frames, stop_frames;
    double end;
  };
  MainMenu m;
  // A row arrow repeats in frame 21 and then every 6 frames: four moves of 240 reach the end in
  // frame 33, and 39 and 45 bounce. A page arrow moves in frame 1, then in frame 31 jumps to the
  // end with the stop sound, although the target still had 240 to go.
  for (const Case& c : {
           Case{row_down, 0, {1, 21, 27, 33}, {39, 45}, 960},
           Case{row_up, 960, {1, 21, 27, 33}, {39, 45}, 0},
           Case{page_down, 0, {1}, {31, 37, 43}, 960},
           Case{page_up, 960, {1}, {31, 37, 43}, 0},
       }) {
    m.rest_at(c.at);
    // Read before the press is stepped, so that frames_of counts the press frame as 1.
    int64_t press_frame = m.kit.audio().frame();
    m.kit.down(c.arrow.x, c.arrow.y);
    m.kit.step(45);
    EXPECT_EQ(frames_of(m.kit, scroll_sound, press_frame), c.scroll_frames) << "from " << c.at;
    EXPECT_EQ(frames_of(m.kit, stop_sound, press_frame), c.stop_frames) << "from " << c.at;
    EXPECT_EQ(m.menu->target_scroll, c.end);
    m.kit.up(c.arrow.x, c.arrow.y);
    m.kit.step();
    for (auto* arrow : m.kit.all<parent_scroll_arrow>()) EXPECT_EQ(arrow->hold_time, 0);
  }

  // The page jump shows the list 10 px past the end in its frame.
  m.rest_at(0);
  m.kit.down(page_down.x, page_down.y);
  // Frame 30 is the last before the page jump, so the target still holds the first press's 720.
  m.kit.step(30);
  EXPECT_EQ(m.menu->target_scroll, 720);
  m.kit.step();
  EXPECT_EQ(m.probe->shown, 970);
  EXPECT_EQ(m.menu->target_scroll, 960);
  m.kit.up(page_down.x, page_down.y);
  m.kit.step();
}

TEST(MainMenuScroll, LeavingOrReleasingTheArrowRestartsTheCount) {
  MainMenu m;
  m.rest_at(0);
  m.kit.down(row_down.x, row_down.y);
  m.kit.step(15);
  m.kit.move(off_everything.x, off_everything.y);
  m.kit.step();
  m.kit.move(row_down.x, row_down.y);
  // Had the earlier 15 frames still counted, a repeat would have come within these 20. Coming back
  // onto the arrow does not move the list by itself either; the repeat is due in the 21st frame
  // after the return.
  m.kit.step(20);
  EXPECT_EQ(m.menu->target_scroll, 240) << "only the press has moved it";
  m.kit.step();
  EXPECT_EQ(m.menu->target_scroll, 480);
  m.kit.up(row_down.x, row_down.y);
  m.kit.step();

  // A mouse button let go over the arrow leaves the pointer inside it.
  m.rest_at(0);
  m.kit.down(row_down.x, row_down.y);
  m.kit.step(15);
  // Pushed as a raw event in place of kit.up, so that the pointer stays where it is. The release
  // itself must clear the hold count, as no leaving of the arrow will do it.
  m.kit.rt().input().push(RawInput{RawInputKind::pointer_up, row_down.x, row_down.y, false});
  m.kit.step();
  m.kit.down(row_down.x, row_down.y);
  m.kit.step(20);
  EXPECT_EQ(m.menu->target_scroll, 480) << "two presses, no repeat yet";
  m.kit.step();
  EXPECT_EQ(m.menu->target_scroll, 720);
  m.kit.up(row_down.x, row_down.y);
  m.kit.step();
}

TEST(MainMenuScroll, ArrowsRefuseWhileGuarded) {
  MainMenu m;
  // The flags are plain int members of Globals, so a pointer to member lets one loop set and clear
  // each in turn.
  for (int Globals::*flag :
       {&Globals::textbox, &Globals::loading, &Globals::swiping, &Globals::shop}) {
    // The ends are included because an unguarded press there would bounce and sound without
    // changing the target, and the middle because it could move either way.
    for (double at : {0.0, 480.0, 960.0}) {
      for (Point arrow : {row_up, row_down, page_up, page_down}) {
        m.rest_at(at);
        m.kit.game().*flag = 1;
        m.kit.down(arrow.x, arrow.y);
        m.kit.step(25);  // past the first repeat
        m.kit.up(arrow.x, arrow.y);
        // Cleared before the frame that handles the release, which shows that letting go does not
        // set off a late move.
        m.kit.game().*flag = 0;
        m.kit.step();
        EXPECT_EQ(m.menu->target_scroll, at);
        EXPECT_EQ(m.menu->current_scroll, at);
        EXPECT_TRUE(sounds(m.kit).empty());
      }
    }
  }
}

TEST(MainMenuScroll, ArrowsDimWhenTheyCannotMove) {
  struct Case {
    double at;
    double up_alpha, down_alpha;
  };
  MainMenu m;
  for (const Case& c : {Case{0, 0.25, 1}, Case{480, 1, 1}, Case{960, 1, 0.25}}) {
    m.rest_at(c.at);
    m.kit.step();
    int seen = 0;
    for (const DrawCall& d : m.kit.canvas().calls_of(DrawCall::Kind::sprite)) {
      // rfind with position 0 matches only at the start of the name, so this is a prefix test.
      if (d.name.rfind("spr_scroll_", 0) != 0) continue;
      ++seen;
      bool up = d.name.find("_up_") != std::string::npos;
      EXPECT_EQ(d.sprite.alpha, up ? c.up_alpha : c.down_alpha) << d.name << " at " << c.at;
      EXPECT_EQ(d.x, 990);
    }
    EXPECT_EQ(seen, 4);
  }
  auto names = [&] {
    std::vector<std::string> out;
    for (const DrawCall& d : m.kit.canvas().calls_of(DrawCall::Kind::sprite))
      if (d.name.rfind("spr_scroll_", 0) == 0) out.push_back(d.name);
    return out;
  }();
  // Sorted because the order in which the arrows are drawn is not being checked.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"spr_scroll_down_120x120", "spr_scroll_down_90x90",
                                             "spr_scroll_up_120x120", "spr_scroll_up_90x90"}));
}

// Lifts the finger 60 px aside: too far for a tap gesture, so the carousel
// button beneath stays out of a test about the list's own motion.
void lift_aside(Kit& kit, double x, double y) {
  // Only x changes, so the release adds no vertical movement that could alter a fling.
  kit.up(x + 60, y);
  kit.step();
}

// Down on the list for one frame, then the clock on to `ms` after the press
// for one more held frame, then up (aside, or where it went down).
void press_list_for(Kit& kit, Point p, int64_t ms, bool aside, bool* dragged = nullptr) {
  kit.down(p.x, p.y);
  int64_t pressed_at = kit.clock().millis();
  kit.step();
  // The step has moved the clock on by itself, so only the rest is added and the next step sees
  // exactly ms since the press. ms must therefore be no shorter than one frame.
  kit.clock().advance_millis(pressed_at + ms - kit.clock().millis());
  kit.step();
  // Read while the finger is still down, because the release puts swiping back to 0.
  if (dragged) *dragged = kit.game().swiping == 1;
  if (aside) {
    lift_aside(kit, p.x, p.y);
  } else {
    kit.up(p.x, p.y);
    kit.step();
  }
}

TEST(MainMenuSwipe, APressLongerThan100MsSnapsToTheShownRow) {
  struct Case {
    int64_t ms;
    bool drags;
    double want_target;
  };
  MainMenu m;
  // The limit is strict: 100 ms does not drag and 101 ms does. Without a drag the target stays at
  // 960. With one, the list stops easing at 280 and the release takes the nearest row, with no
  // fling since the finger did not move.
  for (const Case& c :
       {Case{80, false, 960}, Case{100, false, 960}, Case{101, true, 240}, Case{150, true, 240}}) {
    // On its way from 200 to 960: the press frame eases it to 280, nearest
    // row 240.
    m.menu->target_scroll = 960;
    m.menu->current_scroll = 200;
    bool dragged = false;
    press_list_for(m.kit, on_list, c.ms, true, &dragged);
    EXPECT_EQ(dragged, c.drags) << c.ms << " ms";
    EXPECT_EQ(m.menu->target_scroll, c.want_target) << c.ms << " ms";
    EXPECT_EQ(m.kit.game().swiping, 0);
    m.kit.step(30);
  }
}

TEST(MainMenuSwipe, AQuickPressStaysATapForTheButtonBeneath) {
  MainMenu m;
  // The play button rests at y 780 when the list is at 0, so this press lands on it.
  press_list_for(m.kit, Point{540, 780}, 80, false);
  EXPECT_EQ(m.kit.game().swiping, 0);
  EXPECT_EQ(m.kit.rt().scene(), "room_mode") << "the play button took the tap";
}

TEST(MainMenuSwipe, AtThirtyFramesASecondTheFifthHeldFrameDrags) {
  struct Case {
    int frames_down;
    bool drags;
  };
  MainMenu m;
  // Frames of 1/30 s: the fourth held frame is exactly 100 ms after the press.
  for (const Case& c : {Case{4, false}, Case{5, true}}) {
    m.rest_at(240);
    m.kit.down(on_list.x, on_list.y);
    m.kit.step(c.frames_down);
    EXPECT_EQ(m.kit.game().swiping == 1, c.drags) << c.frames_down << " frames";
    lift_aside(m.kit, on_list.x, on_list.y);
  }
}

TEST(MainMenuSwipe, ReleaseFlingsBySixTimesTheLastFrameAndClamps) {
  struct Case {
    double at, dy;
    double want_shown, want_target;
  };
  MainMenu m;
  // Moving the finger up scrolls the list down, so dy counts with its sign reversed. The release
  // adds six times the last frame's movement to the shown offset, takes the nearest multiple of
  // 240 and keeps it within 0 to 960.
  for (const Case& c : {
           Case{240, -30, 270, 480},   // upward flick: 270 + 180 = 450, nearest 480
           Case{170, -30, 200, 480},   // 200 + 180 = 380, nearest 480
           Case{480, -100, 580, 960},  // 580 + 600 lies past the end
           Case{960, -30, 970, 960},   // the drag stops 10 px past the end
           Case{240, 30, 210, 0},      // 210 - 180 = 30
           Case{0, 30, -10, 0},
           Case{480, 0, 480, 480},
       }) {
    m.rest_at(c.at);
    m.kit.down(on_list.x, on_list.y);
    // Five still frames start the drag first, so the single move that follows is the whole of the
    // last frame's movement.
    m.kit.step(5);
    ASSERT_EQ(m.kit.game().swiping, 1);
    m.kit.move(on_list.x, on_list.y + c.dy);
    m.kit.step();
    EXPECT_EQ(m.menu->current_scroll, c.want_shown) << "from " << c.at << " by " << c.dy;
    // Lifted at the height just reached, so the movement of the frame before still drives the
    // fling.
    lift_aside(m.kit, on_list.x, on_list.y + c.dy);
    EXPECT_EQ(m.menu->target_scroll, c.want_target) << "from " << c.at << " by " << c.dy;
    EXPECT_EQ(m.kit.game().swiping, 0);
    m.kit.step(30);
    EXPECT_EQ(m.menu->current_scroll, c.want_target);
  }
}

TEST(MainMenuSwipe, TheListFollowsTheFingerAndDoesNotEaseMeanwhile) {
  MainMenu m;
  m.menu->target_scroll = 480;
  m.menu->current_scroll = 0;
  m.kit.down(on_list.x, on_list.y);
  m.kit.step(4);  // easing until the drag starts: 80, 160, 240, 320
  EXPECT_EQ(m.menu->current_scroll, 320);
  EXPECT_FALSE(list_input_blocked(m.kit.game()));
  // The target is still 480, so an unpaused ease would have carried the list on from 320.
  m.kit.step(10);
  EXPECT_EQ(m.menu->current_scroll, 320) << "a still finger holds the list";
  EXPECT_TRUE(list_input_blocked(m.kit.game()));
  double y = on_list.y;
  // The list moves against the finger: 320 + 50 + 50 - 20 = 400.
  for (double dy : {-50.0, -50.0, 20.0}) {
    y += dy;
    m.kit.move(on_list.x, y);
    m.kit.step();
  }
  EXPECT_EQ(m.menu->current_scroll, 400);
  auto* swipe = m.kit.find<obj_swipe_main_menu>();
  // Holds only the last frame's movement, positive downwards. The two upward moves before it have
  // no part in the fling.
  EXPECT_EQ(swipe->y_diff, 20);
  EXPECT_EQ(swipe->y_prev, y);
  EXPECT_EQ(m.kit.find<obj_button_play>()->y, 780 - 400);
  m.kit.up(on_list.x, y);
  m.kit.step();
  EXPECT_EQ(m.menu->target_scroll, 240);  // 400 - 120 lies nearest 240
  EXPECT_FALSE(list_input_blocked(m.kit.game()));
  EXPECT_EQ(swipe->pressed, 0);
}

TEST(MainMenuSwipe, OnlyADialogOrThePurchaseDialogStopsIt) {
  struct Case {
    int Globals::*flag;
    bool drags;
  };
  MainMenu m;
  // The loading flag stops the arrows but not a swipe, so the two kinds of input must keep
  // separate guards.
  for (const Case& c : {Case{&Globals::textbox, false}, Case{&Globals::shop, false},
                        Case{&Globals::loading, true}}) {
    m.rest_at(240);
    m.kit.game().*c.flag = 1;
    m.kit.down(on_list.x, on_list.y);
    m.kit.step(5);
    EXPECT_EQ(m.kit.game().swiping == 1, c.drags);
    m.kit.move(on_list.x, on_list.y - 100);
    m.kit.step();
    m.kit.up(on_list.x, on_list.y - 100);
    m.kit.step();
    m.kit.game().*c.flag = 0;
    m.kit.step(30);
    // A drag shows 340, and the fling of 600 brings it to 940, nearest 960.
    EXPECT_EQ(m.menu->target_scroll, c.drags ? 960 : 240);
    EXPECT_EQ(m.kit.game().swiping, 0);
  }
}

TEST(MainMenuScroll, SceneStartForgetsHeldArrowsAndHalfSwipes) {
  MainMenu m;
  // Released elsewhere: the menu's instances never see the release.
  m.kit.down(row_down.x, row_down.y);
  m.kit.step(10);
  m.leave();
  m.kit.up(row_down.x, row_down.y);
  m.kit.step();
  m.come_back();
  // The count would otherwise still stand at the 10 frames held before leaving, and the next hold
  // would repeat early.
  for (auto* arrow : m.kit.all<parent_scroll_arrow>()) EXPECT_EQ(arrow->hold_time, 0);

  m.kit.down(on_list.x, on_list.y);
  m.kit.step(6);
  ASSERT_EQ(m.kit.game().swiping, 1);
  m.leave();
  m.kit.up(on_list.x, on_list.y);
  m.kit.step();
  m.come_back();
  // swiping belongs to the game and not to the scene, so it outlives the change unless scene start
  // clears it. Left at 1, it would make the arrows refuse.
  EXPECT_EQ(m.kit.game().swiping, 0);
  auto* swipe = m.kit.find<obj_swipe_main_menu>();
  EXPECT_EQ(swipe->pressed, 0);
  EXPECT_EQ(swipe->time_press, 0);
  EXPECT_EQ(swipe->y_prev, 0);
  EXPECT_EQ(swipe->y_diff, 0);

  // A later press on an arrow is a plain arrow press, not the old swipe.
  m.kit.audio().clear();
  m.kit.down(row_down.x, row_down.y);
  // One frame short of the first repeat, so just the press itself moves the list.
  m.kit.step(20);
  EXPECT_EQ(m.kit.game().swiping, 0);
  EXPECT_EQ(m.menu->target_scroll, 240);
  m.kit.up(row_down.x, row_down.y);
  m.kit.step();
}

// --- A small list that only configuration sets apart ----------------------

ScrollList test_list;

class test_list_owner : public GameObject {
  // This pair is used unless a test gives the list global_offsets. The step asks the list for its
  // pair each time, so one owner serves both settings.
  GF_KIND(test_list_owner, GameObject)
  double current_scroll = 0;
  double target_scroll = 0;
  // Eases whichever pair the list is set to keep, as each real owner does.
  void on_step() override {
    ScrollOffsets o = test_list.offsets(game());
    // Easing pauses during a swipe. Otherwise it would pull the list away from the finger towards
    // the old target.
    if (o && game().swiping == 0)
      *o.current_scroll = ease_scroll(*o.current_scroll, *o.target_scroll);
  }
};

// Rows 200 px apart from y = 760, counting the taps that reach them.
class test_list_row : public parent_tappable {
  GF_KIND(test_list_row, parent_tappable)
  int pos = 0;
  int taps = 0;
  // The row is 160 px tall on a spacing of 200, which leaves 40 px between rows where a press hits
  // none.
  void on_create() override { mask = {-360, -80, 360, 80}; }
  void on_step() override {
    double shown = 0;
    if (ScrollOffsets o = test_list.offsets(game())) shown = *o.current_scroll;
    y = 760 + 200 * pos - shown;
  }
  void on_user_event(int event) override {
    // The check drops a tap that arrives while the list's input is blocked, so the release that
    // ends a drag is not counted.
    if (event == tap_event && !list_input_blocked(game())) ++taps;
  }
};

// These classes are tied to test_list by name when compiled. A test changes their behaviour by
// assigning a new configuration to that one object, not by making another list.
GF_SCROLL_ARROW(test_scroll_up, test_list, ScrollArrow::row_up)
GF_SCROLL_ARROW(test_scroll_down, test_list, ScrollArrow::row_down)
GF_SCROLL_ARROW(test_scroll_up_10, test_list, ScrollArrow::page_up)
GF_SCROLL_ARROW(test_scroll_down_10, test_list, ScrollArrow::page_down)
GF_SWIPE_AREA(test_swipe, test_list)

// The test list's screen: `rows` rows, the arrows at the main menu's spots
// and a swipe area over y 660 ... 1260.
struct TestList {
  Kit kit;
  scroll_probe* probe = nullptr;
  ScrollOffsets offsets;

  // Overwrites the shared test_list, so keep just one TestList in use at a time. Offsets and rows
  // left empty in the configuration fall back to this file's owner and row classes.
  TestList(int rows, ScrollList config) {
    test_list = config;
    if (!test_list.offsets) test_list.offsets = owner_offsets<test_list_owner>;
    if (!test_list.rows) test_list.rows = count_rows<test_list_row>;
    kit.step();
    // rows is captured by value because the runtime keeps this function after the constructor has
    // returned.
    kit.rt().register_scene("room_test_list", [rows](Runtime& rt) {
      rt.create<test_list_owner>(0, 0);
      for (int i = 0; i < rows; ++i) rt.create<test_list_row>(540, 760 + 200 * i)->pos = i;
      rt.create<test_scroll_up_10>(page_up.x, page_up.y);
      rt.create<test_scroll_up>(row_up.x, row_up.y);
      rt.create<test_scroll_down>(row_down.x, row_down.y);
      rt.create<test_scroll_down_10>(page_down.x, page_down.y);
      rt.create<test_swipe>(540, 960)->mask = {-360, -300, 360, 300};
    });
    kit.rt().goto_scene("room_test_list");
    // The scene's instances exist only after this step, so the offsets can be looked up no
    // earlier.
    kit.step();
    probe = kit.rt().create<scroll_probe>(0, 0);
    probe->list = &test_list;
    // Kept as pointers into the owner, so they hold only while the owner lives. A test that
    // changes the scene would have to fetch them again.
    offsets = test_list.offsets(kit.game());
  }
  double& current() { return *offsets.current_scroll; }
  double& target() { return *offsets.target_scroll; }
  void rest_at(double at) {
    current() = target() = at;
    kit.audio().clear();
  }
};

// The window holds three rows of 200 px, so the bound is 200 × (rows - 3) for longer lists.
const ScrollList plain{.step = 200, .window = 600};

TEST(ScrollListConfig, TheBoundFollowsTheLiveRowCount) {
  TestList t(5, plain);
  // Five rows make 1000 px, less the window of 600.
  EXPECT_EQ(scroll_bound(t.kit.game(), test_list), 400);
  press_and_release(t.kit, page_down);
  EXPECT_EQ(t.target(), 400);
  t.kit.rt().destroy(t.kit.all<test_list_row>().back());
  t.kit.step();
  EXPECT_EQ(scroll_bound(t.kit.game(), test_list), 200);
  t.kit.audio().clear();
  t.kit.down(row_down.x, row_down.y);
  t.kit.step();
  // The bounce starts from the bound, now 200, and not from the 400 the list was showing, so it
  // appears at 210.
  EXPECT_EQ(t.probe->shown, 210);
  EXPECT_EQ(t.target(), 400) << "a target past the bound is left alone";
  EXPECT_EQ(sounds(t.kit), std::vector<std::string>{stop_sound});
  t.kit.up(row_down.x, row_down.y);
  t.kit.step(10);
  EXPECT_EQ(t.current(), 400) << "and the list eases back to it";
  press_and_release(t.kit, row_up);
  EXPECT_EQ(t.target(), 200) << "the up arrow steps it back";
}

TEST(ScrollListConfig, AFixedBoundIgnoresTheRowCount) {
  // Seven rows would give 7 × 240 - 720 = 960. The fixed 240 has to win, as the bounce at 250
  // shows.
  ScrollList mode_like{.step = 240, .window = 720, .fixed_bound = 240, .swipes = false};
  TestList t(7, mode_like);
  t.rest_at(240);
  t.kit.down(row_down.x, row_down.y);
  t.kit.step();
  EXPECT_EQ(t.probe->shown, 250);
  EXPECT_EQ(t.target(), 240);
  EXPECT_EQ(sounds(t.kit), std::vector<std::string>{stop_sound});
  t.kit.up(row_down.x, row_down.y);
  t.kit.step();
}

TEST(ScrollListConfig, TheGameWidePairOutOfRange) {
  // The level list keeps the game-wide offsets and may start past its end.
  ScrollList levels_like = plain;
  levels_like.offsets = global_offsets;
  TestList t(5, levels_like);
  // Five rows end at 400, so the list starts 200 px past its bound.
  t.rest_at(600);
  press_and_release(t.kit, row_down);
  // A row arrow bounces without touching a target beyond the bound. The page arrow below does
  // correct it, and the difference between the two has to be kept.
  EXPECT_EQ(t.kit.game().target_scroll, 600);
  EXPECT_EQ(sounds(t.kit), std::vector<std::string>{stop_sound});
  t.kit.step(10);
  EXPECT_EQ(t.kit.game().current_scroll, 600);
  t.kit.audio().clear();
  t.kit.down(page_down.x, page_down.y);
  t.kit.step();
  EXPECT_EQ(t.probe->shown, 410);
  EXPECT_EQ(t.kit.game().target_scroll, 400) << "page down bounces and brings it back";
  EXPECT_EQ(sounds(t.kit), std::vector<std::string>{stop_sound});
  t.kit.up(page_down.x, page_down.y);
  t.kit.step();
  t.rest_at(600);
  // The finger is held still, so the release has no fling to add: 600 is simply cut back to the
  // bound.
  t.kit.down(on_list.x, on_list.y);
  t.kit.step(6);
  t.kit.up(on_list.x, on_list.y);
  t.kit.step();
  EXPECT_EQ(t.kit.game().target_scroll, 400) << "a swipe's release brings it within bounds";
}

TEST(ScrollListConfig, WhichListsSwipe) {
  struct Case {
    bool swipes, guarded;
    int textbox;
    bool drags;
  };
  // With guarded false, an open dialog no longer stops the swipe, as the third case shows. The
  // last case has swiping turned off altogether.
  for (const Case& c : {Case{true, true, 0, true}, Case{true, true, 1, false},
                        Case{true, false, 1, true}, Case{false, true, 0, false}}) {
    ScrollList config = plain;
    config.swipes = c.swipes;
    config.swipe_guarded = c.guarded;
    // Ten rows give a bound of 1400, far enough away that 1000 comes from rounding to a row and
    // not from the end.
    TestList t(10, config);
    t.rest_at(400);
    t.kit.game().textbox = c.textbox;
    t.kit.down(on_list.x, on_list.y);
    t.kit.step(5);
    t.kit.move(on_list.x, on_list.y - 90);
    t.kit.step();
    t.kit.up(on_list.x, on_list.y - 90);
    t.kit.step();
    std::string label = "swipes " + std::to_string(c.swipes) + " guarded " +
                        std::to_string(c.guarded) + " textbox " + std::to_string(c.textbox);
    EXPECT_EQ(t.target(), c.drags ? 1000 : 400) << label;  // 490 + 540 lies nearest 1000
    EXPECT_EQ(t.kit.game().swiping, 0) << label;
  }
}

TEST(ScrollListConfig, AQuickPressReachesTheRowADragDoesNot) {
  struct Case {
    int64_t ms;
    int taps;
  };
  for (const Case& c : {Case{80, 1}, Case{150, 0}}) {
    TestList t(10, plain);
    // Pressed and lifted on the first row's centre in both cases, so the length of the press alone
    // decides whether it is a tap.
    press_list_for(t.kit, Point{540, 760}, c.ms, false);
    EXPECT_EQ(t.kit.all<test_list_row>().front()->taps, c.taps) << c.ms << " ms";
  }
}

TEST(ScrollListConfig, AShortListOnlyNudges) {
  // The collection's rule: fewer rows than a window nudge 10 px silently;
  // page down needs more than a window of rows, page up a full window.
  struct Case {
    int rows;
    Point arrow;
    double want_shown, want_target;
    std::vector<std::string> want_sounds;
  };
  ScrollList collection_like = plain;
  collection_like.nudge_when_short = true;
  const std::vector<std::string> none, stop{stop_sound}, scroll{scroll_sound};
  // Three rows fill the window exactly and have a bound of 0: that is no longer short, so their
  // row arrows sound the stop. Four rows have a bound of 200, which a page down reaches as an
  // ordinary move.
  for (const Case& c : {
           Case{2, row_down, 10, 0, none},
           Case{2, row_up, -10, 0, none},
           Case{2, page_down, 0, 0, none},
           Case{2, page_up, 0, 0, none},
           Case{0, row_down, 10, 0, none},
           Case{3, row_down, 10, 0, stop},
           Case{3, row_up, -10, 0, stop},
           Case{3, page_down, 0, 0, none},
           Case{3, page_up, -10, 0, stop},
           Case{4, page_down, 0, 200, scroll},
       }) {
    TestList t(c.rows, collection_like);
    t.rest_at(0);
    t.kit.down(c.arrow.x, c.arrow.y);
    t.kit.step();
    std::string label = std::to_string(c.rows) + " rows, arrow at " + std::to_string(c.arrow.y);
    EXPECT_EQ(t.probe->shown, c.want_shown) << label;
    EXPECT_EQ(t.target(), c.want_target) << label;
    EXPECT_EQ(sounds(t.kit), c.want_sounds) << label;
    // Together with the press this makes 36 frames, past the row repeat in frame 21 and the page
    // jump in frame 31.
    t.kit.step(35);  // the repeats and page jumps follow the same rule
    EXPECT_EQ(t.target(), c.rows > 3 ? 200 : 0) << label;
    if (c.want_sounds.empty()) {
      EXPECT_TRUE(sounds(t.kit).empty()) << label;
    }
    t.kit.up(c.arrow.x, c.arrow.y);
    t.kit.step();
  }
}

TEST(ScrollListConfig, AShortListDimsItsArrowsAndDragsOnlyANudge) {
  ScrollList collection_like = plain;
  collection_like.nudge_when_short = true;
  TestList t(2, collection_like);
  // Also when rows went away while the list stood further down.
  for (double at : {0.0, 200.0}) {
    t.rest_at(at);
    t.kit.step();
    int seen = 0;
    for (const DrawCall& d : t.kit.canvas().calls_of(DrawCall::Kind::sprite))
      if (d.name.rfind("spr_scroll_", 0) == 0) {
        ++seen;
        EXPECT_EQ(d.sprite.alpha, 0.25) << d.name << " at " << at;
      }
    EXPECT_EQ(seen, 4);
  }
  t.rest_at(0);

  t.kit.down(on_list.x, on_list.y);
  t.kit.step(5);
  // A drag of 200 px is held to 10 px past the end. The next move takes the finger 400 px the
  // other way and stops at -10, and the release settles on 0.
  t.kit.move(on_list.x, on_list.y - 200);
  t.kit.step();
  EXPECT_EQ(t.current(), 10);
  t.kit.move(on_list.x, on_list.y + 200);
  t.kit.step();
  EXPECT_EQ(t.current(), -10);
  t.kit.up(on_list.x, on_list.y + 200);
  t.kit.step();
  EXPECT_EQ(t.target(), 0);
}

}  // namespace
