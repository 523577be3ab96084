// One firework's burst, stepped and drawn frame by frame onto a recording
// canvas until its last particle has gone.

#include <benchmark/benchmark.h>

#include "platform/gfx/recording_canvas.h"
#include "ui/particles.h"

namespace {

void BM_FireworkBurst(benchmark::State& state) {
  FontLibrary fonts;
  SpriteSheet sheet;
  RecordingCanvas canvas(fonts, sheet);
  // Seeded nowhere in the loop: each iteration carries on the same random sequence, so bursts may
  // differ in length and frames are counted, not assumed.
  Random random;
  ParticleSystem sys;
  EmitterId e = sys.create_emitter();
  sys.set_region(e, 539, 799, 541, 801);
  int64_t frames = 0;
  for (auto _ : state) {
    sys.burst(e, part_fireworks_smoke, 5, random);
    sys.burst(e, part_fireworks_exp, 25, random);
    sys.burst(e, part_fireworks_flare, 3, random);
    sys.burst(e, part_fireworks_line, 25, random);
    sys.burst(e, part_fireworks_red, 100, random);
    // Running until the count is 0 also leaves the system empty for the next iteration's bursts.
    while (sys.count() > 0) {
      sys.step(random);
      canvas.begin_frame();
      sys.draw(canvas);
      benchmark::DoNotOptimize(canvas.calls().data());
      ++frames;
    }
  }
  // Averaged over iterations: 600 frames in 5 iterations reads as 120.
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  // The inverted rate is seconds divided by frames: 0.002 s over 100 frames gives 0.00002.
  state.counters["per_frame_us"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FireworkBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
