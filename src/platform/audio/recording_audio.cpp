/*
 * Stands in for a sound device by working out how long each sound would last. A play looks up the
 * length in the WAV headers, turns it into frames at the given pitch and adds a voice;
 * frame_passed moves the clock on and drops voices that have ended. Time moves only through that
 * call, so the answers of is_playing do not depend on the real clock.
 */
#include "platform/audio/recording_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

uint32_t le32(const unsigned char* p) {
  // Each byte is widened before the shift, so a high byte of 0x80 or more cannot run into an int's
  // sign bit. 44 AC 00 00 gives 44100.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads only the RIFF chunk headers: a malformed file lasts 0 s.
std::optional<double> wav_seconds(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const uint64_t file_size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) return std::nullopt;

  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return 0.0;
  uint64_t pos = sizeof head;
  uint32_t byte_rate = 0;
  std::optional<uint64_t> data_bytes;
  while (pos + 8 <= file_size && (!byte_rate || !data_bytes)) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) break;
    pos += sizeof chunk;
    // Held in 64 bits so that adding a huge claimed size to pos cannot wrap round.
    const uint64_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return 0.0;
      byte_rate = le32(fmt + 8);
      in.seekg(std::streamoff(size - sizeof fmt), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Streamed files may claim more data than they hold.
      data_bytes = std::min(size, file_size - pos);
      in.seekg(std::streamoff(size), std::ios::cur);
    } else {
      in.seekg(std::streamoff(size), std::ios::cur);
    }
    pos += size + (size & 1);
    if (size & 1) in.seekg(1, std::ios::cur);  // chunks are padded to even sizes
  }
  if (!byte_rate || !data_bytes) return 0.0;
  return double(*data_bytes) / byte_rate;
}

double effective_pitch(double pitch) { return pitch_hundredths(pitch) / 100.0; }

}  // namespace

RecordingAudio::RecordingAudio(std::string folder) : folder_(std::move(folder)) {}

std::optional<double> RecordingAudio::seconds_of(const std::string& name) {
  auto it = seconds_.find(name);
  // A missing file is remembered too, so one added after the first lookup is still reported
  // missing.
  if (it == seconds_.end())
    it =
        seconds_.emplace(name, wav_seconds(std::filesystem::path(folder_) / (name + ".wav"))).first;
  return it->second;
}

SoundHandle RecordingAudio::play(const std::string& name, double pitch, double gain, bool loop) {
  PlayRecord r{frame_, name, pitch, gain, loop};
  const std::optional<double> seconds = seconds_of(name);
  if (!seconds) {
    r.missing = true;
    plays_.push_back(std::move(r));
    return no_sound;
  }
  r.handle = next_handle_++;
  // A 0.5 s sound at pitch 2 lasts 0.5 / 2 * 30 = 7.5 frames: still running after 7 calls of
  // frame_passed, over after 8.
  voices_[r.handle] =
      Voice{name, frame_, *seconds / effective_pitch(pitch) * frames_per_second, loop};
  plays_.push_back(std::move(r));
  // The handle is read from the log because r has been moved from.
  return plays_.back().handle;
}

void RecordingAudio::stop(SoundHandle handle) {
  StopRecord r{frame_, "", handle};
  if (auto it = voices_.find(handle); it != voices_.end()) {
    r.name = it->second.name;
    voices_.erase(it);
  }
  // Logged even when the handle is unknown or its voice has ended and been dropped; the name is
  // then empty.
  stops_.push_back(std::move(r));
}

void RecordingAudio::stop_all(const std::string& name) {
  std::erase_if(voices_, [&](const auto& kv) { return kv.second.name == name; });
  stops_.push_back(StopRecord{frame_, name, no_sound});
}

bool RecordingAudio::running(const Voice& v) const {
  // The small margin keeps a 0.5 s sound from counting one frame too long.
  return v.loop || double(frame_ - v.start) < v.frames - 1e-9;
}

bool RecordingAudio::is_playing(SoundHandle handle) const {
  auto it = voices_.find(handle);
  return it != voices_.end() && running(it->second);
}

bool RecordingAudio::is_playing(const std::string& name) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const auto& kv) { return kv.second.name == name && running(kv.second); });
}

void RecordingAudio::frame_passed() {
  ++frame_;
  // Runs after the count goes up, so voices that end on this frame go now. Looped ones stay until
  // stopped.
  std::erase_if(voices_, [&](const auto& kv) { return !running(kv.second); });
}
