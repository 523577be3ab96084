#include <emscripten.h>

#include <memory>

#include "platform/host/frame_loop.h"

// How long each frame's work took, for the page to read
// (bench/web_budgets.py): the last few hundred, in milliseconds.
EM_JS(void, glyphfall_frame_took, (double ms), {
  var times = Module.glyphfallFrameMs || (Module.glyphfallFrameMs = []);
  times.push(ms);
  if (times.length > 600) times.shift();
});

namespace {

// The browser calls the page's animation frame at the display's rate; the
// game's frames run on their own 30-a-second clock inside it.
struct WebLoop {
  std::function<bool()> frame;
  std::function<void()> done;
  std::function<bool()> ready;  // until it says true, no frame runs (nor counts)
  FramePacer pacer{static_cast<uint64_t>(emscripten_get_now())};
};

WebLoop* running_loop = nullptr;

void animation_frame() {
  WebLoop& loop = *running_loop;
  if (loop.ready) {
    if (!loop.ready()) return;
    loop.ready = nullptr;
    loop.pacer = FramePacer(static_cast<uint64_t>(emscripten_get_now()));
  }
  const double began = emscripten_get_now();
  const auto now = static_cast<uint64_t>(began);
  if (now < loop.pacer.due_ms()) return;
  const bool more = loop.frame();
  glyphfall_frame_took(emscripten_get_now() - began);
  if (!more) {
    emscripten_cancel_main_loop();
    std::unique_ptr<WebLoop> ended(running_loop);
    running_loop = nullptr;
    ended->done();
    return;
  }
  loop.pacer.ran(now);
}

}  // namespace

void run_frames(std::function<bool()> frame, std::function<void()> done,
                std::function<bool()> ready) {
  running_loop = new WebLoop{std::move(frame), std::move(done), std::move(ready)};
  // 0: the browser's animation frame; false: return to the caller at once.
  emscripten_set_main_loop(animation_frame, 0, false);
}

bool frames_outlive_caller() { return true; }
