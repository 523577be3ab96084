#include "platform/gfx/recording_canvas.h"

void RecordingCanvas::sprite(const std::string& name, int image, double x, double y,
                             const SpriteStyle& style) {
  DrawCall c;
  c.kind = DrawCall::Kind::sprite;
  c.name = name;
  c.image = image;
  c.x = x;
  c.y = y;
  c.sprite = style;
  c.alpha = style.alpha;
  c.color = style.tint;
  c.blend = blend();
  calls_.push_back(std::move(c));
}

void RecordingCanvas::text(double x, double y, std::string_view utf8, const TextStyle& style) {
  DrawCall c;
  c.kind = DrawCall::Kind::text;
  c.name = std::string(utf8);
  c.x = x;
  c.y = y;
  c.text = style;
  c.color = style.top;
  c.color2 = style.bottom;
  c.alpha = style.alpha;
  c.font = font;
  c.blend = blend();
  calls_.push_back(std::move(c));
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Color col, double a,
                           bool outline) {
  DrawCall c;
  c.kind = DrawCall::Kind::rect;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = col;
  c.alpha = a;
  c.outline = outline;
  c.blend = blend();
  calls_.push_back(std::move(c));
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, double width, Color col,
                           double a) {
  DrawCall c;
  c.kind = DrawCall::Kind::line;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.image = static_cast<int>(width);
  c.color = col;
  c.alpha = a;
  c.blend = blend();
  calls_.push_back(std::move(c));
}

void RecordingCanvas::circle(double x, double y, double r, Color centre, Color rim, double a,
                             bool outline) {
  DrawCall c;
  c.kind = DrawCall::Kind::circle;
  c.x = x;
  c.y = y;
  c.x2 = r;
  c.color = centre;
  c.color2 = rim;
  c.alpha = a;
  c.outline = outline;
  c.blend = blend();
  calls_.push_back(std::move(c));
}

std::vector<DrawCall> RecordingCanvas::calls_of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Kind::text) out.push_back(c.name);
  return out;
}
