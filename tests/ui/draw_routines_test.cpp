/*
 * Runs the drawing routines on a RecordingCanvas and compares the recorded calls as numbers: kind,
 * position, colour and image. A fresh CanvasFixture for each case keeps one case's calls out of
 * the next one's counts.
 */
#include "ui/draw_routines.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/gfx/recording_canvas.h"

namespace {
// The canvas is built from fonts and sheet, so both must stay declared before it: members
// initialise in declaration order.
struct CanvasFixture {
  FontLibrary fonts;
  SpriteSheet sheet;
  RecordingCanvas canvas{fonts, sheet};
};
}  // namespace

TEST(DrawTextPombleTiles, PlacesAndColoursTilesByAlignment) {
  struct Case {
    int halign;
    int same_color;
    std::vector<double> xs;
    std::vector<int> colours;
  };
  // Tiles are 120 px apart. Alignment 0 starts at x 720, 1 centres the three on it (600 to 840)
  // and 2 ends there. Colours count up from 3 and wrap after 4, unless same_color holds them.
  for (const Case& c :
       {Case{1, 0, {600, 720, 840}, {3, 4, 0}}, Case{0, 0, {720, 840, 960}, {3, 4, 0}},
        Case{2, 1, {480, 600, 720}, {3, 3, 3}}}) {
    CanvasFixture f;
    draw_text_pomble_tiles(f.canvas, 720, 500, "ABC", c.halign, 3, c.same_color, 1);
    auto faces = f.canvas.calls_of(DrawCall::Kind::sprite);
    ASSERT_EQ(faces.size(), 6u);
    // A letter makes two sprite calls, tile then glyph, so tiles sit at even indices.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(faces[2 * i].name, "spr_letter");
      EXPECT_DOUBLE_EQ(faces[2 * i].x, c.xs[i]) << "align " << c.halign;
      EXPECT_EQ(faces[2 * i].image, c.colours[i]) << "align " << c.halign;
      EXPECT_EQ(faces[2 * i + 1].name, "spr_letters");
      EXPECT_EQ(faces[2 * i + 1].image, i);
    }
    EXPECT_EQ(f.canvas.halign, HAlign::center);
  }
  CanvasFixture f;
  // Scale 0.5 halves the spacing to 60.
  draw_text_pomble_tiles(f.canvas, 0, 0, "ÆØÅ", 0, 9, 0, 0.5);
  auto s = f.canvas.calls_of(DrawCall::Kind::sprite);
  EXPECT_EQ(s[0].image, 4) << "the start colour is clamped to 0-4";
  EXPECT_EQ(s[1].image, 26);
  EXPECT_EQ(s[3].image, 27);
  EXPECT_EQ(s[5].image, 28);
  EXPECT_DOUBLE_EQ(s[2].x, 60);
}

TEST(DrawTextColorOutline, EightCopiesAroundThenTheText) {
  CanvasFixture f;
  draw_text_color_outline(f.canvas, 100, 200, "+500", colors::white, colors::white, 1,
                          colors::black, colors::black, 0.5, 4, 8, 1, 1, 0);
  auto texts = f.canvas.calls_of(DrawCall::Kind::text);
  ASSERT_EQ(texts.size(), 9u);
  // Copies circle at radius 4 in 45-degree steps from the right, so index 2 is at 90 degrees.
  EXPECT_NEAR(texts[0].x, 104, 1e-9);
  EXPECT_NEAR(texts[0].y, 200, 1e-9);
  EXPECT_NEAR(texts[2].x, 100, 1e-9);
  EXPECT_NEAR(texts[2].y, 196, 1e-9) << "90 degrees is up";
  EXPECT_EQ(texts[0].color, colors::black);
  EXPECT_DOUBLE_EQ(texts[0].alpha, 0.5);
  EXPECT_EQ(texts[8].x, 100);
  EXPECT_EQ(texts[8].color, colors::white);
}

TEST(DrawRectEndrounded, ColumnsRoundAtTheBarEndsOnly) {
  auto columns = [](double x1, double x2, double fill) {
    CanvasFixture f;
    draw_rect_endrounded(f.canvas, x1, x2, fill, 100, 160, 12, colors::red);
    std::map<double, double> heights;
    for (const auto& c : f.canvas.calls_of(DrawCall::Kind::line)) heights[c.x] = c.y2 - c.y;
    return heights;
  };
  EXPECT_TRUE(columns(10, 200, 10).empty()) << "fill at the left end draws nothing";
  EXPECT_TRUE(columns(10, 200, 201).empty()) << "fill beyond the right end draws nothing";
  auto full = columns(10, 200, 200);
  // Both ends count: 200 - 10 + 1 columns.
  ASSERT_EQ(full.size(), 191u);
  EXPECT_DOUBLE_EQ(full[100], 60);
  // The radius of 12 comes off the top and the bottom at the end column.
  EXPECT_DOUBLE_EQ(full[10], 60 - 24);
  EXPECT_DOUBLE_EQ(full[200], 60 - 24);
  auto part = columns(10, 200, 100);
  EXPECT_EQ(part.size(), 91u);
  EXPECT_DOUBLE_EQ(part[100], 60) << "a partly filled bar ends straight";
}
