#pragma once
// An audio backend that plays nothing: it logs every call and keeps time in
// frames, so tests can ask what was heard and whether a sound still runs.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

struct PlayRecord {
  int64_t frame = 0;  // frame_passed() calls before this play
  std::string name;
  double pitch = 1;
  double gain = 1;
  bool loop = false;
  bool missing = false;  // no <name>.wav in the folder; handle is no_sound
  SoundHandle handle = no_sound;
};

struct StopRecord {
  int64_t frame = 0;
  std::string name;               // for stop(handle): the sound's name if still known
  SoundHandle handle = no_sound;  // no_sound for stop_all(name)
};

class RecordingAudio : public Audio {
 public:
  static constexpr double frames_per_second = 30;

  // Sounds are <folder>/<name>.wav; only their headers are read, for durations.
  explicit RecordingAudio(std::string folder);

  SoundHandle play(const std::string& name, double pitch = 1, double gain = 1,
                   bool loop = false) override;
  void stop(SoundHandle handle) override;
  void stop_all(const std::string& name) override;
  bool is_playing(SoundHandle handle) const override;
  bool is_playing(const std::string& name) const override;
  void frame_passed() override;

  const std::vector<PlayRecord>& plays() const { return plays_; }
  const std::vector<StopRecord>& stops() const { return stops_; }
  int64_t frame() const { return frame_; }
  // Forgets the logs (not what is playing), for long headless runs.
  void clear() {
    plays_.clear();
    stops_.clear();
  }

 private:
  struct Voice {
    std::string name;
    int64_t start = 0;
    double frames = 0;  // length at its pitch
    bool loop = false;
  };
  bool running(const Voice& v) const;
  // Seconds at pitch 1, or nullopt when the file is missing.
  std::optional<double> seconds_of(const std::string& name);

  std::string folder_;
  std::unordered_map<std::string, std::optional<double>> seconds_;
  std::unordered_map<SoundHandle, Voice> voices_;
  std::vector<PlayRecord> plays_;
  std::vector<StopRecord> stops_;
  int64_t frame_ = 0;
  SoundHandle next_handle_ = 1;
};
