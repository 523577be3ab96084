#include <SDL.h>

#include "platform/host/frame_loop.h"

void run_frames(std::function<bool()> frame, std::function<void()> done,
                std::function<bool()> ready) {
  while (ready && !ready()) SDL_Delay(1);
  FramePacer pacer(SDL_GetTicks64());
  while (frame()) {
    pacer.ran(SDL_GetTicks64());
    const uint64_t now = SDL_GetTicks64();
    if (now < pacer.due_ms()) SDL_Delay(static_cast<Uint32>(pacer.due_ms() - now));
  }
  done();
}

bool frames_outlive_caller() { return false; }
