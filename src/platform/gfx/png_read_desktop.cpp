#include "platform/gfx/png_read.h"

#include <SDL.h>
#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files/file_area.h"
#include "platform/gfx/big_endian.h"
#include "platform/gfx/owned_surface.h"

namespace {

// Larger pictures than any sprite are left to SDL_image.
constexpr uint32_t side_at_most = 16384;
constexpr int bytes_per_pixel = 4;

// The IDAT chunks' bytes joined, once the file has shown itself as one of
// ours: IHDR first, every chunk's CRC right, IEND last, no critical chunk
// besides these three.
bool plain_stream(const std::string& file, uint32_t* width, uint32_t* height,
                  std::vector<uint8_t>* stream) {
  const auto* f = reinterpret_cast<const uint8_t*>(file.data());
  const size_t size = file.size();
  if (size < 8 || std::memcmp(f, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  size_t at = 8;
  bool header = false;
  while (at + 12 <= size) {
    const uint32_t len = load_be32(f + at);
    if (len > size - at - 12) return false;
    const uint8_t* type = f + at + 4;
    const uint8_t* data = type + 4;
    if (libdeflate_crc32(0, type, len + 4) != load_be32(data + len)) return false;
    at += 12 + size_t(len);
    if (!header) {
      // 8 bits a channel, RGBA, deflate, the five filters, not interlaced.
      static const uint8_t plain[5] = {8, 6, 0, 0, 0};
      if (std::memcmp(type, "IHDR", 4) != 0 || len != 13 || std::memcmp(data + 8, plain, 5) != 0)
        return false;
      *width = load_be32(data);
      *height = load_be32(data + 4);
      if (*width == 0 || *height == 0 || *width > side_at_most || *height > side_at_most)
        return false;
      header = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      stream->insert(stream->end(), data, data + len);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      return at == size;
    } else if (!(type[0] & 0x20)) {
      return false;  // a critical chunk this reader does not know (a palette, say)
    }
  }
  return false;
}

int paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row's bytes as they were before PNG's filter `kind`: `up` is the row
// above, already restored (zeros above the first).
bool unfilter(int kind, const uint8_t* in, const uint8_t* up, uint8_t* out, size_t n) {
  constexpr size_t bpp = bytes_per_pixel;
  switch (kind) {
    case 0:
      std::memcpy(out, in, n);
      return true;
    case 1:
      for (size_t i = 0; i < n; ++i) out[i] = uint8_t(in[i] + (i >= bpp ? out[i - bpp] : 0));
      return true;
    case 2:
      for (size_t i = 0; i < n; ++i) out[i] = uint8_t(in[i] + up[i]);
      return true;
    case 3:
      for (size_t i = 0; i < n; ++i)
        out[i] = uint8_t(in[i] + ((i >= bpp ? out[i - bpp] : 0) + up[i]) / 2);
      return true;
    case 4:  // not written by the generator: no quicker than SDL_image's
      for (size_t i = 0; i < n; ++i)
        out[i] = uint8_t(in[i] + (i >= bpp ? paeth(out[i - bpp], up[i], up[i - bpp]) : up[i]));
      return true;
    default:
      return false;
  }
}

struct FreeDecompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

size_t plain_png_room(int width, int height) {
  const size_t row = size_t(width) * bytes_per_pixel;
  return row + size_t(height) * (row + 1);
}

SDL_Surface* read_plain_png(const std::string& path,
                            const std::function<void*(size_t bytes)>& room) {
  const auto file = read_regular_file(path);
  if (!file) return nullptr;
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> stream;
  if (!plain_stream(*file, &width, &height, &stream)) return nullptr;
  // The rows inflate one row further on in the memory they are restored
  // into, front to back, which then becomes the picture's own: each
  // restored row ends before its filtered bytes begin.
  const size_t row = size_t(width) * bytes_per_pixel;
  const size_t filtered = size_t(height) * (row + 1), gap = row;
  void* given = room ? room(plain_png_room(int(width), int(height))) : nullptr;
  std::unique_ptr<uint8_t, decltype(&SDL_free)> memory(
      static_cast<uint8_t*>(given ? given : SDL_malloc(gap + filtered)), &SDL_free);
  std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(
      libdeflate_alloc_decompressor());
  if (!memory || !inflater) return nullptr;
  uint8_t* rows = memory.get() + gap;
  // The stream must hold exactly the rows: neither fewer bytes nor more.
  if (libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), rows, filtered,
                                 nullptr) != 0)
    return nullptr;
  const std::vector<uint8_t> zeros(row, 0);
  const uint8_t* up = zeros.data();
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* in = rows + size_t(y) * (row + 1);
    uint8_t* out = memory.get() + size_t(y) * row;
    if (!unfilter(in[0], in + 1, up, out, row)) return nullptr;
    up = out;
  }
  return surface_owning(memory.release(), int(width), int(height), int(row),
                        SDL_PIXELFORMAT_RGBA32);
}
