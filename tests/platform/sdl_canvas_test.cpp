#include "platform/gfx/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/fonts.h"
#include "platform/gfx/sprites.h"
#include "platform/host/window_host.h"

namespace {

namespace fs = std::filesystem;

constexpr Color blue{0, 0, 255}, green{0, 255, 0}, magenta{255, 0, 255};

std::string font_path() {
#ifdef GLYPHFALL_ASSETS_DIR
  const fs::path shipped = fs::path(GLYPHFALL_ASSETS_DIR) / "fonts/arial.ttf";
  if (fs::exists(shipped)) return shipped.string();
#endif
  return "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
}

// Channels within a little of each other, for blended and filtered pixels.
bool near(Color a, Color b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string show(Color c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "(%d,%d,%d)", c.r, c.g, c.b);
  return buf;
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
  double cx() const { return (x0 + x1) / 2.0; }
  double cy() const { return (y0 + y1) / 2.0; }
};

// The bounding box of every lit pixel in a region.
Box ink(SdlCanvas& c, int x0, int y0, int x1, int y1) {
  Box b;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color p = c.pixel(x, y);
      if (p.r + p.g + p.b < 90) continue;
      b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    }
  return b;
}

// A temp sprites folder with "spr_test": two 20 x 20 frames, origin in the
// middle; frame 0 is white on its left half and blue on its right, frame 1
// is green. "spr_corner" is the same image with its origin top-left;
// "spr_lost" names a file that is not there.
class SdlCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("glyphfall-canvas-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto fill = [&](int x, int w, Color c) {
      SDL_Rect r{x, 0, w, 20};
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    };
    fill(0, 10, colors::white);
    fill(10, 10, blue);
    fill(20, 20, green);
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "spr_test.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::ofstream(dir_ / "manifest.json") << R"({"sprites": [
      {"name": "spr_test", "file": "spr_test.png", "frames": 2, "width": 20, "height": 20,
       "xorigin": 10, "yorigin": 10},
      {"name": "spr_corner", "file": "spr_test.png", "frames": 2, "width": 20, "height": 20},
      {"name": "spr_lost", "file": "nowhere.png", "width": 20, "height": 20}]})";
    std::string error;
    ASSERT_TRUE(sheet_.load(dir_.string(), &error)) << error;
    canvas_ = SdlCanvas::offscreen(fonts_, sheet_);
    ASSERT_TRUE(canvas_->ok()) << canvas_->error();
    canvas_->begin_frame();
  }
  void TearDown() override { fs::remove_all(dir_); }

  FontId load_font(int size) {
    FontId id = fonts_.load(font_path(), size, 32, 255);
    EXPECT_NE(id, no_font) << fonts_.last_error();
    return id;
  }

  fs::path dir_;
  FontLibrary fonts_;
  SpriteSheet sheet_;
  std::unique_ptr<SdlCanvas> canvas_;
};

