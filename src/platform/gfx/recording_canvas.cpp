#include "platform/gfx/recording_canvas.h"

#include <algorithm>

DrawCall& RecordingCanvas::next_call(DrawCall::Kind kind) {
  if (used_ == calls_.size()) calls_.emplace_back();
  DrawCall& c = calls_[used_++];
  c.kind = kind;
  c.name.clear();
  c.image = 0;
  c.x = c.y = c.x2 = c.y2 = 0;
  c.color = c.color2 = colors::white;
  c.alpha = 1;
  c.outline = false;
  c.font = no_font;
  c.blend = blend();
  return c;
}

void RecordingCanvas::sprite(const std::string& name, int image, double x, double y,
                             const SpriteStyle& style) {
  DrawCall& c = next_call(DrawCall::Kind::sprite);
  c.name = name;
  c.image = image;
  c.x = x;
  c.y = y;
  c.sprite = style;
  c.alpha = style.alpha;
  c.color = style.tint;
  c.blend = blend();
}

void RecordingCanvas::text(double x, double y, std::string_view utf8, const TextStyle& style) {
  DrawCall& c = next_call(DrawCall::Kind::text);
  c.name = std::string(utf8);
  c.x = x;
  c.y = y;
  c.text = style;
  c.color = style.top;
  c.color2 = style.bottom;
  c.alpha = style.alpha;
  c.font = font;
  c.blend = blend();
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Color col, double a,
                           bool outline) {
  DrawCall& c = next_call(DrawCall::Kind::rect);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = col;
  c.alpha = a;
  c.outline = outline;
  c.blend = blend();
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, double width, Color col,
                           double a) {
  DrawCall& c = next_call(DrawCall::Kind::line);
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.image = static_cast<int>(width);
  c.color = col;
  c.alpha = a;
  c.blend = blend();
}

void RecordingCanvas::circle(double x, double y, double r, Color centre, Color rim, double a,
                             bool outline) {
  DrawCall& c = next_call(DrawCall::Kind::circle);
  c.x = x;
  c.y = y;
  c.x2 = r;
  c.color = centre;
  c.color2 = rim;
  c.alpha = a;
  c.outline = outline;
  c.blend = blend();
}

std::vector<DrawCall> RecordingCanvas::calls_of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls())
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingCanvas::sprite_files() const {
  std::vector<std::string> out;
  for (const auto& c : calls()) {
    const SpriteInfo* info = c.kind == DrawCall::Kind::sprite ? sheet_.find(c.name) : nullptr;
    if (!info) continue;
    const std::string& file = info->file_of(info->frame_of(c.image));
    if (std::find(out.begin(), out.end(), file) == out.end()) out.push_back(file);
  }
  return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> out;
  for (const auto& c : calls())
    if (c.kind == DrawCall::Kind::text) out.push_back(c.name);
  return out;
}
