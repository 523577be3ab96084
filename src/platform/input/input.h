#pragma once
// Raw pointer and key events in scene coordinates, and the tap rule that
// turns a press and release into a tap gesture.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// key_back and key_space keep their own kinds (the device's back key and the
// space bar reach every instance); other keys arrive as `key`, and typed
// text, already composed by the keyboard layout, as `text`.
enum class RawInputKind { pointer_down, pointer_move, pointer_up, key_back, key_space, key, text };

// The keys the game listens to; letters come as text, not as keys.
enum class InputKey {
  none,
  letter,  // a ... z by position, with `letter` set; typing uses the text instead
  enter,   // Return or the keypad's Enter
  backspace,
  tab,
  up,
  down,
  page_up,
  page_down,
  home,
  end,
  f11,
};

struct KeyPress {
  InputKey key = InputKey::none;
  char letter = 0;  // 'a' ... 'z' for InputKey::letter
  bool shift = false;
  bool alt = false;
  // Return as an answer: Alt+Return belongs to the window (full screen).
  bool is_return() const { return key == InputKey::enter && !alt; }
};

struct RawInput {
  RawInputKind kind;
  double x = 0, y = 0;
  // A lifted finger leaves no pointer on the scene; a mouse button release
  // keeps the pointer where it is.
  bool lifts_pointer = false;
  KeyPress key{};
  std::string text;  // UTF-8, for RawInputKind::text
};

// A tap is a press released within tap_max_frames frames (a quarter of a
// second at 30 frames per second) no farther than tap_max_distance scene
// pixels from where it went down: quick enough to feel like a tap, loose
// enough for a thumb that wobbles a little.
constexpr int64_t tap_max_frames = 8;
constexpr double tap_max_distance = 40.0;

class TapDetector {
 public:
  void press(int64_t frame, double px, double py) {
    pressed_ = true;
    start_frame_ = frame;
    start_x_ = px;
    start_y_ = py;
    strayed_ = false;
  }
  void move(double px, double py) {
    if (pressed_ && std::hypot(px - start_x_, py - start_y_) > tap_max_distance) strayed_ = true;
  }
  // True when this release completes a tap.
  bool release(int64_t frame, double px, double py) {
    if (!pressed_) return false;
    move(px, py);
    pressed_ = false;
    return !strayed_ && frame - start_frame_ <= tap_max_frames;
  }

 private:
  bool pressed_ = false;
  bool strayed_ = false;
  int64_t start_frame_ = 0;
  double start_x_ = 0, start_y_ = 0;
};

// Where the pointer is now, as the frame loop sees it.
struct PointerState {
  bool known = false;  // a mouse is always somewhere; a finger only while down
  bool down = false;
  double x = 0, y = 0;
};

class InputQueue {
 public:
  void push(const RawInput& e) { events_.push_back(e); }
  std::vector<RawInput> take() {
    std::vector<RawInput> out;
    out.swap(events_);
    return out;
  }
  bool empty() const { return events_.empty(); }

 private:
  std::vector<RawInput> events_;
};