TEST_F(SdlCanvasTest, FilledRectCoversFromItsFirstCornerUpToItsSecond) {
  canvas_->rect(300, 400, 100, 200, colors::red, 1, false);  // corners in either order
  canvas_->rect(500, 500, 600, 600, colors::yellow, 1, true);
  canvas_->end_frame();
  struct Probe {
    int x, y;
    Color want;
  };
  const Probe probes[] = {
      {100, 200, colors::red},    {299, 399, colors::red},   {200, 300, colors::red},
      {99, 200, colors::black},   {300, 300, colors::black}, {200, 400, colors::black},
      {500, 550, colors::yellow}, {550, 550, colors::black},  // an outline is hollow
  };
  for (const Probe& p : probes) EXPECT_EQ(canvas_->pixel(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST_F(SdlCanvasTest, SpriteSitsOnItsOriginWithFrameFlipTurnAndTint) {
  struct Probe {
    int dx, dy;
    Color want;
  };
  struct Case {
    const char* what;
    const char* name;
    int image;
    SpriteStyle style;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"plain",
       "spr_test",
       0,
       {},
       {{-5, 0, colors::white},
        {5, 0, blue},
        {-10, -10, colors::white},
        {9, 9, blue},
        {-11, 0, colors::black},
        {10, 0, colors::black},
        {0, -11, colors::black},
        {0, 10, colors::black}}},
      {"frame wraps", "spr_test", 3, {}, {{-5, 0, green}, {5, 0, green}}},
      {"mirrored",
       "spr_test",
       0,
       {-1, 1},
       {{-5, 0, blue}, {5, 0, colors::white}, {-11, 0, colors::black}}},
      {"doubled",
       "spr_test",
       0,
       {2, 2},
       {{-15, 15, colors::white}, {15, -15, blue}, {21, 0, colors::black}}},
      {"turned a quarter anticlockwise",
       "spr_test",
       0,
       {1, 1, 90},
       {{0, -5, blue}, {0, 5, colors::white}}},
      {"corner origin mirrored",
       "spr_corner",
       0,
       {-1, 1},
       {{-5, 5, colors::white}, {-15, 5, blue}, {5, 5, colors::black}, {-5, -5, colors::black}}},
      {"tinted red",
       "spr_test",
       0,
       {1, 1, 0, colors::red},
       {{-5, 0, colors::red}, {5, 0, colors::black}}},
  };
  int x = 100;
  for (const Case& c : cases) {
    canvas_->sprite(c.name, c.image, x, 300, c.style);
    for (const Probe& p : c.probes) {
      Color got = canvas_->pixel(x + p.dx, 300 + p.dy);
      EXPECT_TRUE(near(got, p.want))
          << c.what << " at " << p.dx << "," << p.dy << ": " << show(got);
    }
    x += 100;
  }
}

// A sprite kept one file per frame draws the whole of the frame's own file.
TEST_F(SdlCanvasTest, ASplitSpriteDrawsEachFrameFromItsOwnFile) {
  const fs::path split = dir_ / "split";
  fs::create_directories(split);
  const Color fills[2] = {colors::red, green};
  for (int f = 0; f < 2; ++f) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, fills[f].r, fills[f].g, fills[f].b, 255));
    const fs::path file = split / ("spr_split_" + std::to_string(f) + ".png");
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  std::ofstream(split / "manifest.json") << R"({"sprites": [
    {"name": "spr_split", "frame_files": ["spr_split_0.png", "spr_split_1.png"], "frames": 2,
     "width": 20, "height": 20, "xorigin": 10, "yorigin": 10}]})";
  SpriteSheet sheet;
  std::string error;
  ASSERT_TRUE(sheet.load(split.string(), &error)) << error;
  auto canvas = SdlCanvas::offscreen(fonts_, sheet);
  canvas->begin_frame();
  for (int image : {0, 1, 3}) canvas->sprite("spr_split", image, 100 + 100 * image, 300, {});
  canvas->end_frame();
  struct Probe {
    int x;
    Color want;
  };
  for (Probe p : {Probe{91, colors::red}, Probe{109, colors::red}, Probe{200, green},
                  Probe{209, green}, Probe{400, green}, Probe{211, colors::black}})
    EXPECT_TRUE(near(canvas->pixel(p.x, 300), p.want))
        << p.x << ": " << show(canvas->pixel(p.x, 300));
}

TEST_F(SdlCanvasTest, AdditiveBlendAddsForEveryPrimitive) {
  canvas_->rect(0, 0, 1080, 200, colors::gray, 1, false);
  canvas_->rect(0, 300, 100, 400, colors::red, 0.5, false);  // normal blending mixes
  canvas_->set_blend(BlendMode::additive);
  canvas_->rect(0, 0, 100, 100, Color{20, 30, 40}, 1, false);
  canvas_->circle(300, 50, 40, Color{20, 30, 40}, Color{20, 30, 40}, 1, false);
  canvas_->line(450, 50, 550, 50, 20, Color{20, 30, 40}, 1);
  canvas_->sprite("spr_test", 1, 700, 50, {});
  canvas_->set_blend(BlendMode::normal);
  canvas_->end_frame();
  const Color added{148, 158, 168};
  EXPECT_TRUE(near(canvas_->pixel(50, 50), added)) << show(canvas_->pixel(50, 50));
  EXPECT_TRUE(near(canvas_->pixel(300, 50), added)) << show(canvas_->pixel(300, 50));
  EXPECT_TRUE(near(canvas_->pixel(500, 50), added)) << show(canvas_->pixel(500, 50));
  EXPECT_TRUE(near(canvas_->pixel(700, 50), Color{128, 255, 128})) << show(canvas_->pixel(700, 50));
  EXPECT_TRUE(near(canvas_->pixel(50, 350), Color{128, 0, 0})) << show(canvas_->pixel(50, 350));
}

