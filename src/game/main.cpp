// Glyphfall: a letter-tile word game.

#include <cstdio>
#include <new>
#include <system_error>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!parse_command_line(args, &cl, &error)) {
    std::fprintf(stderr, "glyphfall: %s\n", error.c_str());
    return 2;
  }
  try {
    return run_app(cl);
  } catch (const std::bad_alloc&) {
    // Every save is written aside and renamed into place, so stopping here
    // loses nothing that was saved.
    std::fprintf(stderr, "glyphfall: out of memory; the game stops (what was saved is kept)\n");
    return 1;
  } catch (const std::system_error& e) {
    // A thread or another resource the system would not give.
    std::fprintf(stderr, "glyphfall: %s; the game stops (what was saved is kept)\n", e.what());
    return 1;
  }
}
