#pragma once
// Input scripts for headless runs: one event per line, "FRAME down X Y",
// "FRAME move X Y", "FRAME up X Y", "FRAME tap X Y" (down, then up at the
// same place a frame later), "FRAME key NAME" (SDL's key names: a ... z,
// return, backspace, escape, space, tab, up, down, pageup, pagedown, home,
// end, f11, and "back"; "shift+tab" and "alt+return" hold a modifier) and
// "FRAME text STRING" (typed text as the keyboard layout composes it, UTF-8,
// such as "text ø"); '#' starts a comment; frames count from 0.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

// Bounds on what a line may say: far beyond any real run or the 1080 x 1920
// scene, and small enough that a tap's release a frame later, the frames a
// run adds after the script and every use of a position stay exact.
constexpr int64_t max_script_frame = 1'000'000'000'000;
constexpr int max_script_coordinate = 1'000'000;

// The event of a key by its SDL name, as an input script names it; false
// for a name the game does not know.
bool key_event_from_name(std::string_view name, RawInput* out);
// The names key_event_from_name knows, for messages and --help.
extern const char* const script_key_names;

class InputScript {
 public:
  // Parses the whole text; on the first bad line returns false with
  // "line N: reason" in `error`.
  bool parse(const std::string& text, std::string* error);
  // The events to deliver at the start of `frame`.
  std::vector<RawInput> events_at(int64_t frame) const;
  int64_t last_frame() const;
  bool empty() const { return events_.empty(); }

 private:
  std::multimap<int64_t, RawInput> events_;
};
