#pragma once
// Sounds by name with pitch and gain. The SDL backend resamples for pitch;
// the recording backend logs every call and keeps time in frames.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using SoundHandle = int64_t;
constexpr SoundHandle no_sound = -1;

// Pitch in hundredths, kept within 0.1-10: nearby pitches share one
// resampled sound, and every backend agrees on how long a sound lasts.
inline int pitch_hundredths(double pitch) {
  if (!std::isfinite(pitch)) return 100;
  return static_cast<int>(std::lround(std::clamp(pitch, 0.1, 10.0) * 100));
}

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays the sound assets/sounds/<name>.wav; pitch 1 is the recorded pitch
  // (2 is an octave up). Returns no_sound when it cannot play.
  virtual SoundHandle play(const std::string& name, double pitch = 1, double gain = 1,
                           bool loop = false) = 0;
  virtual void stop(SoundHandle handle) = 0;
  virtual void stop_all(const std::string& name) = 0;
  virtual bool is_playing(SoundHandle handle) const = 0;
  virtual bool is_playing(const std::string& name) const = 0;
  // Called once per frame so that backends that keep their own time advance.
  virtual void frame_passed() {}
};
