/*
 * Turns the text of an input script into raw input events held by frame number, and hands them out
 * a frame at a time. parse fills the map, with key_event_from_name reading the key lines, and must
 * succeed before events_at and last_frame have anything to give. Lines may name frames in any
 * order, while events of the same frame keep the order in which their lines were read.
 */
#include "platform/input/input_script.h"

#include <sstream>

#include "platform/files/number_text.h"

namespace {
// No sign, fraction or exponent on a frame.
bool parse_frame(const std::string& word, int64_t* out) {
  return parse_number_in<int64_t>(word, 0, max_script_frame, out);
}

bool parse_coordinate(const std::string& word, double* out) {
  return parse_number_in<double>(word, -max_script_coordinate, max_script_coordinate, out);
}
}  // namespace

const char* const script_key_names =
    "a-z, return, backspace, escape, space, tab, up, down, pageup, pagedown, home, end, f11, back";

bool key_event_from_name(std::string_view name, RawInput* out) {
  KeyPress press;
  // Strips modifiers in any order: "alt+shift+tab" sets both flags and leaves "tab".
  for (;;) {
    if (name.substr(0, 6) == "shift+") {
      press.shift = true;
      name.remove_prefix(6);
    } else if (name.substr(0, 4) == "alt+") {
      press.alt = true;
      name.remove_prefix(4);
    } else {
      break;
    }
  }
  // Escape is the back key, and space has its own event, as in the window.
  if (name == "back" || name == "escape") {
    *out = RawInput{RawInputKind::key_back};
    return true;
  }
  // Modifiers are dropped here, as for the back key: "shift+space" gives a plain key_space.
  if (name == "space") {
    *out = RawInput{RawInputKind::key_space};
    return true;
  }
  static const std::pair<std::string_view, InputKey> named[] = {{"return", InputKey::enter},
                                                                {"enter", InputKey::enter},
                                                                {"backspace", InputKey::backspace},
                                                                {"tab", InputKey::tab},
                                                                {"up", InputKey::up},
                                                                {"down", InputKey::down},
                                                                {"pageup", InputKey::page_up},
                                                                {"pagedown", InputKey::page_down},
                                                                {"home", InputKey::home},
                                                                {"end", InputKey::end},
                                                                {"f11", InputKey::f11}};
  press.key = InputKey::none;
  for (const auto& [n, k] : named)
    if (name == n) press.key = k;
  // Only a single lower-case letter counts; "A" or "ab" keeps the key at none and is refused
  // below.
  if (press.key == InputKey::none && name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    press.key = InputKey::letter;
    press.letter = name[0];
  }
  if (press.key == InputKey::none) return false;
  *out = RawInput{RawInputKind::key};
  out->key = press;
  return true;
}

bool InputScript::parse(const std::string& text, std::string* error) {
  events_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Clearing on failure leaves no half-read script: events from good lines above the bad one go
  // too.
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    events_.clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // The comment is cut before the words are split, so '#' ends typed text as well: "5 text a#b"
    // types "a".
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
      if (w.size() != 3) return fail(std::string("'key' takes one name: ") + script_key_names);
      RawInput e{RawInputKind::key};
      if (!key_event_from_name(w[2], &e))
        return fail("unknown key '" + w[2] + "' (" + script_key_names + ")");
      events_.emplace(frame, e);
      continue;
    }
    if (what == "text") {
      // The text is the rest of the line as written, spaces inside kept.
      size_t at = line.find("text");
      // The word before is a number, so the first "text" found is the event's own. "12 text  a b "
      // has it at 3; from 7 on comes "  a b ", trimmed to "a b".
      std::string typed = line.substr(at + 4);
      typed.erase(0, typed.find_first_not_of(" \t"));
      // Blank text is already empty after the erase above; find_last_not_of then gives npos, and
      // npos + 1 wraps to 0, a valid position.
      typed.erase(typed.find_last_not_of(" \t\r") + 1);
      if (typed.empty()) return fail("'text' takes the text typed");
      RawInput e{RawInputKind::text};
      e.text = typed;
      events_.emplace(frame, e);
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
      // The last value sets lifts_pointer: a script's pointer acts as a finger, gone after its
      // release.
      events_.emplace(frame, RawInput{RawInputKind::pointer_up, x, y, true});
    } else {
      events_.emplace(frame, RawInput{RawInputKind::pointer_down, x, y});
      // A tap on frame 10 goes down on 10 and up on 11, one frame apart and so within
      // tap_max_frames.
      events_.emplace(frame + 1, RawInput{RawInputKind::pointer_up, x, y, true});
    }
  }
  return true;
}

// Reads without removing, so the same frame can be asked for again; a frame with no events gives
// an empty vector.
std::vector<RawInput> InputScript::events_at(int64_t frame) const {
  std::vector<RawInput> out;
  auto [a, b] = events_.equal_range(frame);
  for (auto it = a; it != b; ++it) out.push_back(it->second);
  return out;
}

// The map is sorted by frame, so its last entry has the highest frame, a tap's release included;
// -1 lies before frame 0 and marks an empty script.
int64_t InputScript::last_frame() const { return events_.empty() ? -1 : events_.rbegin()->first; }
