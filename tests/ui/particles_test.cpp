// The particle system, the fireworks particle types, the rocket and the
// trophy's fireworks.

#include "ui/particles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/level_fixture.h"
#include "levels/trophy.h"
#include "platform/gfx/recording_canvas.h"
#include "ui/firework.h"

namespace {

// A type that lives long and, unless a case says otherwise, stands still.
ParticleType still(ParticleShape shape = ParticleShape::pixel) {
  // Equal bounds pin the life, and 100000 frames outlast the longest loop here, which runs 1000
  // steps.
  return ParticleType{.shape = shape, .life_min = 100000, .life_max = 100000};
}

struct CanvasFixture {
  FontLibrary fonts;
  SpriteSheet sheet;
  RecordingCanvas canvas{fonts, sheet};
};

TEST(ParticleSystem, SpeedChangeAndGravityMoveAParticle) {
  struct Case {
    const char* what;
    ParticleType type;
    int frames;
    double dx, dy;
  };
  ParticleType fall = still();
  fall.gravity = 0.02;
  fall.gravity_direction = 270;
  ParticleType slowing = still();
  slowing.direction_min = slowing.direction_max = 90;
  slowing.speed_min = slowing.speed_max = 2;
  slowing.speed_change = -0.5;
  ParticleType slowing_and_falling = slowing;
  // The fall gathers in a speed of its own, so speed_change must not reduce it. Over six frames it
  // adds 0.1 × (1 + 2 + … + 6) = 2.1 to the 3 px risen.
  slowing_and_falling.gravity = 0.1;
  ParticleType pushed = still();
  pushed.gravity = 0.1;
  // Direction 0 points right: 0.1 × (1 + 2 + 3 + 4) = 1 px after four frames.
  pushed.gravity_direction = 0;
  ParticleType turning = still();
  turning.speed_min = turning.speed_max = 1;
  turning.direction_change = 90;
  const Case cases[] = {
      // The fall gathers: 0.02 × (1 + 2 + … + 10).
      {"falls", fall, 10, 0, 1.1},
      // 1.5 + 1 + 0.5, then the speed stays at 0 rather than turning back.
      {"slows to a stop", slowing, 6, 0, -3},
      {"the fall is not eaten by the slowing", slowing_and_falling, 6, 0, -3 + 0.1 * 21},
      {"gravity to the right", pushed, 4, 1, 0},
      // Up, left, down, right: back where it began.
      {"turns its direction", turning, 4, 0, 0},
  };
  for (const Case& c : cases) {
    ParticleSystem sys;
    Random r;
    sys.create_particles(100, 200, c.type, 1, r);
    for (int i = 0; i < c.frames; ++i) sys.step(r);
    ASSERT_EQ(sys.count(), 1u) << c.what;
    EXPECT_NEAR(sys.particles()[0].x, 100 + c.dx, 1e-9) << c.what;
    EXPECT_NEAR(sys.particles()[0].y, 200 + c.dy, 1e-9) << c.what;
  }
}

TEST(ParticleSystem, ParticleDiesOnTheFrameItsLifeEnds) {
  ParticleSystem sys;
  Random r;
  ParticleType t = still();
  // A particle is removed in the step that brings its age up to its life, so a life of 5 survives
  // four steps and goes in the fifth.
  t.life_min = t.life_max = 5;
  sys.create_particles(0, 0, t, 3, r);
  for (int i = 0; i < 4; ++i) sys.step(r);
  EXPECT_EQ(sys.count(), 3u);
  EXPECT_EQ(sys.particles()[0].age, 4);
  sys.step(r);
  EXPECT_EQ(sys.count(), 0u);
}

TEST(ParticleSystem, EmittersBurstAndStreamInsideTheirRegion) {
  ParticleSystem sys;
  Random r;
  r.seed(3);
  ParticleType t = still();
  EmitterId e = sys.create_emitter();
  // The corners arrive as x 20 to 10 and y 10 to 30, so the region has to be put in order before
  // points are drawn from it.
  sys.set_region(e, 20, 10, 10, 30);  // corners in any order
  sys.burst(e, t, 40, r);
  EXPECT_EQ(sys.count(t), 40u);
  for (const Particle& p : sys.particles()) {
    EXPECT_TRUE(p.x >= 10 && p.x <= 20 && p.y >= 10 && p.y <= 30) << p.x << "," << p.y;
  }

  // Clearing drops the particles but keeps the emitter, which is why e can stream again straight
  // away.
  sys.clear();
  // The last argument is the one-in-n chance of a birth. At one in two, 1000 frames give about 500
  // births with a spread near 16, so the bounds of 400 and 600 leave ample room. Nothing dies
  // meanwhile, as the type outlives the loop.
  sys.stream(e, t, 1, 2);
  for (int i = 0; i < 1000; ++i) sys.step(r);
  EXPECT_GT(sys.count(), 400u) << "a one-in-two chance each frame";
  EXPECT_LT(sys.count(), 600u);

  size_t before = sys.count();
  // A new stream replaces the emitter's earlier one. Were the old one still running, some frames
  // would add a fourth particle.
  sys.stream(e, t, 3);
  sys.step(r);
  EXPECT_EQ(sys.count(), before + 3) << "no chance: every frame";
  sys.stream(e, t, 0);
  sys.step(r);
  EXPECT_EQ(sys.count(), before + 3) << "a count of 0 stops the stream";

  sys.stream(e, t, 1);
  sys.destroy_emitter(e);
  sys.step(r);
  EXPECT_EQ(sys.count(), before + 3) << "a removed emitter streams no more";
  EXPECT_FALSE(sys.emitter_exists(e));
  // The new emitter may take over the place of the destroyed one, whose stream of 1 was still set.
  // The unchanged count shows that the stream did not carry over.
  EmitterId again = sys.create_emitter();
  sys.step(r);
  EXPECT_EQ(sys.count(), before + 3) << "a reused emitter starts without a stream";
  EXPECT_TRUE(sys.emitter_exists(again));
  sys.burst(no_emitter, t, 5, r);
  EXPECT_EQ(sys.count(), before + 3) << "bursting from a missing emitter births nothing";
}

TEST(ParticleSystem, DrawsEachShapeWithItsBlendAndRestoresTheCanvas) {
  struct Case {
    ParticleShape shape;
    BlendMode blend;
    DrawCall::Kind first;
    size_t calls;
  };
  // The last number is how many canvas calls one particle of that shape takes: a flare is built
  // from three circles and smoke from two, while a pixel or a line needs a single call.
  for (Case c : {Case{ParticleShape::flare, BlendMode::additive, DrawCall::Kind::circle, 3},
                 Case{ParticleShape::pixel, BlendMode::additive, DrawCall::Kind::rect, 1},
                 Case{ParticleShape::line, BlendMode::additive, DrawCall::Kind::line, 1},
                 Case{ParticleShape::smoke, BlendMode::normal, DrawCall::Kind::circle, 2}}) {
    CanvasFixture f;
    ParticleSystem sys;
    Random r;
    ParticleType t = still(c.shape);
    t.blend = c.blend;
    t.colours = {colors::red};
    t.alphas = {0.5};
    t.size_min = t.size_max = 0.5;
    t.direction_min = t.direction_max = 90;  // straight up
    t.speed_min = t.speed_max = 1;
    // Only the line is told to turn with its motion. The draw below comes before any step, so its
    // angle has to come from the particle's direction and not from distance travelled.
    t.turn_follows_motion = c.shape == ParticleShape::line;
    sys.create_particles(300, 400, t, 1, r);
    sys.draw(f.canvas);
    auto calls = f.canvas.calls();
    ASSERT_EQ(calls.size(), c.calls) << static_cast<int>(c.shape);
    EXPECT_EQ(calls[0].kind, c.first);
    EXPECT_EQ(calls[0].blend, c.blend);
    EXPECT_EQ(calls[0].color, colors::red);
    // The blend must be put back after drawing, or an additive particle would change how whatever
    // is drawn next is blended.
    EXPECT_EQ(f.canvas.blend(), BlendMode::normal);
    if (c.shape == ParticleShape::line) {
      EXPECT_NEAR(calls[0].x, calls[0].x2, 1e-9) << "a line lies along its upward motion";
      // Size 0.5 halves line_length. The absolute value allows either end of the line to be
      // recorded first.
      EXPECT_NEAR(std::abs(calls[0].y2 - calls[0].y), line_length * 0.5, 1e-9);
    }
    if (c.shape == ParticleShape::pixel) {
      EXPECT_NEAR(calls[0].x2 - calls[0].x, pixel_side * 0.5, 1e-9);
    }
  }
  // A particle faded out entirely draws nothing.
  CanvasFixture f;
  ParticleSystem sys;
  Random r;
  ParticleType gone = still();
  gone.alphas = {0};
  sys.create_particles(0, 0, gone, 4, r);
  sys.draw(f.canvas);
  EXPECT_TRUE(f.canvas.calls().empty());
}

TEST(FireworkTypes, LivesColoursAndFallOverLife) {
  constexpr Color purple{128, 0, 128}, teal{0, 128, 128}, cyan{0, 255, 255};
  struct Case {
    const char* name;
    const ParticleType& type;
    int life_min, life_max;
    Color start, middle, end;
    double alpha_start, alpha_middle;
    double fall;  // per frame, downwards
  };
  const Case cases[] = {
      {"exp", part_fireworks_exp, 5, 25, colors::white,
       merge_color(colors::white, colors::orange, 0.5), colors::orange, 1, 0.5, 0},
      {"red", part_fireworks_red, 60, 70, colors::white, colors::red, purple, 1, 1, 0.02},
      {"blue", part_fireworks_blue, 60, 70, colors::white, cyan, teal, 1, 1, 0.02},
      {"line", part_fireworks_line, 60, 70, colors::white, colors::orange, colors::red, 1, 0.75,
       0.02},
      {"smoke", part_fireworks_smoke, 60, 120, Color{64, 64, 64}, colors::black, colors::black,
       0.05, 0.05, 0},
  };
  for (const Case& c : cases) {
    ParticleSystem sys;
    Random r;
    r.seed(11);
    // With 400 births, both ends of the widest range, 60 to 120, are very likely to turn up, and
    // the fixed seed repeats the same draw on each run. The check therefore also shows that both
    // bounds are inclusive.
    sys.create_particles(540, 960, c.type, 400, r);
    auto [lo, hi] =
        std::minmax_element(sys.particles().begin(), sys.particles().end(),
                            [](const Particle& a, const Particle& b) { return a.life < b.life; });
    EXPECT_EQ(lo->life, c.life_min) << c.name;
    EXPECT_EQ(hi->life, c.life_max) << c.name;

    // A copy, so that setting its life and age leaves the system's own particle alone. With a life
    // of 100, the ages 0, 50 and 100 are the start, middle and end of the colour and alpha curves.
    Particle p = sys.particles()[0];
    p.life = 100;
    p.age = 0;
    EXPECT_EQ(p.colour(), c.start) << c.name;
    EXPECT_NEAR(p.alpha(), c.alpha_start, 1e-9) << c.name;
    p.age = 50;
    EXPECT_EQ(p.colour(), c.middle) << c.name;
    EXPECT_NEAR(p.alpha(), c.alpha_middle, 1e-9) << c.name;
    p.age = 100;
    EXPECT_EQ(p.colour(), c.end) << c.name;
    EXPECT_NEAR(p.alpha(), 0, 1e-9) << c.name;

    // Four steps stay below the shortest life here, 5, so no particle is lost before the check.
    // fall_y is the speed gathered so far, not the distance: four steps at 0.02 give 0.08.
    for (int i = 0; i < 4; ++i) sys.step(r);
    for (const Particle& q : sys.particles()) {
      EXPECT_NEAR(q.fall_y, 4 * c.fall, 1e-9) << c.name;
      EXPECT_NEAR(q.fall_x, 0, 1e-9) << c.name;
    }
  }
}

TEST(FireworkTypes, FlaresHoldOneMixOfWhiteAndYellow) {
  ParticleSystem sys;
  Random r;
  sys.create_particles(0, 0, part_fireworks_flare, 50, r);
  int blues_seen = 0;
  // Taken by value because the age is changed below.
  for (Particle p : sys.particles()) {
    EXPECT_GE(p.life, 2);
    EXPECT_LE(p.life, 4);
    Color birth = p.colour();
    EXPECT_EQ(birth.r, 255);
    EXPECT_EQ(birth.g, 255);
    // White and yellow differ only in blue, 255 against 0, so a value strictly between them is a
    // true mix.
    if (birth.b > 0 && birth.b < 255) ++blues_seen;
    // The last age at which the particle is still alive. Its alpha must have begun to drop by
    // then, even for a life of 2.
    p.age = p.life - 1;
    EXPECT_EQ(p.colour(), birth) << "the mix holds for life";
    EXPECT_LT(p.alpha(), 1);
  }
  EXPECT_GT(blues_seen, 40) << "mixes between the two, not one or the other";
}

// Every particle but the smoke trail's, in birth order.
std::vector<const Particle*> burst_particles(const ParticleSystem& sys) {
  // The pointers lead into the system's own particles, so use them before the next step or burst
  // changes that storage.
  std::vector<const Particle*> out;
  for (const Particle& p : sys.particles())
    if (p.type != &part_fireworks_smoke_trail) out.push_back(&p);
  return out;
}

TEST(Firework, TrailsSmokeThenBurstsInOrderAndGoes) {
  Kit kit;
  // The first step starts the game, which creates partsys_fireworks. Dereferencing it before then
  // would be dereferencing null.
  kit.step();
  ParticleSystem& sys = *kit.game().partsys_fireworks;
  auto* rocket = kit.rt().create<obj_firework>(540, 1500);
  EXPECT_EQ(rocket->depth, -1000);
  EXPECT_LE(rocket->explode_alt, 1400);
  EXPECT_GT(rocket->explode_alt, 1300);
  auto emitter = static_cast<EmitterId>(rocket->my_emitter);
  ASSERT_TRUE(sys.emitter_exists(emitter));

  double last_x = 540, last_y = 1500;
  // The position is read before each step because the step that bursts also removes the rocket,
  // after which the pointer must not be used. find is asked first for the same reason, and the cap
  // of 60 ends the loop if no burst comes.
  for (int i = 0; i < 60 && kit.find<obj_firework>(); ++i) {
    last_x = rocket->x;
    last_y = rocket->y;
    EXPECT_TRUE(burst_particles(sys).empty()) << "only the trail before the burst";
    kit.step();
  }
  ASSERT_EQ(kit.find<obj_firework>(), nullptr) << "the rocket is gone after its burst";
  EXPECT_FALSE(sys.emitter_exists(emitter));
  EXPECT_LT(last_y, 1400) << "it rose at least 100 px";
  // explode_alt lies above 1300, and the extra 6 px allow for the rocket passing it within a
  // single frame's rise.
  EXPECT_GE(last_y, 1300 - 6);

  // The smoke trail lies along the rocket's path.
  size_t trail = sys.count(part_fireworks_smoke_trail);
  EXPECT_GT(trail, 3u);
  double top = 1e9, bottom = -1e9;
  for (const Particle& p : sys.particles())
    if (p.type == &part_fireworks_smoke_trail) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  // The trail's lowest particle may lie 1 px below the starting height of 1500, matching the
  // emitter's reach around the rocket.
  EXPECT_LE(bottom, 1501);
  EXPECT_GE(top, last_y - 1);
  EXPECT_LT(top, 1450) << "the emitter rose with the rocket";

  auto born = burst_particles(sys);
  // In birth order: 5 smoke, 25 exp, 3 flare, 25 line, then 100 of a picked type, 158 in all. The
  // runs below start at the running sums 0, 5, 30, 33 and 58.
  ASSERT_EQ(born.size(), 5u + 25 + 3 + 25 + 100);
  auto run_of = [&](size_t from, size_t n, const ParticleType* t) {
    return std::all_of(born.begin() + from, born.begin() + from + n,
                       [t](const Particle* b) { return b->type == t; });
  };
  EXPECT_TRUE(run_of(0, 5, &part_fireworks_smoke));
  EXPECT_TRUE(run_of(5, 25, &part_fireworks_exp));
  EXPECT_TRUE(run_of(30, 3, &part_fireworks_flare));
  EXPECT_TRUE(run_of(33, 25, &part_fireworks_line));
  // The first of the hundred tells which type was picked. The line type is among the choices, so
  // it may follow the 25 lines already checked.
  const ParticleType* picked = born[58]->type;
  EXPECT_TRUE(picked == &part_fireworks_red || picked == &part_fireworks_blue ||
              picked == &part_fireworks_green || picked == &part_fireworks_yellow ||
              picked == &part_fireworks_line);
  EXPECT_TRUE(run_of(58, 100, picked)) << "the hundred are all of one type";
  // Age 0 shows that the burst came after the system's step in that frame.
  EXPECT_TRUE(std::all_of(born.begin(), born.end(), [&](const Particle* p) {
    return p->age == 0 && std::abs(p->x - last_x) <= 1 + 1e-9 &&
           std::abs(p->y - last_y) <= 1 + 1e-9;
  })) << "born this frame in the 2 x 2 px box around the rocket";
}

TEST(Firework, DrawsAHalfBrightGlowAndPutsTheCanvasBack) {
  Kit kit;
  kit.step();
  kit.rt().create<obj_firework>(540, 1500);
  kit.step();
  auto circles = kit.canvas().calls_of(DrawCall::Kind::circle);
  // Particles may be recorded as circles too, so the glow is told apart by both its colour and its
  // small x2.
  auto glow = std::find_if(circles.begin(), circles.end(),
                           [](const DrawCall& c) { return c.color == colors::orange && c.x2 < 3; });
  ASSERT_NE(glow, circles.end());
  EXPECT_EQ(glow->blend, BlendMode::additive);
  EXPECT_DOUBLE_EQ(glow->alpha, 0.5);
  EXPECT_GE(glow->x2, 1);
  EXPECT_LT(glow->x2, 3);
  EXPECT_EQ(glow->color2, colors::black);
  EXPECT_EQ(kit.canvas().blend(), BlendMode::normal);
  EXPECT_DOUBLE_EQ(kit.canvas().alpha, 1);
}

TEST(InitParticles, MakesTheSystemOnceAndLaterOnlyClearsIt) {
  Kit kit;
  kit.step();
  Game& g = kit.game();
  ASSERT_NE(g.partsys_fireworks, nullptr) << "made at game start";
  ParticleSystem* made = g.partsys_fireworks.get();
  EXPECT_EQ(made->depth, -500);
  ASSERT_EQ(kit.all<draw_particles>().size(), 1u);
  EXPECT_TRUE(kit.find<draw_particles>()->persistent);
  EXPECT_EQ(kit.find<draw_particles>()->depth, -500);

  // Spoils the depth and adds particles, so the call below has something to put right: it must
  // restore -500 and empty the system while keeping the same object.
  made->depth = 7;
  made->create_particles(10, 10, part_fireworks_smoke, 30, g.plat.random);
  init_particles(g);
  EXPECT_EQ(g.partsys_fireworks.get(), made);
  EXPECT_EQ(made->count(), 0u);
  EXPECT_EQ(made->depth, -500);
  EXPECT_EQ(kit.all<draw_particles>().size(), 1u);

  // The drawer steps the system every frame and stays with it across scenes.
  made->create_particles(10, 10, part_fireworks_smoke, 1, g.plat.random);
  // A scene with nothing in it, so the stepping after the change can only come from the persistent
  // drawer.
  kit.rt().register_scene("room_elsewhere", [](Runtime&) {});
  kit.rt().goto_scene("room_elsewhere");
  kit.step(3);
  EXPECT_EQ(kit.rt().scene(), "room_elsewhere");
  // The single smoke particle lives at least 60 frames, so three steps leave it alive at age 3.
  ASSERT_EQ(made->count(), 1u);
  EXPECT_EQ(made->particles()[0].age, 3);
  auto circles = kit.canvas().calls_of(DrawCall::Kind::circle);
  EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [](const DrawCall& c) {
    return c.y == 10 && c.x > 10;
  })) << "and draws it";

  // The game owns the system and frees it here, so the pointer in made must not be used
  // afterwards.
  g.end();
  EXPECT_EQ(g.partsys_fireworks, nullptr) << "released at game end";
}