TEST_F(SdlCanvasTest, TextInkSitsWhereItsAlignmentPutsIt) {
  canvas_->font = load_font(60);
  struct Case {
    HAlign h;
    VAlign v;
    double x, y;
  };
  const Case cases[] = {
      {HAlign::center, VAlign::middle, 540, 300},
      {HAlign::right, VAlign::top, 900, 600},
      {HAlign::left, VAlign::bottom, 100, 1000},
  };
  for (const Case& c : cases) {
    TextStyle st;
    st.halign = c.h;
    st.valign = c.v;
    canvas_->text(c.x, c.y, "HOLMEN", st);
    Box b = ink(*canvas_, int(c.x) - 400, int(c.y) - 150, int(c.x) + 400, int(c.y) + 150);
    ASSERT_FALSE(b.empty());
    const double width = canvas_->text_width("HOLMEN");
    EXPECT_NEAR(b.x1 - b.x0, width, 10);
    const double ink_x = c.h == HAlign::center ? b.cx() : c.h == HAlign::right ? b.x1 : b.x0;
    EXPECT_NEAR(ink_x, c.x, c.h == HAlign::center ? 3 : 6);
    // Capitals have no descenders: their ink starts a little below the top
    // and ends above the bottom by about the font's descent.
    const double ink_y = c.v == VAlign::middle ? b.cy() : c.v == VAlign::top ? b.y0 : b.y1;
    const double low = c.v == VAlign::middle ? -8 : c.v == VAlign::top ? 1 : -25;
    const double high = c.v == VAlign::middle ? 8 : c.v == VAlign::top ? 20 : -1;
    EXPECT_GE(ink_y - c.y, low);
    EXPECT_LE(ink_y - c.y, high);
    canvas_->begin_frame();
  }
}

// Every size of one font file reads the same bytes: a size released (the
// game drops display sizes it no longer needs) leaves the others drawing; a
// file that is not there gives no font and says which file.
TEST_F(SdlCanvasTest, SizesOfOneFontFileOutliveEachOther) {
  const FontId small = load_font(30), large = load_font(60);
  const double small_width = fonts_.text_width(small, "HOLMEN");
  fonts_.release(small);
  EXPECT_FALSE(fonts_.valid(small));
  const FontId again = load_font(30);
  for (FontId f : {large, again}) {
    canvas_->font = f;
    canvas_->text(540, 400, "HOLMEN", TextStyle{});
    Box b = ink(*canvas_, 0, 200, 1080, 600);
    ASSERT_FALSE(b.empty()) << "font " << f;
    EXPECT_NEAR(b.x1 - b.x0, fonts_.text_width(f, "HOLMEN"), 10);
    canvas_->begin_frame();
  }
  EXPECT_NEAR(fonts_.text_width(again, "HOLMEN"), small_width, 0.5);
  EXPECT_NEAR(fonts_.text_width(large, "HOLMEN"), 2 * small_width, 12);
  const std::string lost = (dir_ / "lost.ttf").string();
  EXPECT_EQ(fonts_.load(lost, 30, 32, 255), no_font);
  EXPECT_NE(fonts_.last_error().find(lost), std::string::npos) << fonts_.last_error();
}

// A file is found to be no font by its first load, and each further size
// of it is refused too (a file's later sizes open only at their first use
// once one size has opened), the message naming the file.
TEST_F(SdlCanvasTest, AFileThatIsNoFontIsRefusedAtEverySize) {
  std::string real;
  {
    std::ifstream in(font_path(), std::ios::binary);
    real.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(real.size(), 4096u);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"text", "this is not a font\n"},
      {"empty", ""},
      {"a font's first 4 kB", real.substr(0, 4096)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (dir_ / (std::string(c.what) + ".ttf")).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    for (int size : {30, 60, 30}) {
      EXPECT_EQ(fonts_.load(path, size, 32, 255), no_font) << size;
      EXPECT_NE(fonts_.last_error().find(path), std::string::npos) << fonts_.last_error();
    }
  }
}

