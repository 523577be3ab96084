/*
 * A plain 8-bit RGB colour, some named ones and a linear blend.
 */
#pragma once
#include <cstdint>

struct Color {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color red{255, 0, 0};
constexpr Color yellow{255, 255, 0};
constexpr Color orange{255, 160, 64};
constexpr Color gray{128, 128, 128};
}  // namespace colors

inline Color merge_color(Color a, Color b, double t) {
  // Adding 0.5 rounds to nearest: 0 to 255 at t 0.5 gives 128. t must stay within 0 to 1.
  auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * t + 0.5); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}
