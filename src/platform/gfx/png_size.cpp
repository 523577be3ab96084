#include "platform/gfx/png_size.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/gfx/big_endian.h"

bool png_size(const std::string& path, int* width, int* height) {
  // The signature, then the IHDR chunk's length and type, then its width and height.
  unsigned char head[24];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return false;
  const uint32_t w = load_be32(head + 16), h = load_be32(head + 20);
  // PNG allows sides up to 2^31 - 1; none is 0.
  if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return false;
  *width = int(w);
  *height = int(h);
  return true;
}