// The game's display face draws Å and Ø taller than its ascent; a row of
// labels still shares one baseline and one middle whatever letters each has.
TEST_F(SdlCanvasTest, LabelsWithAndWithoutRingedLettersShareOneBaseline) {
#ifdef GLYPHFALL_ASSETS_DIR
  const FontId display = fonts_.load(GLYPHFALL_ASSETS_DIR "/fonts/display.otf", 30, 32, 255);
  ASSERT_NE(display, no_font) << fonts_.last_error();
  for (FontId f : {display, load_font(60)}) {
    canvas_->font = f;
    for (VAlign v : {VAlign::top, VAlign::middle, VAlign::bottom}) {
      TextStyle st;
      st.halign = HAlign::center;
      st.valign = v;
      const char* labels[] = {"POENG", "NIVÅ", "SPRÅK", "ØL", "MAT"};
      std::vector<int> baselines;
      for (int i = 0; i < 5; ++i) {
        canvas_->text(110 + 200 * i, 400, labels[i], st);
        Box b = ink(*canvas_, 200 * i + 10, 250, 200 * i + 210, 550);
        ASSERT_FALSE(b.empty()) << labels[i];
        baselines.push_back(b.y1);
      }
      for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(baselines[i], baselines[0], 1)
            << labels[i] << " against " << labels[0] << ", font " << f;
      canvas_->begin_frame();
    }
  }
#endif
}

TEST_F(SdlCanvasTest, WrappedTextBreaksOnSpacesAndShadesTopToBottom) {
  canvas_->font = load_font(60);
  for (char32_t c : {U'Æ', U'Ø', U'Å'}) EXPECT_TRUE(fonts_.has_glyph(canvas_->font, c));
  TextStyle st;
  st.halign = HAlign::center;
  st.wrap_width = canvas_->text_width("ÆØÅ ÆØÅ") - 10;
  st.top = colors::red;
  st.bottom = blue;
  canvas_->text(540, 200, "ÆØÅ ÆØÅ", st);
  Box b = ink(*canvas_, 0, 150, 1080, 500);
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR(b.x1 - b.x0, canvas_->text_width("ÆØÅ"), 10);  // one word a line
  EXPECT_GT(b.y1 - b.y0, fonts_.line_height(canvas_->font) * 1.5);
  auto mean = [&](int y0, int y1) {
    long r = 0, bl = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) r += canvas_->pixel(x, y).r, bl += canvas_->pixel(x, y).b;
    return std::pair{r, bl};
  };
  auto [top_red, top_blue] = mean(b.y0, b.y0 + 20);
  auto [bottom_red, bottom_blue] = mean(b.y1 - 20, b.y1 + 1);
  EXPECT_GT(top_red, 2 * top_blue);
  EXPECT_GT(bottom_blue, 2 * bottom_red);

  // Without a font, layout code still gets sizes: 15 px a character, 30 a line.
  EXPECT_EQ(fonts_.text_width(no_font, "ÆØÅ"), 45);
  EXPECT_EQ(fonts_.text_height(no_font, "ÆØÅ"), 30);
}

TEST_F(SdlCanvasTest, SpriteWithoutImageDrawsAMagentaSquare) {
  for (const char* name : {"spr_unknown", "spr_lost"}) {
    canvas_->begin_frame();
    canvas_->sprite(name, 0, 300, 300, {});
    EXPECT_EQ(canvas_->pixel(300, 300), magenta) << name;
    EXPECT_EQ(canvas_->pixel(300 - 32, 300 + 31), magenta) << name;
    EXPECT_EQ(canvas_->pixel(300 + 33, 300), colors::black) << name;
  }
}

TEST_F(SdlCanvasTest, ManifestProblemsAreReportedAndLeaveTheSheetAlone) {
  struct Case {
    const char* json;  // nullptr: no manifest at all
    const char* mentions;
  };
  const Case cases[] = {
      {nullptr, "cannot read"},
      {"{\"sprites\": [", "JSON"},
      {"{\"sprite\": []}", "\"sprites\""},
      {R"({"sprites": [{"name": "a", "file": "a.png", "width": 10}]})", "height"},
      {R"({"sprites": [{"name": "a", "file": "a.png", "width": "10", "height": 4}]})", "width"},
      {R"({"sprites": [{"name": "a", "file": "a.png", "width": 1, "height": 1, "frames": 0}]})",
       "frames"},
      {R"({"sprites": [{"name": "a", "file": "a.png", "width": 1, "height": 1},
                        {"name": "a", "file": "b.png", "width": 1, "height": 1}]})",
       "twice"},
      {R"({"sprites": [{"name": "a", "frame_files": ["a.png"], "frames": 2, "width": 1,
                        "height": 1}]})",
       "frame files"},
      {R"({"sprites": [{"name": "a", "frame_files": ["a.png", 3], "frames": 2, "width": 1,
                        "height": 1}]})",
       "frame_files"},
  };
  for (const Case& c : cases) {
    const fs::path bad = dir_ / "bad";
    fs::remove_all(bad);
    fs::create_directories(bad);
    if (c.json) std::ofstream(bad / "manifest.json") << c.json;
    std::string error;
    EXPECT_FALSE(sheet_.load(bad.string(), &error)) << c.mentions;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  const SpriteInfo* kept = sheet_.find("spr_test");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->frames, 2);
  EXPECT_EQ(kept->xorigin, 10);
  EXPECT_EQ(sheet_.folder(), dir_.string());
}

