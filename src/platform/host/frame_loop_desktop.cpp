#include <SDL.h>

#include "platform/host/frame_loop.h"

void run_frames(std::function<bool()> frame, std::function<void()> done) {
  FramePacer pacer(SDL_GetTicks64());
  while (frame()) {
    pacer.ran(SDL_GetTicks64());
    const uint64_t now = SDL_GetTicks64();
    if (now < pacer.due_ms()) SDL_Delay(static_cast<Uint32>(pacer.due_ms() - now));
  }
  done();
}

bool frames_outlive_caller() { return false; }
