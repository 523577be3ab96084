// The collection screen and the inventory dialog drawn by the real SDL
// canvas in both languages: a colour bar filled as far as the stock covers
// the word. Set GLYPHFALL_SHOT_DIR to keep the pictures.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "economy/collectible.h"
#include "economy/collection_screen.h"
#include "kit/kit.h"
#include "kit/save_fixture.h"
#include "localisation/update_language.h"
#include "platform/files/default_dir.h"
#include "platform/host/window_host.h"
#include "wordplay/board.h"

namespace {
struct Pixel {
  Uint8 r, g, b;
};

class BingoScreens : public testing::Test {
 protected:
  Kit kit{KitOptions{.first_scene = "room_collection", .tutorials_seen = true}};
  Game& g = kit.game();
  std::string dir = std::getenv("GLYPHFALL_SHOT_DIR") ? std::getenv("GLYPHFALL_SHOT_DIR")
                                                      : make_temp_dir("glyphfall-bingo-");

  void show(int lang, const char* code, std::vector<std::string> words) {
    g.language = lang;
    update_language(g, code);
    for (auto* c : kit.all<obj_collectible>())
      if (c->lang == lang) g.rt.destroy(c, false);
    g.bingo_list[lang].clear();
    for (const auto& w : words) add_bingo_word(g, lang, w);
    kit.rt().goto_scene("room_collection");
    kit.step(20);
  }
  // Draws the scene and reads it back from the PNG it wrote.
  SDL_Surface* shoot(const std::string& name) {
    auto shot = make_offscreen_canvas(g.plat.fonts, g.plat.sprites);
    g.draw(*shot);
    std::string path = dir + "/" + name + ".png", error;
    EXPECT_TRUE(save_offscreen_png(*shot, path, &error)) << error;
    SDL_Surface* back = IMG_Load(path.c_str());
    EXPECT_NE(back, nullptr) << path;
    if (!back) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(back);
    return rgba;
  }
  static Pixel at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
};

bool same(Pixel p, Color c) { return p.r == c.r && p.g == c.g && p.b == c.b; }
}  // namespace

TEST_F(BingoScreens, ABarFillsAsFarAsTheStockCoversTheWord) {
  struct Case {
    int lang;
    const char* code;
    std::vector<std::string> words;
    const char* name;
  };
  for (const Case& c : {Case{0, "en-GB", {"BANANA", "GUITAR", "CASTLE", "PENCIL"}, "collection-en"},
                        Case{1, "no-NB", {"SOMMER", "VINTER", "SYKKEL"}, "collection-no"}}) {
    g.inventory.fill(0);
    // The first word: purple half covered, yellow complete.
    const std::string& first = c.words[0];
    for (size_t i = 0; i < first.size() / 2; ++i) ++g.inventory[first[i] - 'A'];
    for (char ch : first) ++g.inventory[26 + ch - 'A'];
    show(c.lang, c.code, c.words);
    SDL_Surface* s = shoot(c.name);
    ASSERT_NE(s, nullptr);
    // Purple (x 360) on the first row's buttons (y 800): shade on the left
    // half, grey on the right.
    EXPECT_TRUE(same(at(s, 345, 800), get_subcolor(0, 1))) << c.name;
    EXPECT_TRUE(same(at(s, 378, 800), Color{102, 102, 102})) << c.name;
    SDL_FreeSurface(s);
  }
}

TEST_F(BingoScreens, TheInventoryDialogShowsOneColoursStock) {
  g.inventory.fill(0);
  for (int i = 0; i < 26; ++i) g.inventory[2 * 26 + i] = i;
  show(0, "en-GB", {"BANANA"});
  auto* bag = kit.find<obj_button_inventory>();
  ASSERT_NE(bag, nullptr);
  kit.tap(bag->x, bag->y);
  auto* right = kit.find<obj_inventory_page_right>();
  ASSERT_NE(right, nullptr);
  kit.tap(right->x, right->y);
  kit.tap(right->x, right->y);
  ASSERT_EQ(kit.find<obj_inventory_splash>()->page, 2);
  SDL_Surface* s = shoot("inventory-blue");
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
}

TEST_F(BingoScreens, AnEmptyListShowsThePuzzledFace) {
  show(1, "no-NB", {});
  SDL_Surface* s = shoot("collection-empty-no");
  ASSERT_NE(s, nullptr);
  // The face's white middle stands where the rows would.
  EXPECT_TRUE(same(at(s, 530, 880), colors::white));
  SDL_FreeSurface(s);
}
