#include "platform/input/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {
// The whole word must be the number: no sign, fraction or exponent on a
// frame, and nothing left over on either.
bool parse_frame(const std::string& word, int64_t* out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, *out);
  return ec == std::errc() && ptr == end && *out >= 0 && *out <= max_script_frame;
}

bool parse_coordinate(const std::string& word, double* out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, *out);
  return ec == std::errc() && ptr == end && std::isfinite(*out) &&
         std::fabs(*out) <= max_script_coordinate;
}
}  // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
  events_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    events_.clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    int64_t frame = 0;
    if (!parse_frame(w[0], &frame))
      return fail("'" + w[0] + "' is not a frame number (a whole number from 0 to " +
                  std::to_string(max_script_frame) + ")");
    if (w.size() < 2) return fail("missing event after the frame number");
    const std::string& what = w[1];
    if (what == "key") {
      if (w.size() != 3) return fail("'key' takes one name: back, space or backspace");
      if (w[2] == "back")
        events_.emplace(frame, RawInput{RawInputKind::key_back});
      else if (w[2] == "space")
        events_.emplace(frame, RawInput{RawInputKind::key_space});
      else if (w[2] == "backspace")
        events_.emplace(frame, RawInput{RawInputKind::key_backspace});
      else
        return fail("unknown key '" + w[2] + "' (back, space or backspace)");
      continue;
    }
    if (what == "text") {
      // The rest of the line after one space, as typed.
      size_t at = line.find("text") + 4;
      if (at >= line.size()) return fail("'text' takes the text to type");
      events_.emplace(frame, RawInput{RawInputKind::text, 0, 0, false, line.substr(at + 1)});
      continue;
    }
    if (what != "down" && what != "move" && what != "up" && what != "tap")
      return fail("unknown event '" + what + "' (down, move, up, tap, key, text)");
    if (w.size() != 4) return fail("'" + what + "' takes X and Y");
    double x = 0, y = 0;
    if (!parse_coordinate(w[2], &x) || !parse_coordinate(w[3], &y))
      return fail("X and Y must be numbers from -" + std::to_string(max_script_coordinate) +
                  " to " + std::to_string(max_script_coordinate));
    if (what == "down") {
      events_.emplace(frame, RawInput{RawInputKind::pointer_down, x, y});
    } else if (what == "move") {
      events_.emplace(frame, RawInput{RawInputKind::pointer_move, x, y});
    } else if (what == "up") {
      events_.emplace(frame, RawInput{RawInputKind::pointer_up, x, y, true});
    } else {
      events_.emplace(frame, RawInput{RawInputKind::pointer_down, x, y});
      events_.emplace(frame + 1, RawInput{RawInputKind::pointer_up, x, y, true});
    }
  }
  return true;
}

std::vector<RawInput> InputScript::events_at(int64_t frame) const {
  std::vector<RawInput> out;
  auto [a, b] = events_.equal_range(frame);
  for (auto it = a; it != b; ++it) out.push_back(it->second);
  return out;
}

int64_t InputScript::last_frame() const { return events_.empty() ? -1 : events_.rbegin()->first; }
