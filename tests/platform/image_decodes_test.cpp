#include "platform/gfx/image_decodes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string pixels_of(SDL_Surface* s) {
  std::string out = SDL_GetPixelFormatName(s->format->format);
  for (int y = 0; y < s->h; ++y)
    out.append(static_cast<const char*>(s->pixels) + size_t(y) * s->pitch,
               size_t(s->w) * s->format->BytesPerPixel);
  return out;
}

// A menu's images decoded ahead (a full-screen background among them, and
// one the decoder cannot read, and one named twice), taken in another order
// than started: each is SDL_image's picture; one not started, or taken
// already, is not there; what is never taken is freed with the decodes. The
// same with memory kept ahead for a picture of the background's size (which
// it reads into), and for one of a size none has (freed unused).
TEST(ImageDecodes, TakenImagesAreTheFilesPictures) {
  struct Room {
    const char* kept;
    int width, height;  // 0: none kept
  };
  for (const Room& room : {Room{"no room kept", 0, 0}, Room{"the background's", 1080, 1920},
                           Room{"a size none has", 17, 3}}) {
    SCOPED_TRACE(room.kept);
    const fs::path folder = fs::temp_directory_path() / "glyphfall-decodes";
    fs::create_directories(folder);
    for (const char* file :
         {"spr_background_0.png", "spr_logo.png", "spr_menu_icons.png", "spr_button_720x120.png"})
      fs::copy_file(fs::path(GLYPHFALL_ASSETS_DIR) / "sprites" / file, folder / file,
                    fs::copy_options::overwrite_existing);
    std::ofstream(folder / "spr_broken.png") << "not a picture";
    {
      ImageDecodes decodes;
      if (room.width) decodes.keep_room(room.width, room.height);
      decodes.start(folder.string(), {"spr_background_0.png", "spr_logo.png", "spr_menu_icons.png",
                                      "spr_logo.png", "spr_broken.png"});
      decodes.start(folder.string(), {"spr_button_720x120.png", "spr_logo.png"});
      for (const char* file :
           {"spr_menu_icons.png", "spr_button_720x120.png", "spr_background_0.png"}) {
        SCOPED_TRACE(file);
        SDL_Surface* taken = decodes.take(file);
        ASSERT_NE(taken, nullptr);
        SDL_Surface* loaded = IMG_Load((folder / file).c_str());
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(pixels_of(taken) == pixels_of(loaded));
        SDL_FreeSurface(taken);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(decodes.take(file), nullptr) << "taken twice";
      }
      EXPECT_EQ(decodes.take("spr_broken.png"), nullptr) << "would not load";
      EXPECT_EQ(decodes.take("spr_icon_exit_60x60.png"), nullptr) << "never started";
    }  // spr_logo.png, never taken, goes with the decodes
    fs::remove_all(folder);
  }
}

}  // namespace
