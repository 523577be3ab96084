// One frame of the play scene through update and drawing: a settled full
// board (49 tiles, 7 creators, floor, popup), a busy level frame (score bar
// catching up, count-down running, a dialog open), and the same board drawn
// by the offscreen SDL renderer at 1080 x 1920.

#include <benchmark/benchmark.h>

#include "core/textbox.h"
#include "kit/board_fixture.h"
#include "levels/ctrl_level.h"
#include "levels/mission.h"
#include "levels/objective.h"
#include "platform/host/window_host.h"

namespace {

void BM_PlayFrame(benchmark::State& state) {
  Kit kit(play_options(1, 1));
  settle_board(kit);
  for (auto _ : state) kit.step();
  state.counters["instances"] = static_cast<double>(kit.rt().live_instances().size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyLevelFrame(benchmark::State& state) {
  Kit kit(play_options(1, 5));
  settle_board(kit);
  Game& g = kit.game();
  auto* c = kit.find<ctrl_level>();
  for (obj_mission* m : missions_of(g, *c)) m->complete = 1;
  for (auto _ : state) {
    state.PauseTiming();
    // Keep every panel busy: a score to catch up, a count-down, a dialog.
    g.score += 1000;
    c->moves = 20;
    c->game_over = 0;
    if (auto* panel = kit.find<draw_objective>(); panel && panel->complete == 0)
      panel->start_countdown(1500);
    if (kit.all<obj_textbox>().empty()) textbox_open(g, "Busy", textbox_ok, "A dialog stays open");
    state.ResumeTiming();
    kit.step();
  }
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_OffscreenSdlFrame(benchmark::State& state) {
  Kit kit(play_options(1, 1));
  settle_board(kit);
  auto canvas = make_offscreen_canvas(kit.game().plat.fonts, kit.game().plat.sprites);
  kit.game().draw(*canvas);  // load the images once
  for (auto _ : state) kit.game().draw(*canvas);
}
BENCHMARK(BM_OffscreenSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
