// The frame loop's promises: order within a frame, timers, depth, deferred
// destruction, kind change, persistence and scene change.

#include "platform/runtime/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/recording_canvas.h"

namespace {

std::vector<std::string>* journal = nullptr;
void note(const std::string& s) { journal->push_back(s); }

class probe : public Instance {
  GF_KIND(probe, Instance)
  std::string tag = "p";
  probe() { mask = {-10, -10, 10, 10}; }
  void on_create() override { note(tag + ".create"); }
  void on_destroy() override { note(tag + ".destroy"); }
  void on_begin_step() override { note(tag + ".begin"); }
  void on_step() override { note(tag + ".step"); }
  void on_end_step() override { note(tag + ".end"); }
  void on_alarm(int t) override { note(tag + ".alarm" + std::to_string(t)); }
  void on_pressed(double, double) override { note(tag + ".pressed"); }
  void on_global_pressed(double, double) override { note(tag + ".gpressed"); }
  void on_tap(double, double) override { note(tag + ".tap"); }
  void on_held(double, double) override { note(tag + ".held"); }
  void on_released(double, double) override { note(tag + ".released"); }
  void on_pointer_left(double, double) override { note(tag + ".left"); }
  void on_scene_start() override { note(tag + ".scene_start"); }
  void on_scene_end() override { note(tag + ".scene_end"); }
  void on_draw(Canvas& c) override { c.draw_sprite(tag, 0, x, y); }
  void on_async(int64_t req, const std::string& kind, int, const std::string&) override {
    note(tag + ".async" + std::to_string(req));
  }
};

// A tile that can turn into another kind sharing its fields.
struct tile_fields {
  int letter = 0;
  int color = 0;
};
class tile_base : public Instance, public tile_fields {
  GF_KIND(tile_base, Instance)
  void adopt_shared_fields(const Instance& other) override {
    if (auto* t = dynamic_cast<const tile_base*>(&other))
      static_cast<tile_fields&>(*this) = static_cast<const tile_fields&>(*t);
  }
};
class booster_tile : public tile_base {
  GF_KIND(booster_tile, tile_base)
  void on_create() override { note("booster.create"); }
};
class letter_tile : public tile_base {
  GF_KIND(letter_tile, tile_base)
  void on_create() override { note("letter.create"); }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  probe* make(const std::string& tag, double x = 0, double y = 0, double depth = 0) {
    auto* p = rt.create<probe>(x, y, depth);
    p->tag = tag;
    return p;
  }
  void clear() { log.clear(); }
  std::vector<std::string> log;
  Runtime rt;
};

TEST_F(RuntimeTest, FrameRunsTimersThenInputThenUpdatesInCreationOrder) {
  auto* a = make("a");
  make("b");
  a->alarm[3] = 1;
  rt.post_async(a->id, 7, "web", 200, "");
  rt.input().push(RawInput{RawInputKind::pointer_down, 0, 0});
  clear();
  rt.step();
  std::vector<std::string> want = {"a.async7",   "a.alarm3", "a.pressed", "b.pressed", "a.gpressed",
                                   "b.gpressed", "a.held",   "b.held",    "a.begin",   "b.begin",
                                   "a.step",     "b.step",   "a.end",     "b.end"};
  EXPECT_EQ(log, want);
}

TEST_F(RuntimeTest, TimerSetByAnInputHandlerFiresInTheNextFrame) {
  struct pressed_timer : probe {
    void on_pressed(double, double) override { alarm[0] = 1; }
  };
  auto* p = rt.create<pressed_timer>(0, 0);
  p->tag = "t";
  rt.input().push(RawInput{RawInputKind::pointer_down, 0, 0});
  clear();
  rt.step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "t.alarm0"), 0);
  clear();
  rt.step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "t.alarm0"), 1);
}

TEST_F(RuntimeTest, TimerSetByAnotherTimersHandlerCountsFromTheNextFrame) {
  struct chained : probe {
    void on_alarm(int t) override {
      probe::on_alarm(t);
      if (t == 0) alarm[5] = 2;
    }
  };
  auto* p = rt.create<chained>(0, 0);
  p->tag = "c";
  p->alarm[0] = 1;
  rt.step();  // timer 0 fires and sets timer 5 to 2
  clear();
  rt.step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.alarm5"), 0);
  rt.step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.alarm5"), 1);
}

