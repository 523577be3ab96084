#pragma once
// A canvas that draws nothing and logs every call of the current frame, so
// tests can ask what a frame would show.

#include <span>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

// One logged call. `sprite` holds meaning only for sprite calls and `text`
// only for text calls.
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
  void begin_frame() override { used_ = 0; }
  void sprite(const std::string& name, int image, double x, double y,
              const SpriteStyle& style) override;
  void text(double x, double y, std::string_view utf8, const TextStyle& style) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double a, bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Color c, double a) override;
  void circle(double x, double y, double r, Color centre, Color rim, double a,
              bool outline) override;

  std::span<const DrawCall> calls() const { return {calls_.data(), used_}; }
  std::vector<DrawCall> calls_of(DrawCall::Kind kind) const;
  // Texts drawn this frame, in order.
  std::vector<std::string> texts() const;
  // The files of the sprite frames drawn this frame, each once, in the order first drawn.
  std::vector<std::string> sprite_files() const;
  void clear() { used_ = 0; }

 private:
  // The log keeps its entries from frame to frame and overwrites them, so a
  // frame of drawing allocates nothing once the log has grown.
  DrawCall& next_call(DrawCall::Kind kind);
  std::vector<DrawCall> calls_;
  size_t used_ = 0;
};
