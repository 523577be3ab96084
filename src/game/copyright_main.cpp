// Writes the install's copyright file (DEP-5) from the credits table, with
// each licence in full from the assets: glyphfall_copyright ASSETS OUT
#include <cstdio>
#include <string>

#include "menus/credits.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: glyphfall_copyright ASSETS OUT\n");
    return 2;
  }
  std::string text, why;
  if (!write_copyright_text(argv[1], &text, &why)) {
    std::fprintf(stderr, "glyphfall_copyright: %s\n", why.c_str());
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "glyphfall_copyright: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
