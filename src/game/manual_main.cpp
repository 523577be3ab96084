// Writes the glyphfall(6) manual page, made from the table --help prints:
// glyphfall_manual DATE OUT.6
#include <cstdio>
#include <string>

#include "game/command_line.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: glyphfall_manual DATE OUT.6\n");
    return 2;
  }
  const std::string page = manual_page(argv[1]);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(page.data(), 1, page.size(), out) != page.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "glyphfall_manual: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
