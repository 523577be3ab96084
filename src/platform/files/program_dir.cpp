/*
 * Copies SDL's base path, frees it and strips trailing slashes, leaving "/" whole.
 */
#include "platform/files/program_dir.h"

#include <SDL.h>

std::string program_dir() {
  char* base = SDL_GetBasePath();
  if (!base) return "";
  std::string dir = base;
  SDL_free(base);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}
