#include "platform/gfx/png_write.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/gfx/big_endian.h"
#include "platform/gfx/run_deflate.h"

namespace {

// A stripe's rows are filtered into a buffer small enough to stay in the
// core's cache while deflate reads it; many stripes let the threads share
// out a screen whose busy rows (text, buttons) sit in a few places, and
// each stripe's codes fit its own rows.
constexpr int rows_per_stripe = 32;
constexpr int threads_at_most = 8;

// A chunk's length, type and CRC around its data.
constexpr size_t chunk_frame = 12;

// One stripe's rows, filtered and deflated into a piece of the stream, in
// an IDAT chunk of its own at `chunk`.
struct Stripe {
  int first_row = 0, rows = 0;
  bool first = false, last = false;
  uint8_t* chunk = nullptr;
  size_t chunk_size = 0;
  uLong adler = 1;     // of the filtered rows, as zlib counts them
  uLong filtered = 0;  // their length
};

// Frames `size` bytes of data that sit at `at + 8` as a chunk of `type`
// (its length before, its CRC after); returns the chunk's whole size.
size_t frame_chunk(uint8_t* at, const char* type, size_t size) {
  store_be32(at, static_cast<uint32_t>(size));
  std::memcpy(at + 4, type, 4);
  store_be32(at + 8 + size, static_cast<uint32_t>(crc32(0, at + 4, static_cast<uInt>(size + 4))));
  return size + chunk_frame;
}

// Each row as PNG's "sub" filter gives it (every byte less the same byte of
// the pixel to its left), pixels in R G B A order. A pixel is handled as one
// word: its bytes are subtracted apart, without borrows between them.
void filter_rows(const uint8_t* pixels, int width, int pitch, PixelBytes order, const Stripe& s,
                 uint8_t* out) {
  const size_t row_bytes = 1 + size_t(width) * 4;
  const bool bgra = order == PixelBytes::bgra;
  for (int y = 0; y < s.rows; ++y) {
    const uint8_t* in = pixels + size_t(s.first_row + y) * size_t(pitch);
    uint8_t* o = out + size_t(y) * row_bytes;
    *o++ = 1;
    uint32_t left = 0;
    for (int x = 0; x < width; ++x) {
      uint32_t px;
      std::memcpy(&px, in + size_t(x) * 4, 4);
      // Little-endian words: R is the low byte; BGRA's B and R change places.
      if (bgra) px = (px & 0xff00ff00u) | ((px >> 16) & 0xffu) | ((px & 0xffu) << 16);
      const uint32_t high = 0x80808080u;
      const uint32_t d = ((px | high) - (left & ~high)) ^ ((px ^ ~left) & high);
      std::memcpy(o + size_t(x) * 4, &d, 4);
      left = px;
    }
  }
}

// Filters and deflates a stripe on its own (no history from the stripe
// before), as a piece of the stream that ends on a byte boundary or ends the
// stream, framed as a chunk. `filtered` and `tokens` are the thread's own
// room for the stripe's bytes; neither is cleared first: the rows fill the
// one, the encoder the other, and it writes only what it says it wrote.
void write_stripe(const uint8_t* pixels, int width, int pitch, PixelBytes order, uint8_t* filtered,
                  uint16_t* tokens, Stripe* s) {
  const size_t size = (1 + size_t(width) * 4) * size_t(s->rows);
  filter_rows(pixels, width, pitch, order, *s, filtered);
  s->filtered = size;
  s->adler = adler32(adler32(0, nullptr, 0), filtered, static_cast<uInt>(size));
  uint8_t* data = s->chunk + 8;
  size_t written = 0;
  if (s->first) {
    // The zlib stream's header (deflate, 32 KiB window, fastest level)
    // opens the first piece; its checksum is a chunk of its own at the end.
    data[0] = 0x78;
    data[1] = 0x01;
    written = 2;
  }
  written += deflate_runs(filtered, size, s->last, data + written, tokens);
  s->chunk_size = frame_chunk(s->chunk, "IDAT", written);
}

int chosen_stripes(int height, int asked) {
  if (asked > 0) return std::clamp(asked, 1, std::max(1, height));
  return std::max(1, (height + rows_per_stripe - 1) / rows_per_stripe);
}

int chosen_threads(int stripes) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 1;  // the browser's build has no threads
#endif
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min(cores, stripes), 1, threads_at_most);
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
    parts[i].first = i == 0;
    parts[i].last = i == n - 1;
  }
  // The file is laid out in one buffer: the signature and header, then
  // room for each stripe's chunk at the most it can take (only what is
  // written is ever touched), then the checksum's chunk and the end. Each
  // thread's room for a stripe's filtered bytes and tokens is made here
  // too, at once: memory mapped and unmapped by many threads stalls them
  // all on this machine's page tables.
  const size_t head = 8 + chunk_frame + 13;
  size_t stripe_bytes = 0;
  for (const Stripe& s : parts)
    stripe_bytes = std::max(stripe_bytes, (1 + size_t(width) * 4) * size_t(s.rows));
  const size_t room = chunk_frame + 2 + deflate_runs_room(stripe_bytes);
  const size_t tail = chunk_frame + 4 + chunk_frame;
  const std::unique_ptr<uint8_t[]> file(new uint8_t[head + size_t(n) * room + tail]);
  for (int i = 0; i < n; ++i) parts[i].chunk = file.get() + head + size_t(i) * room;
  const int threads_used = chosen_threads(n);
  const size_t scratch_bytes = (stripe_bytes * 3 + 2 + 63) / 64 * 64;  // the bytes, then tokens
  const std::unique_ptr<uint8_t[]> scratch(new uint8_t[size_t(threads_used) * scratch_bytes]);

  // The threads take the stripes in turn; this one takes them too, and
  // does them all when no other thread can be had.
  std::atomic<int> next{0};
  auto write_stripes = [&](int thread) {
    uint8_t* filtered = scratch.get() + size_t(thread) * scratch_bytes;
    uint16_t* tokens = reinterpret_cast<uint16_t*>(filtered + (stripe_bytes + 1) / 2 * 2);
    for (int i = next++; i < n; i = next++)
      write_stripe(pixels, width, pitch, order, filtered, tokens, &parts[size_t(i)]);
  };
  std::vector<std::thread> threads;
  for (int i = 1; i < threads_used; ++i) {
    try {
      threads.emplace_back(write_stripes, i);
    } catch (const std::system_error&) {
      break;
    }
  }
  write_stripes(0);
  for (auto& t : threads) t.join();

  uint8_t* at = file.get();
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  at = std::copy(signature, signature + 8, at);
  store_be32(at + 8, static_cast<uint32_t>(width));
  store_be32(at + 12, static_cast<uint32_t>(height));
  // 8 bits a channel, RGBA, deflate, filtered rows, not interlaced.
  const uint8_t rest[5] = {8, 6, 0, 0, 0};
  std::copy(rest, rest + 5, at + 16);
  at += frame_chunk(at, "IHDR", 13);
  // The chunks close up behind each other (each moves down, never up).
  uLong adler = adler32(0, nullptr, 0);
  for (const Stripe& s : parts) {
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.filtered));
    std::memmove(at, s.chunk, s.chunk_size);
    at += s.chunk_size;
  }
  store_be32(at + 8, static_cast<uint32_t>(adler));
  at += frame_chunk(at, "IDAT", 4);
  at += frame_chunk(at, "IEND", 0);
  const size_t total = size_t(at - file.get());

  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    *why = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(file.get(), 1, total, out) == total;
  const int write_errno = errno;
  if (std::fclose(out) != 0 || !written) {
    *why = std::strerror(written ? errno : write_errno);
    std::remove(path.c_str());
    return false;
  }
  return true;
}
