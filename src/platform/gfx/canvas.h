#pragma once
// What the game draws with. The draw state (font, colour, opacity,
// alignment, blending) is kept here; the backends only draw primitives.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/color.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/sprites.h"

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };
enum class BlendMode { normal, additive };

struct TextStyle {
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double wrap_width = -1;       // -1: no wrapping
  double line_separation = -1;  // -1: the font's own line height
  Color top = colors::white, bottom = colors::white;
  double alpha = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
};

struct SpriteStyle {
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
  Color tint = colors::white;
  double alpha = 1;
};

class Canvas {
 public:
  Canvas(FontLibrary& fonts, const SpriteSheet& sprites) : fonts_(fonts), sheet_(sprites) {}
  virtual ~Canvas() = default;

  // A frame is drawn between these two calls.
  virtual void begin_frame() {}
  virtual void end_frame() {}

  // Draw state, as the game's drawing code sets it.
  FontId font = no_font;
  Color color = colors::white;
  double alpha = 1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;

  // Sets the text state in one go: font, colour, opacity, centred both ways
  // unless told otherwise.
  void set_text(FontId f, Color c, double a = 1, HAlign h = HAlign::center,
                VAlign v = VAlign::middle) {
    font = f;
    color = c;
    alpha = a;
    halign = h;
    valign = v;
  }

  void set_blend(BlendMode mode) {
    blend_ = mode;
    blend_changed(mode);
  }
  BlendMode blend() const { return blend_; }

  // Primitives.
  virtual void sprite(const std::string& name, int image, double x, double y,
                      const SpriteStyle& style) = 0;
  virtual void text(double x, double y, std::string_view utf8, const TextStyle& style) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color c, double a,
                    bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Color c,
                    double a) = 0;
  // A circle whose colour runs from `centre` in the middle to `rim` at the edge.
  virtual void circle(double x, double y, double r, Color centre, Color rim, double a,
                      bool outline) = 0;

  FontLibrary& fonts() { return fonts_; }
  double text_width(std::string_view utf8) { return fonts_.text_width(font, utf8); }
  double text_height(std::string_view utf8) { return fonts_.text_height(font, utf8); }

  // Sprites drawn in another look: each name found here is drawn as the
  // sprite it maps to. Null: every sprite as named.
  const std::map<std::string, std::string>* sprite_looks = nullptr;

  // Convenience forms that use the draw state.
  void draw_sprite(const std::string& name, int image, double x, double y) {
    sprite(look_of(name), image, x, y, SpriteStyle{1, 1, 0, colors::white, alpha});
  }
  void draw_sprite_ext(const std::string& name, int image, double x, double y, double xscale,
                       double yscale, double angle, Color tint, double a) {
    sprite(look_of(name), image, x, y, SpriteStyle{xscale, yscale, angle, tint, a});
  }
  const std::string& look_of(const std::string& name) const {
    if (!sprite_looks) return name;
    auto it = sprite_looks->find(name);
    return it == sprite_looks->end() ? name : it->second;
  }
  void draw_text(double x, double y, std::string_view s) { text(x, y, s, state_style()); }
  void draw_text_ext(double x, double y, std::string_view s, double sep, double wrap) {
    TextStyle st = state_style();
    st.line_separation = sep;
    st.wrap_width = wrap;
    text(x, y, s, st);
  }
  void draw_text_transformed(double x, double y, std::string_view s, double xs, double ys,
                             double angle) {
    TextStyle st = state_style();
    st.xscale = xs;
    st.yscale = ys;
    st.angle = angle;
    text(x, y, s, st);
  }
  void draw_text_colour(double x, double y, std::string_view s, Color top, Color bottom, double a) {
    TextStyle st = state_style();
    st.top = top;
    st.bottom = bottom;
    st.alpha = a;
    text(x, y, s, st);
  }
  void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    rect(x1, y1, x2, y2, color, alpha, outline);
  }
  void draw_line(double x1, double y1, double x2, double y2, double width = 1) {
    line(x1, y1, x2, y2, width, color, alpha);
  }
  void draw_circle(double x, double y, double r, bool outline) {
    circle(x, y, r, color, color, alpha, outline);
  }
  TextStyle state_style() const {
    TextStyle st;
    st.halign = halign;
    st.valign = valign;
    st.top = st.bottom = color;
    st.alpha = alpha;
    return st;
  }

  const SpriteSheet& sprites() const { return sheet_; }

 protected:
  virtual void blend_changed(BlendMode mode) {}
  FontLibrary& fonts_;
  const SpriteSheet& sheet_;

 private:
  BlendMode blend_ = BlendMode::normal;
};
