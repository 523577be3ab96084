// The screenshot's canvas made ahead, beside the run, with the textures of
// the first frame's images made before their pictures are in: what it draws
// is what a canvas made at the screenshot draws, pixel for pixel, whatever
// became of each picture; and a canvas that cannot be made says so as the
// one made at the screenshot does.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/file_area.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/sdl_canvas.h"
#include "platform/gfx/sprites.h"
#include "platform/host/window_host.h"

namespace {

namespace fs = std::filesystem;

// A picture `w` x `h` whose pixels are worked out from their place, with
// alpha everywhere 255 or running from clear to opaque.
void save_picture(const fs::path& path, int w, int h, bool translucent) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = Uint8(x * 7), p[1] = Uint8(y * 5), p[2] = Uint8(x + y);
      p[3] = translucent ? Uint8(255 * x / (w - 1)) : 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class OffscreenCanvasAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("glyphfall-ahead-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    save_picture(dir_ / "spr_solid.png", 300, 200, false);
    save_picture(dir_ / "spr_glass.png", 120, 80, true);
    save_picture(dir_ / "spr_later.png", 50, 50, true);
    // Two of the scene's own size, as backgrounds are.
    save_picture(dir_ / "spr_scene_0.png", 1080, 1920, false);
    save_picture(dir_ / "spr_scene_1.png", 1080, 1920, true);
    // A header that promises a picture and nothing after it that decodes.
    save_picture(dir_ / "spr_broken.png", 64, 64, false);
    std::string whole = read_whole_file((dir_ / "spr_broken.png").string()).value_or("");
    ASSERT_GT(whole.size(), 40u);
    std::ofstream(dir_ / "spr_broken.png", std::ios::binary | std::ios::trunc)
        << whole.substr(0, 40) << std::string(200, 'x');
    std::ofstream(dir_ / "manifest.json") << R"({"sprites": [
      {"name": "spr_solid", "file": "spr_solid.png", "width": 300, "height": 200},
      {"name": "spr_glass", "file": "spr_glass.png", "width": 120, "height": 80},
      {"name": "spr_later", "file": "spr_later.png", "width": 50, "height": 50},
      {"name": "spr_scene", "file": "spr_scene_0.png", "frames": 2, "width": 1080, "height": 1920,
       "frame_files": ["spr_scene_0.png", "spr_scene_1.png"]},
      {"name": "spr_broken", "file": "spr_broken.png", "width": 64, "height": 64,
       "xorigin": 32, "yorigin": 32},
      {"name": "spr_lost", "file": "nowhere.png", "width": 20, "height": 20,
       "xorigin": 10, "yorigin": 10}]})";
    std::string error;
    ASSERT_TRUE(sheet_.load(dir_.string(), &error)) << error;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Everything drawn over a coloured ground, so blending shows, and saved.
  std::string draw_and_save(Canvas& c, const std::string& name) {
    c.begin_frame();
    c.rect(0, 0, 1080, 1920, Color{40, 90, 160}, 1, false);
    c.sprite("spr_scene", 0, 0, 0, SpriteStyle{});
    c.sprite("spr_scene", 1, 540, 960, SpriteStyle{});
    c.sprite("spr_scene", 0, -540, 960, SpriteStyle{});  // again, after the other
    c.sprite("spr_solid", 0, 10, 10, SpriteStyle{});
    c.sprite("spr_glass", 0, 100, 100, SpriteStyle{});
    c.sprite("spr_glass", 0, 400, 100, SpriteStyle{1, 1, 0, Color{255, 128, 0}, 0.5});
    c.sprite("spr_solid", 0, 500, 500, SpriteStyle{2, 1.5, 30, colors::white, 1});
    c.sprite("spr_later", 0, 700, 50, SpriteStyle{});
    c.sprite("spr_broken", 0, 800, 800, SpriteStyle{});
    c.sprite("spr_lost", 0, 900, 900, SpriteStyle{});
    c.end_frame();
    const std::string path = (dir_ / name).string();
    std::string error;
    EXPECT_TRUE(save_offscreen_png(c, path, &error)) << error;
    return read_whole_file(path).value_or("");
  }

  fs::path dir_;
  FontLibrary fonts_;
  SpriteSheet sheet_;
};

// The first frame's images, each texture made ahead: two of the scene's
// size (the texture of that size made before the list is known goes to one
// of them only), one picture opaque, one translucent and drawn tinted too,
// one whose file breaks after its header (the texture made ahead is
// dropped, the placeholder drawn), one not there, and one drawn only at the
// screenshot.
TEST_F(OffscreenCanvasAheadTest, DrawsWhatACanvasMadeAtTheScreenshotDraws) {
  auto here = make_offscreen_canvas(fonts_, sheet_);
  const std::string want = draw_and_save(*here, "here.png");
  ASSERT_FALSE(want.empty());

  OffscreenCanvasAhead ahead(fonts_, sheet_, 1920);
  ahead.images_ahead(dir_.string(),
                     {"spr_scene_0.png", "spr_scene_1.png", "spr_solid.png", "spr_glass.png",
                      "spr_broken.png", "nowhere.png", "spr_solid.png"});
  auto made = ahead.take();
  const std::string got = draw_and_save(*made, "ahead.png");
  EXPECT_TRUE(got == want) << "the pictures drawn differ";
  // Not a blank frame twice: the pictures are there.
  auto* sdl = dynamic_cast<SdlCanvas*>(made.get());
  ASSERT_NE(sdl, nullptr);
  EXPECT_EQ(sdl->pixel(10 + 3, 10 + 2), (Color{21, 10, 5}));
  EXPECT_EQ(sdl->pixel(400, 300), (Color{Uint8(400 * 7), Uint8(300 * 5), Uint8(700)}));
  ahead.let_go(std::move(made));
}

// A canvas whose image cannot be made: the same line on stderr, at take(),
// and the same refusal to save, whether made ahead or at the screenshot.
TEST_F(OffscreenCanvasAheadTest, ACanvasThatCannotBeMadeSaysSoAsOneMadeAtTheScreenshot) {
  struct Case {
    const char* made;
    bool ahead;
  };
  for (const Case& c : {Case{"at the screenshot", false}, Case{"ahead", true}}) {
    SCOPED_TRACE(c.made);
    testing::internal::CaptureStderr();
    std::unique_ptr<Canvas> canvas;
    if (c.ahead) {
      OffscreenCanvasAhead ahead(fonts_, sheet_, -1);
      ahead.images_ahead(dir_.string(), {"spr_solid.png"});
      canvas = ahead.take();
    } else {
      canvas = make_offscreen_canvas(fonts_, sheet_, -1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("glyphfall: cannot make the offscreen image", 0), 0u) << said;
    std::string error;
    EXPECT_FALSE(save_offscreen_png(*canvas, (dir_ / "never.png").string(), &error));
    EXPECT_EQ(error.rfind("cannot make the offscreen image", 0), 0u) << error;
    EXPECT_FALSE(fs::exists(dir_ / "never.png"));
  }
}

}  // namespace