TEST_F(RuntimeTest, FrameTimersFireAfterExactlyTheirCount) {
  struct Case {
    int set_to;
    int fires_in_frame;
  };
  for (Case c : {Case{1, 1}, Case{30, 30}, Case{2, 2}}) {
    Runtime local;
    auto* p = local.create<probe>(0, 0);
    p->tag = "t";
    p->alarm[0] = c.set_to;  // set before frame 1, like a handler of frame 0
    int fired_at = -1;
    for (int frame = 1; frame <= 40 && fired_at < 0; ++frame) {
      log.clear();
      local.step();
      for (auto& s : log)
        if (s == "t.alarm0") fired_at = frame;
    }
    EXPECT_EQ(fired_at, c.fires_in_frame) << "timer set to " << c.set_to;
    EXPECT_EQ(p->alarm[0], -1);
  }
}

TEST_F(RuntimeTest, LowerDepthDrawsLaterAndWinsThePointTest) {
  make("deep", 0, 0, 100);
  make("shallow", 0, 0, -50);
  make("middle", 0, 0, 10);
  FontLibrary fonts;
  SpriteSheet sheet;
  RecordingCanvas canvas(fonts, sheet);
  rt.draw(canvas);
  std::vector<std::string> order;
  for (const auto& c : canvas.calls()) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string>{"deep", "middle", "shallow"}));
  auto* top = rt.top_at(0, 0, probe::kind_info);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(static_cast<probe*>(top)->tag, "shallow");
  EXPECT_EQ(rt.top_at(50, 50, probe::kind_info), nullptr);
}

TEST_F(RuntimeTest, EqualDepthPointTestPicksTheFirstCreated) {
  make("first", 0, 0, 5);
  make("second", 0, 0, 5);
  EXPECT_EQ(static_cast<probe*>(rt.top_at(0, 0, probe::kind_info))->tag, "first");
}

TEST_F(RuntimeTest, DestroyRunsHandlerNowButRemovesAtTheEndOfTheFrame) {
  // An instance that destroys the next one while the loop walks them.
  struct killer : probe {
    InstanceId victim = no_instance;
    void on_step() override {
      probe::on_step();
      if (Instance* v = runtime().find(victim)) runtime().destroy(v);
    }
  };
  auto* k = rt.create<killer>(0, 0);
  k->tag = "k";
  auto* v = make("v");
  k->victim = v->id;
  InstanceId vid = v->id;
  clear();
  rt.step();
  EXPECT_EQ(log, (std::vector<std::string>{"k.begin", "v.begin", "k.step", "v.destroy", "k.end"}));
  EXPECT_EQ(rt.find(vid), nullptr);
  EXPECT_EQ(rt.count<probe>(), 1u);
}

TEST_F(RuntimeTest, ChangingKindKeepsIdPlaceAndSharedFieldsWithoutCreation) {
  auto* b = rt.create<booster_tile>(120, 340, 250);
  b->letter = 7;
  b->color = 3;
  b->alarm[2] = 5;
  b->mask = {-60, -60, 60, 60};
  InstanceId id = b->id;
  clear();
  letter_tile* l = rt.change_kind<letter_tile>(b);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(log.empty()) << "no creation handler runs on a kind change";
  EXPECT_EQ(l->id, id);
  EXPECT_EQ(l->x, 120);
  EXPECT_EQ(l->y, 340);
  EXPECT_EQ(l->depth, 250);
  EXPECT_EQ(l->letter, 7);
  EXPECT_EQ(l->color, 3);
  EXPECT_EQ(l->alarm[2], 5);
  EXPECT_TRUE(l->contains_point(120, 340)) << "the collision area stays";
  EXPECT_EQ(rt.find(id), l);
  EXPECT_EQ(rt.count<booster_tile>(), 0u);
  EXPECT_EQ(rt.count<tile_base>(), 1u);
  rt.step();
  EXPECT_EQ(rt.count<letter_tile>(), 1u);
}

