#include "platform/gfx/png_write.h"

#include "platform/gfx/big_endian.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a strict reader sees in the file: every chunk's CRC right, and the
// IDAT chunks together one zlib stream whose checksum holds and that
// inflates to exactly the filtered rows. Empty when all is well.
std::string stream_faults(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), {});
  if (f.size() < 8 || std::memcmp(f.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return "no signature";
  std::vector<uint8_t> idat;
  size_t at = 8;
  bool ended = false;
  while (at + 12 <= f.size() && !ended) {
    const uint32_t len = load_be32(&f[at]);
    if (at + 12 + len > f.size()) return "a chunk runs past the end";
    const std::string type(reinterpret_cast<const char*>(&f[at + 4]), 4);
    if (crc32(0, &f[at + 4], len + 4) != load_be32(&f[at + 8 + len])) return "bad CRC in " + type;
    if (type == "IDAT") idat.insert(idat.end(), &f[at + 8], &f[at + 8 + len]);
    ended = type == "IEND";
    at += 12 + len;
  }
  if (!ended || at != f.size()) return "no IEND at the end";
  std::vector<uint8_t> rows(size_t(height) * (1 + size_t(width) * 4) + 1);
  uLongf got = rows.size();
  const int rc = uncompress(rows.data(), &got, idat.data(), idat.size());
  if (rc != Z_OK) return "zlib says " + std::to_string(rc);
  if (got != rows.size() - 1) return "inflated to " + std::to_string(got) + " bytes";
  return "";
}

class PngWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("glyphfall-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Pictures cut into one stripe, a few, rows that do not share out evenly,
// more stripes than the writer would choose, and as many as rows; both byte
// orders; rows with padding after them. Each reads back pixel for pixel.
TEST_F(PngWriteTest, EveryStripingReadsBackAsTheSamePixels) {
  struct Case {
    int width, height, stripes;
    PixelBytes order;
    int padding;  // bytes after each row
  };
  const Case cases[] = {
      {7, 5, 1, PixelBytes::rgba, 0},      {64, 130, 3, PixelBytes::bgra, 0},
      {33, 101, 7, PixelBytes::rgba, 12},  {5, 9, 9, PixelBytes::bgra, 4},
      {1, 1, 0, PixelBytes::rgba, 0},      {1080, 1920, 0, PixelBytes::bgra, 0},
      {300, 257, 16, PixelBytes::bgra, 0},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " in " +
                 std::to_string(c.stripes) + " stripes");
    const int pitch = c.width * 4 + c.padding;
    std::vector<uint8_t> pixels(size_t(pitch) * c.height);
    // Runs of one colour and noise, so that deflate's matches cross rows and stripes.
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = (i / 4096) % 2 ? uint8_t(random()) : uint8_t(i % 4 * 60 + 5);
    const std::string path = (dir_ / "picture.png").string();
    std::string why;
    ASSERT_TRUE(write_png(path, pixels.data(), c.width, c.height, pitch, c.order, &why, c.stripes))
        << why;
    EXPECT_EQ(stream_faults(path, c.width, c.height), "");
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, c.width);
    ASSERT_EQ(rgba->h, c.height);
    int differing = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint8_t* want = &pixels[size_t(y) * pitch + size_t(x) * 4];
        const uint8_t* got = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const bool bgra = c.order == PixelBytes::bgra;
        if (got[0] != want[bgra ? 2 : 0] || got[1] != want[1] || got[2] != want[bgra ? 0 : 2] ||
            got[3] != want[3])
          ++differing;
      }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
  }
}

TEST_F(PngWriteTest, AFileThatCannotBeWrittenIsSaidAndNotLeft) {
  const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
  std::string why;
  const fs::path nowhere = dir_ / "no" / "such.png";
  EXPECT_FALSE(write_png(nowhere.string(), pixels.data(), 4, 4, 16, PixelBytes::rgba, &why));
  EXPECT_NE(why, "");
  EXPECT_FALSE(fs::exists(nowhere));
  why.clear();
  EXPECT_FALSE(
      write_png((dir_ / "empty.png").string(), pixels.data(), 0, 4, 16, PixelBytes::rgba, &why));
  EXPECT_NE(why, "");
  EXPECT_FALSE(fs::exists(dir_ / "empty.png"));
}

}  // namespace
