#include "platform/gfx/png_write.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this many rows a stripe costs more in its thread than it saves.
constexpr int rows_per_stripe_at_least = 64;
constexpr int stripes_at_most = 8;

// One stripe's rows, filtered and deflated into a piece of the stream.
struct Stripe {
  int first_row = 0, rows = 0;
  bool last = false;
  std::vector<uint8_t> deflated;
  uLong adler = 1;     // of the filtered rows, as zlib counts them
  uLong filtered = 0;  // their length
  bool ok = false;
};

// Each row as PNG's "sub" filter gives it (every byte less the same byte of
// the pixel to its left), pixels in R G B A order.
void filter_rows(const uint8_t* pixels, int width, int pitch, PixelBytes order, const Stripe& s,
                 uint8_t* out) {
  const size_t row_bytes = 1 + size_t(width) * 4;
  const int r = order == PixelBytes::bgra ? 2 : 0, b = 2 - r;
  for (int y = 0; y < s.rows; ++y) {
    const uint8_t* in = pixels + size_t(s.first_row + y) * size_t(pitch);
    uint8_t* o = out + size_t(y) * row_bytes;
    *o++ = 1;
    uint8_t left[4] = {0, 0, 0, 0};
    for (int x = 0; x < width; ++x, in += 4, o += 4) {
      const uint8_t px[4] = {in[r], in[1], in[b], in[3]};
      for (int c = 0; c < 4; ++c) {
        o[c] = static_cast<uint8_t>(px[c] - left[c]);
        left[c] = px[c];
      }
    }
  }
}

// Deflates a stripe on its own (no history from the stripe before), ending
// on a byte boundary with a full flush, or with the stream's last block.
// A screen's filtered rows are mostly runs of zeros: zlib's run-length
// strategy finds them faster than its fastest level does (a 1080 x 1920
// menu: 26 against 29 ms on one core) and packs them tighter (499 kB
// against 595).
void deflate_stripe(const uint8_t* pixels, int width, int pitch, PixelBytes order, Stripe* s) {
  // Neither buffer is zeroed first: the rows fill theirs whole, and of the
  // output's room (as large as the rows) deflate touches only the few pages
  // it fills.
  const size_t size = (1 + size_t(width) * 4) * size_t(s->rows);
  const std::unique_ptr<uint8_t[]> filtered(new uint8_t[size]);
  filter_rows(pixels, width, pitch, order, *s, filtered.get());
  s->filtered = size;
  s->adler = adler32(adler32(0, nullptr, 0), filtered.get(), static_cast<uInt>(size));
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
  const size_t room = deflateBound(&z, size) + 16;
  const std::unique_ptr<uint8_t[]> out(new uint8_t[room]);
  z.next_in = filtered.get();
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.get();
  z.avail_out = static_cast<uInt>(room);
  const int rc = deflate(&z, s->last ? Z_FINISH : Z_FULL_FLUSH);
  s->ok = (s->last ? rc == Z_STREAM_END : rc == Z_OK) && z.avail_in == 0;
  s->deflated.assign(out.get(), out.get() + z.total_out);
  deflateEnd(&z);
}

void put_u32(std::vector<uint8_t>* out, uint32_t v) {
  const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
  out->insert(out->end(), b, b + 4);
}

// A chunk: its length, type, data and the CRC of type and data.
void put_chunk(std::vector<uint8_t>* out, const char* type, const uint8_t* data, size_t size) {
  put_u32(out, static_cast<uint32_t>(size));
  const size_t at = out->size();
  out->insert(out->end(), type, type + 4);
  if (size) out->insert(out->end(), data, data + size);
  put_u32(out, static_cast<uint32_t>(crc32(0, out->data() + at, static_cast<uInt>(size + 4))));
}

int chosen_stripes(int height, int asked) {
  if (asked > 0) return std::clamp(asked, 1, std::max(1, height));
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 1;  // the browser's build has no threads
#endif
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min(cores, height / rows_per_stripe_at_least), 1, stripes_at_most);
}

}  // namespace

bool write_png(const std::string& path, const uint8_t* pixels, int width, int height, int pitch,
               PixelBytes order, std::string* why, int stripes) {
  if (width <= 0 || height <= 0) {
    *why = "the picture has no pixels";
    return false;
  }
  const int n = chosen_stripes(height, stripes);
  std::vector<Stripe> parts(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    parts[i].first_row = static_cast<int>(int64_t(height) * i / n);
    parts[i].rows = static_cast<int>(int64_t(height) * (i + 1) / n) - parts[i].first_row;
    parts[i].last = i == n - 1;
  }
  // The first stripe deflates here while the others have threads; one that
  // cannot get a thread deflates here too.
  std::vector<std::thread> threads;
  for (int i = 1; i < n; ++i) {
    Stripe* s = &parts[i];
    try {
      threads.emplace_back([=] { deflate_stripe(pixels, width, pitch, order, s); });
    } catch (const std::system_error&) {
      deflate_stripe(pixels, width, pitch, order, s);
    }
  }
  deflate_stripe(pixels, width, pitch, order, &parts[0]);
  for (auto& t : threads) t.join();

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  put_u32(&header, static_cast<uint32_t>(width));
  put_u32(&header, static_cast<uint32_t>(height));
  // 8 bits a channel, RGBA, deflate, filtered rows, not interlaced.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  put_chunk(&file, "IHDR", header.data(), header.size());
  uLong adler = adler32(0, nullptr, 0);
  for (int i = 0; i < n; ++i) {
    Stripe& s = parts[i];
    if (!s.ok) {
      *why = "the picture could not be compressed";
      return false;
    }
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.filtered));
    // The zlib stream's header (deflate, 32 KiB window, fastest level)
    // opens the first piece; its checksum closes the last.
    if (i == 0) s.deflated.insert(s.deflated.begin(), {0x78, 0x01});
    if (s.last) put_u32(&s.deflated, static_cast<uint32_t>(adler));
    put_chunk(&file, "IDAT", s.deflated.data(), s.deflated.size());
  }
  put_chunk(&file, "IEND", nullptr, 0);

  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    *why = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  const int write_errno = errno;
  if (std::fclose(out) != 0 || !written) {
    *why = std::strerror(written ? errno : write_errno);
    std::remove(path.c_str());
    return false;
  }
  return true;
}