// Plays a level to its trophy dialog: a score of 100000 with no moves left brings up the end
// dialog, and tapping OK leads on to the trophy. The trophy pointer is borrowed from the kit and
// is null if no trophy appeared, so check it before use.
struct GoldTrophy {
  GoldTrophy() : kit(play_options(1, 1)) {
    settle_board(kit);
    kit.game().score = 100000;
    kit.find<ctrl_level>()->moves = 0;
    EXPECT_TRUE(wait_for_dialog(kit));
    tap_ok(kit);
    trophy = kit.find<obj_trophy>();
  }
  size_t particles() { return kit.game().partsys_fireworks->count(); }
  Kit kit;
  obj_trophy* trophy = nullptr;
};

TEST(TrophyFireworks, GoldTrophyFireworksLeaveParticlesThatExpire) {
  GoldTrophy t;
  ASSERT_NE(t.trophy, nullptr);
  EXPECT_EQ(t.trophy->award, 3);
  // By now the trophy's counter stands at four rockets and none is left in flight, so no new
  // particles are due.
  t.kit.step(120);
  EXPECT_EQ(t.trophy->firework, 4);
  EXPECT_EQ(t.kit.rt().count<obj_firework>(), 0u) << "every rocket has burst";
  EXPECT_GE(t.particles(), 100u) << "the last burst still glows";
  // Longer than the 120 frames that the longest-lived smoke can last.
  t.kit.step(130);
  EXPECT_EQ(t.particles(), 0u) << "every particle has lived out its life";
  EXPECT_NE(open_dialog(t.kit), nullptr) << "still on the trophy dialog";
}

TEST(TrophyFireworks, LeavingTheSceneClearsFireworksMidFlight) {
  GoldTrophy t;
  t.kit.step(50);  // two rockets have burst, two are still rising or to come
  EXPECT_GT(t.particles(), 0u);
  EXPECT_GT(t.kit.rt().count<obj_firework>(), 0u);
  // Leaving has to remove the rockets as well as the particles. A rocket's emitter left running
  // would go on adding smoke, which the further 30 frames would show.
  tap_ok(t.kit);
  EXPECT_EQ(t.kit.rt().scene(), "room_select");
  EXPECT_EQ(t.particles(), 0u);
  t.kit.step(30);
  EXPECT_EQ(t.particles(), 0u) << "no smoke trail streams on in the next scene";
}

}  // namespace
