#include "platform/gfx/png_read.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "kit/png_fixture.h"

namespace {

namespace fs = std::filesystem;

// The picture's rows, pitch aside, or "" for none.
std::string pixels_of(SDL_Surface* s) {
  if (!s) return "";
  std::string out;
  for (int y = 0; y < s->h; ++y)
    out.append(static_cast<const char*>(s->pixels) + size_t(y) * s->pitch, size_t(s->w) * 4);
  return out;
}

// What SDL_image reads there, next to what read_plain_png does: format,
// size and pixels; "" when the first does not read it.
struct BothReads {
  std::string image_lib, plain;
  bool plain_read = false;
};
BothReads read_both(const std::string& path) {
  BothReads r;
  auto describe = [](SDL_Surface* s) {
    if (!s) return std::string();
    std::string d = std::string(SDL_GetPixelFormatName(s->format->format)) + " " +
                    std::to_string(s->w) + "x" + std::to_string(s->h) + " " + pixels_of(s);
    SDL_FreeSurface(s);
    return d;
  };
  r.image_lib = describe(IMG_Load(path.c_str()));
  SDL_Surface* plain = read_plain_png(path);
  r.plain_read = plain != nullptr;
  r.plain = describe(plain);
  return r;
}

int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// `pixels` (RGBA rows) filtered as PNG's book says, row y with filter
// `filters[y % size]`.
std::string filtered(const std::vector<uint8_t>& pixels, int width, int height,
                     const std::vector<int>& filters) {
  const size_t row = size_t(width) * 4;
  std::string out;
  for (int y = 0; y < height; ++y) {
    const int f = filters[size_t(y) % filters.size()];
    out.push_back(char(f));
    for (size_t i = 0; i < row; ++i) {
      const int x = pixels[y * row + i];
      const int a = i >= 4 ? pixels[y * row + i - 4] : 0;
      const int b = y > 0 ? pixels[(y - 1) * row + i] : 0;
      const int c = i >= 4 && y > 0 ? pixels[(y - 1) * row + i - 4] : 0;
      const int predicted = f == 1   ? a
                            : f == 2 ? b
                            : f == 3 ? (a + b) / 2
                            : f == 4 ? paeth(a, b, c)
                                     : 0;
      out.push_back(char(uint8_t(x - predicted)));
    }
  }
  return out;
}

class PngReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IMG_Init(IMG_INIT_PNG);
    dir_ =
        fs::temp_directory_path() /
        ("glyphfall-png-read-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path dir_;
};

TEST_F(PngReadTest, EveryShippedSpriteReadsAsSdlImageReadsIt) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(GLYPHFALL_ASSETS_DIR) / "sprites")) {
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const BothReads r = read_both(entry.path().string());
    ASSERT_TRUE(r.plain_read);
    ASSERT_NE(r.image_lib, "");
    EXPECT_TRUE(r.plain == r.image_lib);
    ++files;
  }
  EXPECT_GT(files, 100);
}

// Rows of every filter, alone and mixed, on noise and on smooth runs, one
// stream cut over several chunks: each picture reads back pixel for pixel.
TEST_F(PngReadTest, EveryFilterRestoresThePixels) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<int> filters;
    int idat_chunks;
  };
  const Case cases[] = {
      {"none", 9, 4, {0}, 1},      {"sub", 17, 5, {1}, 1},
      {"up", 8, 7, {2}, 3},        {"average", 13, 6, {3}, 1},
      {"paeth", 31, 9, {4}, 2},    {"mixed", 64, 40, {4, 0, 3, 1, 2}, 5},
      {"one pixel", 1, 1, {4}, 1}, {"one column", 1, 12, {1, 3, 4}, 1},
  };
  std::mt19937 random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> pixels(size_t(c.width) * c.height * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = (i / 64) % 2 ? uint8_t(random()) : uint8_t(i % 4 * 50 + i / 64);
    PngParts parts;
    parts.width = c.width;
    parts.height = c.height;
    parts.rows = filtered(pixels, c.width, c.height, c.filters);
    parts.idat_chunks = c.idat_chunks;
    const std::string path = write("picture.png", parts.png());
    SDL_Surface* s = read_plain_png(path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_TRUE(pixels_of(s) == std::string(pixels.begin(), pixels.end()));
    SDL_FreeSurface(s);
    EXPECT_TRUE(read_both(path).plain == read_both(path).image_lib);
  }
}

// What this reader does not take (other kinds of PNG, damaged files) it
// leaves to SDL_image, which reads the kinds and refuses the damage.
TEST_F(PngReadTest, OtherKindsAndDamagedFilesAreLeftToSdlImage) {
  PngParts good;
  good.width = 6;
  good.height = 5;
  const std::vector<uint8_t> pixels(6 * 5 * 4, 77);
  good.rows = filtered(pixels, 6, 5, {2, 1});
  SDL_Surface* base = read_plain_png(write("good.png", good.png()));
  ASSERT_NE(base, nullptr) << "the cases' base is read";
  SDL_FreeSurface(base);

  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases;
  auto with = [&](auto change) {
    PngParts p = good;
    change(p);
    return p.png();
  };
  cases.push_back({"RGB", with([](PngParts& p) { p.header_tail[1] = 2; })});
  cases.push_back({"a palette", with([](PngParts& p) { p.header_tail[1] = 3; })});
  cases.push_back({"16 bits a channel", with([](PngParts& p) { p.header_tail[0] = 16; })});
  cases.push_back({"interlaced", with([](PngParts& p) { p.header_tail[4] = 1; })});
  cases.push_back({"filter 5", with([](PngParts& p) { p.rows[0] = 5; })});
  cases.push_back({"a row short", with([](PngParts& p) { p.rows.resize(p.rows.size() - 25); })});
  cases.push_back({"a byte more", with([](PngParts& p) { p.rows += 'x'; })});
  cases.push_back({"bytes after the end", with([](PngParts& p) { p.after = "junk"; })});
  cases.push_back({"no width", with([](PngParts& p) { p.width = 0; })});
  cases.push_back({"too wide", with([](PngParts& p) { p.width = 1 << 20; })});
  std::string bad_crc = good.png();
  bad_crc[bad_crc.size() - 20] ^= 1;  // inside the IDAT chunk's data
  cases.push_back({"a CRC wrong", bad_crc});
  cases.push_back({"cut short", good.png().substr(0, 60)});
  cases.push_back({"not a PNG", "GIF89a"});
  cases.push_back({"empty", ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_plain_png(write("case.png", c.bytes)), nullptr);
  }
  EXPECT_EQ(read_plain_png((dir_ / "missing.png").string()), nullptr);
  EXPECT_EQ(read_plain_png(dir_.string()), nullptr) << "a folder";
}

}  // namespace
