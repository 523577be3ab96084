#pragma once
// A surface over pixels the caller has already put in memory from
// SDL_malloc, or is about to overwrite whole: SDL zeroes the memory of every
// surface it makes itself, a pass over the whole image (and, for a big one,
// its first touch of every page) that such a picture need not pay for.

#include <SDL.h>

// Takes `memory` (from SDL_malloc, at least `pitch` x `height` bytes): freeing
// the surface frees it. Null (and `memory` freed) when SDL cannot make it.
SDL_Surface* surface_owning(void* memory, int width, int height, int pitch, Uint32 format);
