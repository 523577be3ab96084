#include "ui/fonts.h"

#include "core/game.h"

FontId display_font(Game& g, int size) {
  auto it = g.display_fonts.find(size);
  if (it != g.display_fonts.end()) return it->second;
  FontId id = g.plat.fonts.load(g.plat.asset("fonts/display.otf"), size, 32, 255);
  g.display_fonts[size] = id;
  return id;
}
