// A sprite file through the game's own reader of the PNGs its generator
// writes. Whatever that reader takes must be the picture SDL_image reads from
// the same file, pixel for pixel, since the game draws either one; anything
// else it must refuse, to be read by SDL_image instead.
//
// Input: a first byte whose lowest bit set means "the rest is a whole file";
// otherwise two bytes of size (1 to 64 pixels a side) and the picture's
// filtered rows, deflated here and wrapped in chunks with their right checks,
// so that the filters and the rows' lengths are what gets mutated, not
// checksums that would turn every change away.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_game.h"
#include "kit/png_fixture.h"
#include "platform/gfx/png_read.h"

namespace {

std::string png_of_rows(uint8_t flags, int width, int height, const std::string& rows) {
  PngParts p;
  p.width = width;
  p.height = height;
  p.rows = rows;
  p.level = (flags >> 1) % 10;
  // The stream cut in two chunks, with an ancillary chunk between them.
  if (flags & 0x20) p.idat_chunks = 2;
  if (flags & 0x40) put_png_chunk(&p.between_idats, "tEXt", std::string("Comment\0x", 9));
  return p.png();
}

// The rows without their padding, in RGBA byte order.
std::string rgba_rows(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return "";
  std::string out;
  for (int y = 0; y < rgba->h; ++y)
    out.append(static_cast<const char*>(rgba->pixels) + size_t(y) * rgba->pitch,
               size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/glyphfall-fuzz-png";
    std::filesystem::create_directories(dir);
    return dir + "/" + std::to_string(getpid()) + ".png";
  }();
  if (size < 3) return 0;
  const std::string rest = fuzz_text(data + 1, size - 1);
  if (data[0] & 1)
    write_fuzz_file(path, rest);
  else
    write_fuzz_file(path, png_of_rows(data[0], data[1] % 64 + 1, data[2] % 64 + 1, rest.substr(2)));
  SDL_Surface* ours = read_plain_png(path);
  if (!ours) return 0;
  SDL_Surface* theirs = IMG_Load(path.c_str());
  // A file that only our reader takes is drawn all the same; a picture unlike
  // SDL_image's is a fault.
  if (theirs) {
    if (ours->w != theirs->w || ours->h != theirs->h || rgba_rows(ours) != rgba_rows(theirs)) {
      std::fprintf(stderr, "the sprite reader's picture (%dx%d) differs from SDL_image's (%dx%d)\n",
                   ours->w, ours->h, theirs->w, theirs->h);
      std::abort();
    }
    SDL_FreeSurface(theirs);
  }
  SDL_FreeSurface(ours);
  return 0;
}
