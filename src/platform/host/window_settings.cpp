/*
 * Converts a window placement to a small key=value text and back. Parsing is all or nothing: one
 * stray line, repeated key or out-of-range number gives nullopt, not a half-filled placement.
 * Formatting does no range check, so the limits bind only what is read.
 */
#include "platform/host/window_settings.h"

#include <map>
#include <sstream>

#include "platform/files/number_text.h"

namespace {
// Far beyond any desktop, small enough that a corner plus a size never overflows.
constexpr int max_coordinate = 1'000'000;
constexpr int min_size = min_window_side, max_size = 32'768;
}  // namespace

std::optional<WindowPlacement> parse_window_settings(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // getline strips only the newline, so a file with CRLF line ends would leave '\r' on the
    // values.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line == "[window]") continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    // emplace fails on a key already stored, so a repeated key rejects the file.
    if (!values.emplace(line.substr(0, eq), line.substr(eq + 1)).second) return std::nullopt;
  }
  WindowPlacement p;
  int fullscreen = 0;
  // The count is tested before the lookups: operator[] inserts a missing key and would change it.
  if (values.size() != 5 || !parse_number_in(values["x"], -max_coordinate, max_coordinate, &p.x) ||
      !parse_number_in(values["y"], -max_coordinate, max_coordinate, &p.y) ||
      !parse_number_in(values["width"], min_size, max_size, &p.width) ||
      !parse_number_in(values["height"], min_size, max_size, &p.height) ||
      !parse_number_in(values["fullscreen"], 0, 1, &fullscreen))
    return std::nullopt;
  p.fullscreen = fullscreen == 1;
  return p;
}

std::string format_window_settings(const WindowPlacement& p) {
  return "[window]\nx=" + std::to_string(p.x) + "\ny=" + std::to_string(p.y) +
         "\nwidth=" + std::to_string(p.width) + "\nheight=" + std::to_string(p.height) +
         "\nfullscreen=" + std::string(p.fullscreen ? "1" : "0") + "\n";
}
