#pragma once
// Maps window pixels to the 1080 x 1920 scene. What the window shows (the
// scene, and in the ad-supported edition the banner's strip under it) is
// scaled to fit the window and centred with bars on the two free sides; the
// scene is at its top, so a point in the strip maps below the scene.

struct Letterbox {
  static constexpr double scene_w = 1080, scene_h = 1920;
  double scale = 1, offset_x = 0, offset_y = 0;

  // `shown_h`: the height in scene units of what the window shows.
  static Letterbox fit(int window_w, int window_h, double shown_h = scene_h) {
    Letterbox l;
    double sx = window_w / scene_w, sy = window_h / shown_h;
    l.scale = sx < sy ? sx : sy;
    if (l.scale <= 0) l.scale = 1;
    l.offset_x = (window_w - scene_w * l.scale) / 2;
    l.offset_y = (window_h - shown_h * l.scale) / 2;
    return l;
  }
  double to_scene_x(double wx) const { return (wx - offset_x) / scale; }
  double to_scene_y(double wy) const { return (wy - offset_y) / scale; }
  // Touch positions come normalised to the whole window.
  double touch_to_scene_x(double nx, int window_w) const { return to_scene_x(nx * window_w); }
  double touch_to_scene_y(double ny, int window_h) const { return to_scene_y(ny * window_h); }
};
