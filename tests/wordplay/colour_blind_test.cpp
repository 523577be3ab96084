// The colour-blind palette, measured where a player sees it: a level drawn
// by the real SDL renderer, each tile colour read back from the picture and
// compared as people with each kind of dichromacy see it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kit/board_fixture.h"
#include "menus/menu_buttons.h"
#include "platform/gfx/sdl_canvas.h"
#include "platform/host/window_host.h"

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Full-severity (1.0) dichromacy simulation matrices, applied to linear RGB:
// G. M. Machado, M. M. Oliveira and L. A. F. Fernandes, "A Physiologically-
// based Model for Simulation of Color Vision Deficiency", IEEE Transactions
// on Visualization and Computer Graphics 15(6), 2009, pp. 1291-1298, Table 1.
constexpr Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

double to_linear(double c) {
  c /= 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linear(const Rgb& srgb) { return {to_linear(srgb[0]), to_linear(srgb[1]), to_linear(srgb[2])}; }

Rgb simulate(const Rgb& srgb, const Matrix& m) {
  Rgb l = linear(srgb), out{};
  for (int i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
  return out;
}

// CIELAB (D65 white) of a linear RGB colour.
Rgb lab(const Rgb& l) {
  const double x = (0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2]) / 0.95047;
  const double y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
  const double z = (0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2]) / 1.08883;
  auto f = [](double t) {
    constexpr double d = 6.0 / 29;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76: the plain distance in CIELAB.
double cie76(const Rgb& a, const Rgb& b) {
  Rgb p = lab(a), q = lab(b);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]));
}

struct Vision {
  const char* name;
  const Matrix* m;
};
constexpr Vision visions[] = {
    {"protanopia", &protanopia}, {"deuteranopia", &deuteranopia}, {"tritanopia", &tritanopia}};

// The five tile colours of a level drawn through the SDL renderer, read from
// a patch left of the glyph and below the shine, where only the face shows.
std::array<Rgb, 5> rendered_tile_colours(int colour_blind) {
  Kit kit(play_options());
  settle_board(kit);
  kit.game().colour_blind = colour_blind;
  for (int c = 0; c < 5; ++c) set_tile(kit, {c + 1, 6}, "I", c);
  auto canvas = make_offscreen_canvas(kit.game().plat.fonts, kit.game().plat.sprites);
  kit.game().draw(*canvas);
  auto& sdl = dynamic_cast<SdlCanvas&>(*canvas);
  std::array<Rgb, 5> out{};
  for (int c = 0; c < 5; ++c) {
    parent_letter* t = tile_at(kit, {c + 1, 6});
    Rgb sum{};
    int n = 0;
    for (int dy = 5; dy <= 15; ++dy)
      for (int dx = -46; dx <= -42; ++dx, ++n) {
        Color p = sdl.pixel(static_cast<int>(t->x) + dx, static_cast<int>(t->y) + dy);
        sum[0] += p.r;
        sum[1] += p.g;
        sum[2] += p.b;
      }
    out[c] = {sum[0] / n, sum[1] / n, sum[2] / n};
  }
  return out;
}

// The closest two tile colours as one kind of vision sees them.
double closest_pair(const std::array<Rgb, 5>& colours, const Matrix& m) {
  double least = 1e9;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      least = std::min(least, cie76(simulate(colours[i], m), simulate(colours[j], m)));
  return least;
}

TEST(ColourBlindPalette, RenderedTilesStayTwentyUnitsApartForEveryDichromacy) {
  auto colours = rendered_tile_colours(1);
  for (const Vision& v : visions) {
    double least = closest_pair(colours, *v.m);
    EXPECT_GE(least, 20) << v.name;
    std::printf("colour-blind tiles, %s: closest pair %.1f CIE76\n", v.name, least);
  }
}

TEST(ColourBlindPalette, TheUsualPaletteIsWhatItReplaces) {
  // The reason for the mode: the usual faces fall below the mark under
  // protanopia (orange against green), so the check above is not idle.
  auto colours = rendered_tile_colours(0);
  double least = closest_pair(colours, protanopia);
  std::printf("usual tiles, protanopia: closest pair %.1f CIE76\n", least);
  EXPECT_LT(least, 20);
  auto blind = rendered_tile_colours(1);
  for (int c = 0; c < 5; ++c) EXPECT_NE(colours[c], blind[c]) << "colour " << c << " changed";
}

// The switch in settings takes effect on the next frame drawn and is saved.
TEST(ColourBlindSwitch, TakesEffectAtOnceAndIsKept) {
  KitOptions o = play_options();
  o.first_scene = "room_settings";
  Kit kit(o);
  kit.step(2);
  auto* button = kit.find<obj_button_colour_blind>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->button_title, kit.game().TXT_COLOUR_BLIND_OFF);
  kit.tap(button->x, button->y);
  EXPECT_EQ(kit.game().colour_blind, 1);
  EXPECT_EQ(button->button_title, kit.game().TXT_COLOUR_BLIND_ON);
  kit.restart();
  EXPECT_EQ(kit.game().colour_blind, 1) << "kept in the save";
  kit.rt().goto_scene("room_level");
  kit.step(30);
  size_t usual = 0, marked = 0;
  for (const DrawCall& c : kit.canvas().calls()) {
    usual += c.name == "spr_letter";
    marked += c.name == "spr_letter_cb";
  }
  EXPECT_EQ(usual, 0u);
  EXPECT_GE(marked, 49u) << "every tile of the board in the colour-blind look";
}

}  // namespace