TEST_F(SdlCanvasTest, ScreenshotIsAFullScenePng) {
  auto shot = make_offscreen_canvas(fonts_, sheet_);
  shot->begin_frame();
  shot->rect(0, 0, 10, 10, colors::orange, 1, false);
  shot->end_frame();
  const std::string path = (dir_ / "shot.png").string();
  std::string error;
  ASSERT_TRUE(save_offscreen_png(*shot, path, &error)) << error;
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, 1080);
  EXPECT_EQ(back->h, 1920);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + 5 * rgba->pitch + 5 * 4;
  EXPECT_EQ((Color{px[0], px[1], px[2]}), colors::orange);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(back);
  EXPECT_FALSE(save_offscreen_png(*shot, (dir_ / "no/such/dir.png").string(), &error));
  EXPECT_NE(error.find("no/such/dir.png"), std::string::npos) << error;
}

// The window tests' video driver, given back as it was when the test ends:
// SDL's offscreen driver, or its dummy one under the sanitizers, where Mesa
// (which the offscreen driver loads for its GL renderer) leaks at exit.
struct WindowDriverForTest {
  WindowDriverForTest() {
    if (const char* was = std::getenv("SDL_VIDEODRIVER")) before = was;
#if defined(__SANITIZE_ADDRESS__)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
#else
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
#endif
  }
  ~WindowDriverForTest() {
    before ? setenv("SDL_VIDEODRIVER", before->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
  }
  std::optional<std::string> before;
};

// The window loop with SDL's offscreen video driver: SDL events pushed as if
// from the window come out as scene input through the letterbox.
TEST(WindowHost, TurnsWindowEventsIntoSceneInputUntilClosed) {
  WindowDriverForTest driver;
  std::string why;
  ASSERT_TRUE(window_available(&why)) << why;
  FontLibrary fonts;
  SpriteSheet sheet;
  InputQueue input;
  int frame = 0;
  bool quit = false;
  FrameHooks hooks;
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  hooks.step = [&] {
    if (++frame != 2) return;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 108, e.button.y = 192;  // the middle of a 216 x 384 window
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    e = SDL_Event{};
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.25f, e.tfinger.y = 0.5f;
    e.type = SDL_FINGERDOWN;
    push(e);
    e.tfinger.fingerId = 8;  // a second finger is ignored
    push(e);
    e.tfinger.fingerId = 7;
    e.type = SDL_FINGERUP;
    push(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    push(e);
    e.key.repeat = 1;  // held keys do not repeat
    push(e);
    e = SDL_Event{};
    e.type = SDL_QUIT;
    push(e);
  };
  hooks.draw = [](Canvas& c) { c.rect(0, 0, 100, 100, colors::red, 1, false); };
  hooks.finished = [&] { return quit || frame > 30; };
  hooks.quit_requested = [&] { quit = true; };
  // Small enough for any display, so it opens at this size (a fifth of the scene's).
  WindowConfig config;
  config.width = 216;
  config.height = 384;
  ASSERT_EQ(run_window(config, fonts, sheet, input, hooks), 0);
  EXPECT_TRUE(quit);
  EXPECT_EQ(frame, 2);

  struct Want {
    RawInputKind kind;
    double x, y;
    bool lifts;
  };
  const Want wants[] = {
      {RawInputKind::pointer_down, 540, 960, false}, {RawInputKind::pointer_up, 540, 960, false},
      {RawInputKind::pointer_down, 270, 960, false}, {RawInputKind::pointer_up, 270, 960, true},
      {RawInputKind::key_back, 0, 0, false},
  };
  std::vector<RawInput> got;
  for (const RawInput& e : input.take())
    if (e.kind != RawInputKind::pointer_move) got.push_back(e);  // the window may report moves
  ASSERT_EQ(got.size(), std::size(wants));
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, wants[i].kind) << i;
    EXPECT_NEAR(got[i].x, wants[i].x, 1) << i;
    EXPECT_NEAR(got[i].y, wants[i].y, 1) << i;
    EXPECT_EQ(got[i].lifts_pointer, wants[i].lifts) << i;
  }
}

