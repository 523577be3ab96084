#include "platform/host/window_settings.h"

#include <charconv>
#include <map>
#include <sstream>

namespace {
// Far beyond any desktop, small enough that a corner plus a size never overflows.
constexpr int max_coordinate = 1'000'000;
constexpr int min_size = 100, max_size = 32'768;

bool whole_number(const std::string& s, int lo, int hi, int* out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && ptr == end && *out >= lo && *out <= hi;
}
}  // namespace

std::optional<WindowPlacement> parse_window_settings(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line == "[window]") continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    if (!values.emplace(line.substr(0, eq), line.substr(eq + 1)).second) return std::nullopt;
  }
  WindowPlacement p;
  int fullscreen = 0;
  if (values.size() != 5 || !whole_number(values["x"], -max_coordinate, max_coordinate, &p.x) ||
      !whole_number(values["y"], -max_coordinate, max_coordinate, &p.y) ||
      !whole_number(values["width"], min_size, max_size, &p.width) ||
      !whole_number(values["height"], min_size, max_size, &p.height) ||
      !whole_number(values["fullscreen"], 0, 1, &fullscreen))
    return std::nullopt;
  p.fullscreen = fullscreen == 1;
  return p;
}

std::string format_window_settings(const WindowPlacement& p) {
  return "[window]\nx=" + std::to_string(p.x) + "\ny=" + std::to_string(p.y) +
         "\nwidth=" + std::to_string(p.width) + "\nheight=" + std::to_string(p.height) +
         "\nfullscreen=" + std::string(p.fullscreen ? "1" : "0") + "\n";
}