TEST_F(RuntimeTest, SceneChangeKeepsPersistentInstancesOnly) {
  rt.register_scene("one", [this](Runtime&) { make("one"); });
  rt.register_scene("two", [this](Runtime&) { make("two"); });
  auto* keeper = make("keeper");
  keeper->persistent = true;
  rt.goto_scene("one");
  rt.step();
  EXPECT_EQ(rt.scene(), "one");
  clear();
  rt.goto_scene("two");
  EXPECT_EQ(rt.scene(), "one") << "the change waits for the end of the frame";
  rt.step();
  EXPECT_EQ(rt.scene(), "two");
  // Scene end reaches everyone, the old scene goes without destruction
  // handlers, and scene start reaches the keeper and the newcomers.
  auto end = std::find(log.begin(), log.end(), "one.scene_end");
  EXPECT_NE(end, log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "one.destroy"), 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "keeper.scene_start"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "two.scene_start"), log.end());
  std::vector<std::string> tags;
  for (auto* p : rt.all<probe>()) tags.push_back(p->tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"keeper", "two"}));
}

TEST_F(RuntimeTest, DeactivatedInstancesTakePartInNothing) {
  auto* a = make("a");
  rt.deactivate(a);
  EXPECT_EQ(rt.top_at(0, 0, probe::kind_info), nullptr);
  EXPECT_EQ(rt.count<probe>(), 0u);
  clear();
  rt.step();
  EXPECT_TRUE(log.empty());
  rt.activate(a);
  rt.step();
  EXPECT_FALSE(log.empty());
}

TEST_F(RuntimeTest, GestureKindsFromPressAndReleaseTiming) {
  make("a");
  struct Case {
    const char* what;
    int held_frames;
    double release_x;
    bool tap;
  };
  for (Case c : {Case{"quick release", 1, 0, true},
                 Case{"release on the last tap frame", static_cast<int>(tap_max_frames), 0, true},
                 Case{"long hold", static_cast<int>(tap_max_frames) + 1, 0, false},
                 Case{"quick but dragged away", 1, tap_max_distance + 10, false}}) {
    clear();
    rt.input().push(RawInput{RawInputKind::pointer_down, 0, 0});
    rt.step();
    for (int i = 1; i < c.held_frames; ++i) rt.step();
    rt.input().push(RawInput{RawInputKind::pointer_up, c.release_x, 0, true});
    rt.step();
    auto n = [&](const char* s) { return std::count(log.begin(), log.end(), s); };
    EXPECT_EQ(n("a.pressed"), 1) << c.what;
    EXPECT_EQ(n("a.held"), c.held_frames) << c.what;
    EXPECT_EQ(n("a.tap"), c.tap ? 1 : 0) << c.what;
    EXPECT_EQ(n("a.released"), c.release_x == 0 ? 1 : 0) << c.what;
  }
}

TEST_F(RuntimeTest, PointerLeavingAnInstanceWhileHeld) {
  make("a");
  rt.input().push(RawInput{RawInputKind::pointer_down, 0, 0});
  rt.step();
  clear();
  rt.input().push(RawInput{RawInputKind::pointer_move, 50, 0});
  rt.step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.left"), 1);
  clear();
  rt.step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.left"), 0) << "leaving is reported once";
}

// Takes keys when told to, and notes every key and text it hears.
class key_taker : public Instance {
  GF_KIND(key_taker, Instance)
  std::string tag;
  bool takes = false;
  bool on_key(const KeyPress&) override {
    note(tag + ".key");
    return takes;
  }
  void on_text(const std::string& t) override { note(tag + ".text " + t); }
};

TEST_F(RuntimeTest, AKeyGoesTopMostFirstUntilTakenAndTextReachesEveryone) {
  auto make = [&](const char* tag, double depth, bool takes) {
    auto* k = rt.create<key_taker>(0, 0, depth);
    k->tag = tag;
    k->takes = takes;
  };
  make("low", 100, true);
  make("top", -50, false);
  make("mid", 10, true);
  RawInput key{RawInputKind::key};
  key.key.key = InputKey::enter;
  rt.input().push(key);
  RawInput text{RawInputKind::text};
  text.text = "ø";
  rt.input().push(text);
  rt.step();
  EXPECT_EQ(log, (std::vector<std::string>{"top.key", "mid.key", "low.text ø", "top.text ø",
                                           "mid.text ø"}));
}

}  // namespace
