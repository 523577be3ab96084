#pragma once
// A canvas that draws nothing and logs every call of the current frame, so
// tests can ask what a frame would show.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

struct DrawCall {
  enum class Kind { sprite, text, rect, line, circle } kind = Kind::sprite;
  std::string name;  // sprite name, or the text drawn
  int image = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;  // rect/line ends; circle radius in x2
  SpriteStyle sprite;
  TextStyle text;
  Color color = colors::white;
  Color color2 = colors::white;
  double alpha = 1;
  bool outline = false;
  FontId font = no_font;
  BlendMode blend = BlendMode::normal;
};

class RecordingCanvas : public Canvas {
 public:
  using Canvas::Canvas;
  void begin_frame() override { calls_.clear(); }
  void sprite(const std::string& name, int image, double x, double y,
              const SpriteStyle& style) override;
  void text(double x, double y, std::string_view utf8, const TextStyle& style) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Color c, double a) override;
  void circle(double x, double y, double r, Color centre, Color rim, double a,
              bool outline) override;

  const std::vector<DrawCall>& calls() const { return calls_; }
  std::vector<DrawCall> calls_of(DrawCall::Kind kind) const;
  // Texts drawn this frame, in order.
  std::vector<std::string> texts() const;
  void clear() { calls_.clear(); }

 private:
  std::vector<DrawCall> calls_;
};
