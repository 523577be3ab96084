// Taps and presses reach only the top-most tappable instance; toasts show one
// at a time; a finished level leaves by one of three ways.

#include <gtest/gtest.h>

#include "core/global_controller.h"
#include "core/tappable.h"
#include "kit/kit.h"
#include "progress/achievement_toast.h"

namespace {

// Tells the two kinds of routed event apart by count: tap_event adds to taps, and whatever else
// arrives adds to presses.
class test_button : public parent_tappable {
  GF_KIND(test_button, parent_tappable)
  int taps = 0, presses = 0;
  // The mask is relative to the instance's position, so a button at 500, 500 covers 450 to 550
  // both ways.
  void on_create() override { mask = {-50, -50, 50, 50}; }
  void on_user_event(int e) override { (e == tap_event ? taps : presses)++; }
};
// Tappable but with no handler: it blocks what lies below it.
class test_blocker : public parent_tappable {
  GF_KIND(test_blocker, parent_tappable)
  void on_create() override { mask = {-50, -50, 50, 50}; }
};

// The game is held back with start = false because room_test has to be registered before start()
// can enter it as the first scene.
struct RoutingKit {
  RoutingKit() : kit(KitOptions{.first_scene = "room_test", .start = false}) {
    kit.rt().register_scene("room_test", [](Runtime&) {});
    kit.game().start();
    kit.step();
  }
  template <class T>
  T* at(double x, double y, double depth) {
    return kit.rt().create<T>(x, y, depth);
  }
  Kit kit;
};

TEST(Routing, TapReachesOnlyTheLowestDepth) {
  RoutingKit r;
  // The masks span x 450 to 550 and 470 to 570, so the tap at 510 lies within both and only depth
  // can decide.
  auto* below = r.at<test_button>(500, 500, 10);
  auto* above = r.at<test_button>(520, 500, -10);
  r.kit.tap(510, 500);
  EXPECT_EQ(above->taps, 1);
  EXPECT_EQ(below->taps, 0);
  EXPECT_EQ(above->presses, 1) << "the press of the tap is routed too";
  EXPECT_EQ(below->presses, 0);
}

TEST(Routing, EqualDepthsGiveTheTapToOneOnly) {
  RoutingKit r;
  auto* a = r.at<test_button>(500, 500, 0);
  auto* b = r.at<test_button>(500, 500, 0);
  r.kit.tap(500, 500);
  // Which of the two wins a tie is left open; the sum catches both a double delivery and a lost
  // tap.
  EXPECT_EQ(a->taps + b->taps, 1);
}

TEST(Routing, ATopInstanceWithoutHandlerSwallowsTheTap) {
  RoutingKit r;
  auto* below = r.at<test_button>(500, 500, 10);
  r.at<test_blocker>(500, 500, 0);
  r.kit.tap(500, 500);
  EXPECT_EQ(below->taps, 0);
}

TEST(Routing, APressArrivesBeforeTheFingerLifts) {
  RoutingKit r;
  auto* b = r.at<test_button>(500, 500, 0);
  r.kit.down(500, 500);
  r.kit.step();
  EXPECT_EQ(b->presses, 1);
  EXPECT_EQ(b->taps, 0);
  r.kit.step(20);
  r.kit.up(500, 500);
  r.kit.step();
  EXPECT_EQ(b->taps, 0) << "a long hold is no tap";
}

TEST(Routing, TopInstancePositionLeavesEveryoneActive) {
  RoutingKit r;
  auto* a = r.at<test_button>(500, 500, 5);
  auto* b = r.at<test_button>(500, 500, 1);
  // This one has the lowest depth of all, but its mask starts at 850, so the lookup at 500, 500
  // must pass it over and choose b, whose 1 beats a's 5.
  r.at<test_button>(900, 900, 0);
  EXPECT_EQ(top_instance_position(r.kit.rt(), 500, 500, parent_tappable::kind_info), b);
  EXPECT_EQ(top_instance_position(r.kit.rt(), 10, 10, parent_tappable::kind_info), nullptr);
  EXPECT_TRUE(a->active() && b->active());
  EXPECT_EQ(r.kit.rt().count<test_button>(), 3u);
}

TEST(Toasts, WaitForTheDialogAndShowOneAtATime) {
  RoutingKit r;
  Game& g = r.kit.game();
  auto* t1 = r.kit.rt().create<obj_achievement_toast>(0, 0);
  auto* t2 = r.kit.rt().create<obj_achievement_toast>(0, 0);
  // The queue holds instance ids, not pointers, and t1 goes first.
  g.ach_queue = {t1->id, t2->id};
  g.textbox = 1;
  r.kit.step(3);
  EXPECT_FALSE(t1->visible);
  g.textbox = 0;
  r.kit.step();
  EXPECT_TRUE(t1->visible);
  EXPECT_EQ(t1->y, 1380);
  EXPECT_EQ(t1->alarm[0], 120);
  r.kit.step(5);
  EXPECT_FALSE(t2->visible) << "the second waits while the first stands";
  t1->y = 1500;  // as if it had faded away
  // One step is enough for the moved toast to give way and for the last id to leave the queue.
  r.kit.step();
  EXPECT_TRUE(t2->visible);
  EXPECT_TRUE(g.ach_queue.empty());
}

TEST(ReturnToLevelSelect, ThreeWaysOut) {
  struct Case {
    const char* ads;
    int level_type;
    const char* scene;
    bool date_check;
  };
  for (Case c : {Case{"noads", 0, "room_select", true}, Case{"noads", 6, "room_mode", false},
                 Case{"ads", 2, "room_select", true}}) {
    RoutingKit r;
    std::vector<std::string> calls;
    r.kit.game().call_trace = &calls;
    r.kit.game().ads = c.ads;
    r.kit.game().level_type = c.level_type;
    return_to_level_select(r.kit.game());
    // No step is run after the call, so the scene is still pending here rather than entered.
    EXPECT_EQ(r.kit.rt().pending_scene(), c.scene) << c.level_type;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start_date_check"), c.date_check ? 1 : 0);
    // The vector is declared after the kit and so is destroyed before it; the trace must not point
    // at it while the kit shuts down.
    r.kit.game().call_trace = nullptr;
  }
}

}  // namespace
