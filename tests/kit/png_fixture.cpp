/*
 * Assembles a PNG from its parts: signature, IHDR, the rows compressed by zlib and split over IDAT
 * chunks, then IEND. Sizes and rows are not compared, so a mismatch goes into the file as given.
 */
#include "kit/png_fixture.h"

#include <zlib.h>

namespace {
void put_u32(std::string* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(char(v >> shift));
}
}  // namespace

void put_png_chunk(std::string* out, const char* type, const std::string& data) {
  put_u32(out, uint32_t(data.size()));
  // The CRC covers type and data but not the length.
  const std::string body = std::string(type, 4) + data;
  out->append(body);
  put_u32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

std::string PngParts::png() const {
  std::string header;
  put_u32(&header, uint32_t(width));
  put_u32(&header, uint32_t(height));
  header += header_tail;
  std::string out = "\x89PNG\r\n\x1a\n";
  put_png_chunk(&out, "IHDR", header);
  std::string z(compressBound(uLong(rows.size())), '\0');
  uLongf size = z.size();
  compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
            uLong(rows.size()), level);
  z.resize(size);
  // Rounded up so that no more than idat_chunks pieces result: 10 bytes in 3 chunks give 4, 4 and
  // 2. There can be fewer.
  const size_t piece = z.size() / idat_chunks + 1;
  for (size_t at = 0; at < z.size(); at += piece) {
    if (at > 0) out += between_idats;
    put_png_chunk(&out, "IDAT", z.substr(at, piece));
  }
  put_png_chunk(&out, "IEND", "");
  return out + after;
}
