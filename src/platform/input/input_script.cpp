#include "platform/input/input_script.h"

#include <cmath>
#include <sstream>

namespace {
bool parse_number(const std::string& word, double* out) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    *out = std::stod(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size() && std::isfinite(*out);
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
    double frame_value = 0;
    if (!parse_number(w[0], &frame_value) || frame_value < 0 ||
        frame_value != std::floor(frame_value))
      return fail("'" + w[0] + "' is not a frame number");
    auto frame = static_cast<int64_t>(frame_value);
    if (w.size() < 2) return fail("missing event after the frame number");
    const std::string& what = w[1];
    if (what == "key") {
      if (w.size() != 3) return fail("'key' takes one name: back or space");
      if (w[2] == "back")
        events_.emplace(frame, RawInput{RawInputKind::key_back});
      else if (w[2] == "space")
        events_.emplace(frame, RawInput{RawInputKind::key_space});
      else
        return fail("unknown key '" + w[2] + "' (back or space)");
      continue;
    }
    if (what != "down" && what != "move" && what != "up" && what != "tap")
      return fail("unknown event '" + what + "' (down, move, up, tap, key)");
    if (w.size() != 4) return fail("'" + what + "' takes X and Y");
    double x = 0, y = 0;
    if (!parse_number(w[2], &x) || !parse_number(w[3], &y)) return fail("X and Y must be numbers");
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
