// Glyphfall: a letter-tile word game.

#include <cstdio>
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
  return run_app(cl);
}
