// One frame of many instances through update and a recording draw.

#include <benchmark/benchmark.h>

#include "platform/gfx/recording_canvas.h"
#include "platform/runtime/runtime.h"

namespace {

// Gives every frame work per instance: a step that moves it and now and then sets an alarm, and a
// draw of two sprites whose second argument follows the step counter.
class busy_instance : public Instance {
  GF_KIND(busy_instance, Instance)
  int counter = 0;
  void on_create() override { mask = {-60, -60, 60, 60}; }
  void on_step() override {
    // The counter is 0 to 29 whenever draw runs, so the alarm is set once in 30 steps.
    if (++counter == 30) {
      counter = 0;
      alarm[0] = 5;
    }
    y += 0.5;
    if (y > 1920) y = 0;
  }
  void on_draw(Canvas& c) override {
    c.draw_sprite("spr_letter", counter % 5, x, y);
    c.draw_sprite("spr_letters", counter % 26, x, y);
  }
};

void BM_Frame(benchmark::State& state) {
  Runtime rt;
  FontLibrary fonts;
  SpriteSheet sheet;
  RecordingCanvas canvas(fonts, sheet);
  // i / 9 divides as integers before the scaling: i = 999 gives x 0 and y 222.
  for (int i = 0; i < state.range(0); ++i)
    rt.create<busy_instance>(i % 9 * 120.0, i / 9 * 2.0, i % 7);
  for (auto _ : state) {
    rt.step();
    canvas.begin_frame();
    rt.draw(canvas);
    benchmark::DoNotOptimize(canvas.calls().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
