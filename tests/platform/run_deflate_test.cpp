#include "platform/gfx/run_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// The pieces `data` is cut into at `cuts`, deflated apart and joined, as
// the screenshot's stripes are.
std::vector<uint8_t> deflate_in_pieces(const std::vector<uint8_t>& data,
                                       const std::vector<size_t>& cuts) {
  std::vector<uint8_t> stream;
  std::vector<uint16_t> scratch(data.size() + 1);
  size_t from = 0;
  for (size_t i = 0; i <= cuts.size(); ++i) {
    const size_t to = i < cuts.size() ? cuts[i] : data.size();
    std::vector<uint8_t> out(deflate_runs_room(to - from));
    const size_t n =
        deflate_runs(data.data() + from, to - from, i == cuts.size(), out.data(), scratch.data());
    EXPECT_LE(n, out.size());
    stream.insert(stream.end(), out.begin(), out.begin() + long(n));
    from = to;
  }
  return stream;
}

// What zlib's inflater makes of a raw deflate stream; it must end exactly
// where the stream does.
std::string inflated(const std::vector<uint8_t>& stream, size_t expected, std::string* fault) {
  std::string out(expected + 1, '\0');
  z_stream z{};
  inflateInit2(&z, -15);
  z.next_in = const_cast<uint8_t*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&z, Z_FINISH);
  if (rc != Z_STREAM_END)
    *fault = "inflate says " + std::to_string(rc) + (z.msg ? std::string(": ") + z.msg : "");
  else if (z.avail_in != 0)
    *fault = std::to_string(z.avail_in) + " bytes after the stream's end";
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

std::vector<uint8_t> byte_then_run(uint8_t byte, size_t run) {
  return std::vector<uint8_t>(run + 1, byte);
}

// Symbol k as often as the k-th Fibonacci number: a Huffman tree over
// these counts is far deeper than deflate's fifteen bits allow.
std::vector<uint8_t> fibonacci_counts(int symbols, bool as_runs) {
  std::vector<uint8_t> data;
  uint32_t a = 1, b = 1;
  for (int k = 0; k < symbols; ++k) {
    for (uint32_t i = 0; i < a; ++i) {
      if (as_runs) {
        // A literal and then a run of k + 3, so that the run lengths' symbols are skewed too.
        data.push_back(uint8_t(k));
        data.insert(data.end(), size_t(k) + 3, uint8_t(k));
        data.push_back(uint8_t(255 - k));
      } else {
        data.push_back(uint8_t(k * 11));
      }
    }
    const uint32_t c = a + b;
    a = b;
    b = c;
  }
  if (!as_runs) std::shuffle(data.begin(), data.end(), std::mt19937(3));
  return data;
}

TEST(RunDeflate, EveryKindOfInputInflatesBackWholeOrInPieces) {
  std::mt19937 random(11);
  std::vector<uint8_t> noise(100000);
  for (auto& b : noise) b = uint8_t(random());
  std::vector<uint8_t> every_byte(256);
  for (int i = 0; i < 256; ++i) every_byte[i] = uint8_t(i);
  std::shuffle(every_byte.begin(), every_byte.end(), random);
  // A filtered screen: mostly zeros, a few small steps, a row mark every 4321 bytes.
  std::vector<uint8_t> screen(4321 * 40, 0);
  for (size_t i = 0; i < screen.size(); ++i)
    if (i % 4321 == 0)
      screen[i] = 1;
    else if (random() % 50 == 0)
      screen[i] = uint8_t(random() % 5 + 254);

  struct Case {
    std::string name;
    std::vector<uint8_t> data;
  };
  std::vector<Case> cases = {
      {"nothing", {}},
      {"one byte", {7}},
      {"two equal", {7, 7}},
      {"three equal", {7, 7, 7}},
      {"four equal", {7, 7, 7, 7}},
      {"every byte once", every_byte},
      {"noise", noise},
      {"a screen", screen},
      {"deep tree of literals", fibonacci_counts(24, false)},
      {"deep tree of literals and runs", fibonacci_counts(20, true)},
  };
  // Runs about the longest a match can be, where a run is cut in two.
  for (size_t run : {256, 257, 258, 259, 260, 261, 262, 516, 517, 518, 519, 100000})
    cases.push_back({"a run of " + std::to_string(run), byte_then_run(0, run)});

  for (const Case& c : cases) {
    const size_t n = c.data.size();
    const std::vector<std::vector<size_t>> cuttings = {
        {}, {n / 2}, {0, n / 3, n / 3, 2 * n / 3}, {n}};
    for (const auto& cuts : cuttings) {
      SCOPED_TRACE(c.name + " in " + std::to_string(cuts.size() + 1) + " pieces");
      std::string fault;
      const std::string back = inflated(deflate_in_pieces(c.data, cuts), n, &fault);
      EXPECT_EQ(fault, "");
      EXPECT_TRUE(back == std::string(c.data.begin(), c.data.end()));
    }
  }
}

TEST(RunDeflate, AScreenPacksAboutAsTightAsZlibsRunLengthSetting) {
  // Small steps and runs, like a gradient's filtered rows.
  std::mt19937 random(5);
  std::vector<uint8_t> screen(4321 * 32);
  for (size_t i = 0; i < screen.size(); ++i)
    screen[i] = random() % 8 == 0 ? uint8_t(random() % 3) : 0;
  std::vector<uint8_t> ours = deflate_in_pieces(screen, {});
  uLongf zlib_size = compressBound(uLong(screen.size()));
  std::vector<uint8_t> zlib_out(zlib_size);
  z_stream z{};
  deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE);
  z.next_in = screen.data();
  z.avail_in = uInt(screen.size());
  z.next_out = zlib_out.data();
  z.avail_out = uInt(zlib_out.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  deflateEnd(&z);
  EXPECT_LT(double(ours.size()), 1.05 * double(z.total_out))
      << ours.size() << " bytes against zlib's " << z.total_out;
}

}  // namespace