// With the banner's strip under the scene the window shows both, the scene on
// top: a click in the strip lands below the scene.
TEST(WindowHost, LetterboxesTheSceneWithTheStripUnderIt) {
  WindowDriverForTest driver;
  std::string why;
  ASSERT_TRUE(window_available(&why)) << why;
  FontLibrary fonts;
  SpriteSheet sheet;
  InputQueue input;
  int frame = 0;
  FrameHooks hooks;
  hooks.step = [&] {
    if (++frame != 2) return;
    for (int y : {192, 400}) {  // the scene's middle; the strip
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 108, e.button.y = y;
      SDL_PushEvent(&e);
    }
  };
  hooks.finished = [&] { return frame > 4; };
  WindowConfig config;
  config.display_height = 2070;
  config.width = 216;
  config.height = 414;
  ASSERT_EQ(run_window(config, fonts, sheet, input, hooks), 0);
  std::vector<RawInput> got;
  for (const RawInput& e : input.take())
    if (e.kind == RawInputKind::pointer_down) got.push_back(e);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NEAR(got[0].x, 540, 1);
  EXPECT_NEAR(got[0].y, 960, 1);
  EXPECT_NEAR(got[1].y, 2000, 1);
}

// A window's frame is drawn straight at the window's size: the display scaled
// into the letterbox, nothing of it in the bars, and hairlines still there
// when the scale makes them thinner than a pixel.
TEST_F(SdlCanvasTest, WindowCanvasDrawsTheDisplayScaledIntoTheLetterbox) {
  WindowDriverForTest driver;
  std::string why;
  ASSERT_TRUE(window_available(&why)) << why;
  struct Case {
    const char* name;
    int w, h, display_h;
    double scale, off_x, off_y;
  };
  const Case cases[] = {
      {"wide: bars left and right", 432, 384, 1920, 0.2, 108, 0},
      {"tall: bars above and below", 216, 480, 1920, 0.2, 0, 48},
      {"an odd size: bars on whole pixels", 433, 385, 1920, 0.2005, 108, 0},
      {"with the banner's strip", 300, 414, 2070, 0.2, 42, 0},
  };
  constexpr Color red{255, 0, 0}, yellow{255, 255, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, c.w, c.h, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
      auto canvas = SdlCanvas::on_renderer(fonts_, sheet_, renderer, c.display_h);
      const Letterbox box = canvas->letterbox();
      EXPECT_NEAR(box.scale, c.scale, 1e-3);
      EXPECT_EQ(box.offset_x, c.off_x);
      EXPECT_EQ(box.offset_y, c.off_y);
      canvas->begin_frame();
      canvas->rect(0, 0, 540, 960, red, 1, false);  // the scene's top left quarter
      // Over the display's bottom right corner: only its part inside shows.
      canvas->rect(900, c.display_h - 200, 1400, c.display_h + 400, colors::white, 1, false);
      canvas->rect(100, 1100, 980, 1600, green, 1, true);
      canvas->line(0, 1050, 1080, 1050, 1, yellow, 1);
      canvas->line(100, 1700, 980, 1000, 1, blue, 1);
      canvas->end_frame();

      std::vector<Uint8> px(c.w * c.h * 4);
      ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), c.w * 4),
                0)
          << SDL_GetError();
      auto at = [&](int x, int y) {
        const Uint8* p = &px[(y * c.w + x) * 4];
        return Color{p[0], p[1], p[2]};
      };
      // The output pixel that shows the display's point (x, y).
      auto out = [&](double x, double y) {
        return at(static_cast<int>(box.offset_x + x * box.scale),
                  static_cast<int>(box.offset_y + y * box.scale));
      };
      EXPECT_EQ(show(out(270, 480)), show(red));
      EXPECT_EQ(show(out(810, 480)), show(colors::black));
      EXPECT_EQ(show(out(1050, c.display_h - 20)), show(colors::white));
      // The bars stay black where the white rectangle runs past the display.
      const int right = static_cast<int>(box.offset_x + 1080 * box.scale);
      const int bottom = static_cast<int>(box.offset_y + c.display_h * box.scale);
      auto black_if_bar = [&](bool bar, int x, int y) {
        if (!bar) return;
        EXPECT_EQ(show(at(x, y)), show(colors::black)) << x << "," << y;
      };
      black_if_bar(right + 1 < c.w, right + 1, bottom - 2);
      black_if_bar(bottom + 1 < c.h, right - 2, bottom + 1);
      black_if_bar(box.offset_x > 1 || box.offset_y > 1, 0, 0);
      // Each hairline lights a pixel within one of where it runs, all along it.
      auto lit_near = [&](double x, double y, Color want) {
        const int ox = static_cast<int>(box.offset_x + x * box.scale);
        const int oy = static_cast<int>(box.offset_y + y * box.scale);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (at(std::clamp(ox + dx, 0, c.w - 1), std::clamp(oy + dy, 0, c.h - 1)) == want)
              return true;
        return false;
      };
      for (double t = 0.1; t < 0.95; t += 0.1) {
        const double x = 100 + 880 * t, y = 1100 + 500 * t;
        EXPECT_TRUE(lit_near(x, 1100, green)) << "top edge at x " << x;
        EXPECT_TRUE(lit_near(x, 1599, green)) << "bottom edge at x " << x;
        EXPECT_TRUE(lit_near(100, y, green)) << "left edge at y " << y;
        EXPECT_TRUE(lit_near(979, y, green)) << "right edge at y " << y;
        EXPECT_TRUE(lit_near(1080 * t, 1050, yellow)) << "line at x " << 1080 * t;
        EXPECT_TRUE(lit_near(100 + 880 * t, 1700 - 700 * t, blue)) << "slant at t " << t;
      }
      EXPECT_EQ(show(out(300, 1200)), show(colors::black)) << "an outline, not a fill";
    }
    // Between frames the viewport is the whole window again, so that SDL
    // passes touches on as they came.
    SDL_Rect view;
    SDL_RenderGetViewport(renderer, &view);
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 0);
    EXPECT_EQ(view.w, c.w);
    EXPECT_EQ(view.h, c.h);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
}

