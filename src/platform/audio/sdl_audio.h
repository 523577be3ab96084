#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio/audio.h"

// Opens the audio device and plays assets/sounds/<name>.wav files from
// `folder`. Returns nullptr, with the reason in `why`, when there is no
// device; the game then runs silent.
std::unique_ptr<Audio> make_sdl_audio(const std::string& folder, std::string* why);
// True where a window's run opens the device after its first frame instead
// of before: the browser, whose sound starts only at the player's first
// gesture anyway, and whose device (an audio context) takes tens of
// milliseconds to make.
bool sound_device_after_first_frame();

// Bytes of PCM that `audio` (made by make_sdl_audio) would play for `name` at
// `pitch`, loading it if needed; 0 for a missing sound or another backend.
// For tests: pitch 2 should give about half the bytes of pitch 1.
size_t sdl_audio_chunk_bytes(Audio& audio, const std::string& name, double pitch);
