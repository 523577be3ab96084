#include "platform/gfx/owned_surface.h"

SDL_Surface* surface_owning(void* memory, int width, int height, int pitch, Uint32 format) {
  SDL_Surface* s =
      memory ? SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, pitch, format)
             : nullptr;
  if (!s) {
    SDL_free(memory);
    return nullptr;
  }
  // Without this flag SDL_FreeSurface frees the pixels too (as SDL_image
  // does for the pictures it reads into memory of its own).
  s->flags &= ~SDL_PREALLOC;
  return s;
}
