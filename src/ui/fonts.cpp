/*
 * Loads the interface fonts into the game's font ids: six at once, other display sizes on request,
 * with each id cached by size.
 */
#include "ui/fonts.h"

#include "core/game.h"

// The cache does not know the six globals: asking for 40 here calls load again.
FontId display_font(Game& g, int size) {
  auto it = g.display_fonts.find(size);
  if (it != g.display_fonts.end()) return it->second;
  FontId id = g.plat.fonts.load(g.plat.asset("fonts/display.otf"), size, 32, 255);
  g.display_fonts[size] = id;
  return id;
}

void load_interface_fonts(Game& g) {
  FontLibrary& f = g.plat.fonts;
  std::string display = g.plat.asset("fonts/display.otf");
  std::string arial = g.plat.asset("fonts/arial.ttf");
  g.font_orator_30 = f.load(display, 30, 32, 255);
  g.font_orator_40 = f.load(display, 40, 32, 255);
  g.font_orator_45 = f.load(display, 45, 32, 255);
  g.font_orator_60 = f.load(display, 60, 32, 255);
  g.font_arial_30 = f.load(arial, 30, 32, 255);
  g.font_arial_45 = f.load(arial, 45, 32, 255);
}