// Clicks and touches map through the bars the frame was drawn with, wherever
// they lie: a touch in a bar lands outside the scene, not on its edge.
TEST(WindowHost, MapsClicksAndTouchesThroughTheBars) {
  WindowDriverForTest driver;
  std::string why;
  ASSERT_TRUE(window_available(&why)) << why;
  struct Case {
    const char* name;
    int w, h;
    int click_x, click_y;    // window pixels
    float touch_x, touch_y;  // of the whole window
    double scene[4];         // the click's x, y, the touch's x, y
  };
  const Case cases[] = {
      {"wide", 432, 384, 162, 96, 0.1f, 0.75f, {270, 480, (43.2 - 108) / 0.2, 1440}},
      {"tall", 216, 480, 54, 96, 0.5f, 0.05f, {270, 240, 540, (24 - 48) / 0.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontLibrary fonts;
    SpriteSheet sheet;
    InputQueue input;
    int frame = 0;
    FrameHooks hooks;
    hooks.step = [&] {
      if (++frame != 2) return;
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = c.click_x, e.button.y = c.click_y;
      SDL_PushEvent(&e);
      e = SDL_Event{};
      e.type = SDL_FINGERDOWN;
      e.tfinger.x = c.touch_x, e.tfinger.y = c.touch_y;
      SDL_PushEvent(&e);
    };
    hooks.draw = [](Canvas& canvas) { canvas.rect(0, 0, 100, 100, colors::red, 1, false); };
    hooks.finished = [&] { return frame > 4; };
    WindowConfig config;
    config.width = c.w;
    config.height = c.h;
    ASSERT_EQ(run_window(config, fonts, sheet, input, hooks), 0);
    std::vector<RawInput> got;
    for (const RawInput& e : input.take())
      if (e.kind == RawInputKind::pointer_down) got.push_back(e);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0].x, c.scene[0], 1);
    EXPECT_NEAR(got[0].y, c.scene[1], 1);
    EXPECT_NEAR(got[1].x, c.scene[2], 1);
    EXPECT_NEAR(got[1].y, c.scene[3], 1);
  }
}

}  // namespace
