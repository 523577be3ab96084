#pragma once
// Dates and the game's clocks. Game code reads time only through a Clock:
// the window run uses the system clock, headless runs a virtual clock that
// advances 1/30 s per frame so that runs repeat exactly.

#include <cstdint>
#include <string>

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;
};

bool valid_date(int year, int month, int day);
// Whole days from a to b (negative when b is earlier), by calendar date.
int64_t days_between(const DateTime& a, const DateTime& b);
// Days from a to b with the time of day as the fraction (6 hours: 0.25).
double day_span(const DateTime& a, const DateTime& b);
DateTime add_seconds(const DateTime& t, int64_t seconds);
// "YYYY-MM-DDTHH:MM:SS"; false when the text is not such a valid moment.
bool parse_datetime(const std::string& text, DateTime* out);
std::string format_datetime(const DateTime& t);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  virtual int64_t millis() const = 0;  // a monotonic millisecond count
  virtual void frame_passed() {}
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
  int64_t millis() const override;
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime start) : start_(start) {}
  DateTime now() const override { return add_seconds(start_, millis() / 1000); }
  int64_t millis() const override { return frames_ * 1000 / 30 + extra_millis_; }
  void frame_passed() override { ++frames_; }
  // Tests move time on without running frames (a day later, say).
  void advance_frames(int64_t n) { frames_ += n; }
  // Or by milliseconds, for input whose timing falls between frames.
  void advance_millis(int64_t ms) { extra_millis_ += ms; }
  void set_start(DateTime start) { start_ = start; }

 private:
  DateTime start_;
  int64_t frames_ = 0;
  int64_t extra_millis_ = 0;
};
