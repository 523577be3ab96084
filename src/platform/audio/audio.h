#pragma once
// Sounds by name with pitch and gain. The SDL backend resamples for pitch;
// the recording backend logs every call and keeps time in frames.

#include <cstdint>
#include <string>

using SoundHandle = int64_t;
constexpr SoundHandle no_sound = -1;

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
