#include "platform/input/letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, MapsWindowPixelsToTheSceneAtAnySize) {
  struct Case {
    int w, h;
    double wx, wy;                        // a window pixel
    double sx, sy;                        // where it lands in the scene
    double shown_h = Letterbox::scene_h;  // what the window shows: the scene and any strip
  };
  const Case cases[] = {
      {540, 960, 270, 480, 540, 960},  // half size, no bars: centre to centre
      {540, 960, 0, 0, 0, 0},
      {1920, 1080, 960, 540, 540, 960},  // landscape: bars left and right
      {1920, 1080, 656.25, 0, 0, 0},     // the scene's top-left corner
      {1920, 1080, 656.25 + 607.5, 1080, 1080, 1920},
      {1080, 2400, 540, 1200, 540, 960},  // tall phone: bars top and bottom
      {1080, 2400, 0, 240, 0, 0},
      // The scene with a 150 strip under it: the scene keeps the top.
      {540, 1035, 0, 0, 0, 0, 2070},
      {540, 1035, 270, 480, 540, 960, 2070},
      {540, 1035, 270, 1000, 540, 2000, 2070},                 // in the strip: below the scene
      {1080, 1920, 0, 1920, -1080 * 75.0 / 1920, 2070, 2070},  // bars at the sides
      {2070, 1920, 1035, 0, 540, 0, 2070},                     // landscape
  };
  for (const Case& c : cases) {
    Letterbox l = Letterbox::fit(c.w, c.h, c.shown_h);
    EXPECT_NEAR(l.to_scene_x(c.wx), c.sx, 1e-6) << c.w << "x" << c.h << " of " << c.shown_h;
    EXPECT_NEAR(l.to_scene_y(c.wy), c.sy, 1e-6) << c.w << "x" << c.h << " of " << c.shown_h;
  }
  // Touch positions are fractions of the window.
  Letterbox l = Letterbox::fit(1920, 1080);
  EXPECT_NEAR(l.touch_to_scene_x(0.5, 1920), 540, 1e-6);
  EXPECT_NEAR(l.touch_to_scene_y(0.5, 1080), 960, 1e-6);
}
