#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio/audio.h"

// Opens the audio device and plays assets/sounds/<name>.wav files from
// `folder`. Returns nullptr, with the reason in `why`, when there is no
// device or no SDL_mixer; the game then runs silent. A window's run opens it
// at the frame after its first one shown: in the browser the sound starts only
// at the player's first gesture anyway, and making its audio context (or
// loading the desktop's SDL_mixer, with fluidsynth and glib behind it) would
// hold up the first frame.
std::unique_ptr<Audio> make_sdl_audio(const std::string& folder, std::string* why);

// Bytes of PCM that `audio` (made by make_sdl_audio) would play for `name` at
// `pitch`, loading it if needed; 0 for a missing sound or another backend.
// For tests: pitch 2 should give about half the bytes of pitch 1.
size_t sdl_audio_chunk_bytes(Audio& audio, const std::string& name, double pitch);
