#pragma once
// What drives the game's frames: the desktop's own loop, or the browser's
// animation frames. Either way a frame runs at most 30 times a second.

#include <cstdint>
#include <functional>

// Frame n is due n/30 s after the clock started, so rounding never drifts;
// behind by more than a quarter second, the clock starts again rather than
// rush.
class FramePacer {
 public:
  explicit FramePacer(uint64_t now_ms) : start_ms_(now_ms) {}
  // When the next frame is due.
  uint64_t due_ms() const { return start_ms_ + frame_ * 1000 / frames_per_second; }
  // Counts a frame that ran at `now_ms`.
  void ran(uint64_t now_ms) {
    ++frame_;
    if (now_ms > due_ms() + max_lag_ms) {
      start_ms_ = now_ms;
      frame_ = 0;
    }
  }

  static constexpr uint64_t frames_per_second = 30;
  static constexpr uint64_t max_lag_ms = 250;

 private:
  uint64_t start_ms_;
  uint64_t frame_ = 0;
};

// Calls `frame` once per frame until it returns false, then `done` once.
// On the desktop it returns after `done`; in the browser it returns at once
// and the page's animation frames call `frame`. The first frame waits until
// `ready` (when given) says true: in the browser its images come from the
// page's decoder between animation frames.
void run_frames(std::function<bool()> frame, std::function<void()> done,
                std::function<bool()> ready = nullptr);

// True where run_frames returns before the frames have run (the browser).
bool frames_outlive_caller();
