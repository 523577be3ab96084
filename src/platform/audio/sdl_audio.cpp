#include "platform/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/files/file_area.h"
#include "platform/runtime/shared_library.h"

namespace {

// The SDL_mixer functions the sound calls.
// clang-format off
#define MIXER_FUNCTIONS(X) \
  X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(LoadWAV) X(QuickLoad_RAW) \
  X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Volume) X(Playing) X(GetChunk)
// clang-format on
struct MixerFunctions {
#define MIXER_FUNCTION(name) decltype(&::Mix_##name) name = nullptr;
  MIXER_FUNCTIONS(MIXER_FUNCTION)
#undef MIXER_FUNCTION
};

// SDL_mixer, opened when the sound device first opens: on the desktop after
// the first frame (it brings fluidsynth, glib and more, which the first
// frame does without); null when it could not be, with the reason in `why`.
// The browser's build has it linked in.
const MixerFunctions* mixer_library(std::string* why) {
  static std::string failure;
  static const MixerFunctions* loaded = []() -> const MixerFunctions* {
    static MixerFunctions f;
#ifdef __EMSCRIPTEN__
#define MIXER_TAKE(name) f.name = &::Mix_##name;
    MIXER_FUNCTIONS(MIXER_TAKE)
#undef MIXER_TAKE
    return &f;
#else
    static SharedLibrary library;
    bool ok = library.open(GLYPHFALL_MIXER_SONAME, &failure);
#define MIXER_BIND(name) ok = ok && library.bind(f.name, "Mix_" #name, &failure);
    MIXER_FUNCTIONS(MIXER_BIND)
#undef MIXER_BIND
    return ok ? &f : nullptr;
#endif
  }();
  if (!loaded && why) *why = failure;
  return loaded;
}

// The library's functions, once the device is open (so it is loaded).
const MixerFunctions& mixer() { return *mixer_library(nullptr); }

constexpr int channel_count = 32;
constexpr size_t max_pitched_chunks = 64;
constexpr int unit_pitch = 100;  // pitch keys are hundredths

int pitch_key(double pitch) { return pitch_hundredths(pitch); }

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(std::string folder) : folder_(std::move(folder)) {
    mixer().QuerySpec(&rate_, &format_, &channels_);
    voices_.resize(size_t(mixer().AllocateChannels(channel_count)));
  }

  ~SdlAudio() override {
    // Channels must stop before their chunks are freed.
    mixer().HaltChannel(-1);
    for (auto& [key, p] : pitched_) mixer().FreeChunk(p.chunk);
    for (auto& [name, chunk] : bases_)
      if (chunk) mixer().FreeChunk(chunk);
    mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundHandle play(const std::string& name, double pitch, double gain, bool loop) override {
    Mix_Chunk* chunk = chunk_for(name, pitch);
    if (!chunk) return no_sound;
    const int ch = free_channel();
    if (ch < 0) return no_sound;
    // Volume is set before starting so the first buffer is not mixed at the old gain.
    const double g = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 0.0;
    mixer().Volume(ch, int(std::lround(g * MIX_MAX_VOLUME)));
    if (mixer().PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return no_sound;
    voices_[size_t(ch)] = Voice{next_handle_, chunk, name};
    return next_handle_++;
  }

  void stop(SoundHandle handle) override {
    for (size_t ch = 0; ch < voices_.size(); ++ch)
      if (voices_[ch].handle == handle && running(ch)) mixer().HaltChannel(int(ch));
  }

  void stop_all(const std::string& name) override {
    for (size_t ch = 0; ch < voices_.size(); ++ch)
      if (voices_[ch].name == name && running(ch)) mixer().HaltChannel(int(ch));
  }

  bool is_playing(SoundHandle handle) const override {
    if (handle == no_sound) return false;
    for (size_t ch = 0; ch < voices_.size(); ++ch)
      if (voices_[ch].handle == handle) return running(ch);
    return false;
  }

  bool is_playing(const std::string& name) const override {
    for (size_t ch = 0; ch < voices_.size(); ++ch)
      if (voices_[ch].name == name && running(ch)) return true;
    return false;
  }

  size_t chunk_bytes(const std::string& name, double pitch) {
    Mix_Chunk* chunk = chunk_for(name, pitch);
    return chunk ? chunk->alen : 0;
  }

 private:
  // What this object last started on a channel.
  struct Voice {
    SoundHandle handle = no_sound;
    Mix_Chunk* chunk = nullptr;
    std::string name;
  };
  struct Pitched {
    std::vector<Uint8> pcm;  // owned here: Mix_QuickLoad_RAW does not copy it
    Mix_Chunk* chunk = nullptr;
    uint64_t last_used = 0;
  };

  // Channels are reused, so the channel must still hold the chunk we started.
  bool running(size_t ch) const {
    const Voice& v = voices_[ch];
    return v.chunk && mixer().Playing(int(ch)) && mixer().GetChunk(int(ch)) == v.chunk;
  }

  bool chunk_playing(const Mix_Chunk* chunk) const {
    for (size_t ch = 0; ch < voices_.size(); ++ch)
      if (voices_[ch].chunk == chunk && running(ch)) return true;
    return false;
  }

  int free_channel() const {
    for (size_t ch = 0; ch < voices_.size(); ++ch)
      if (!mixer().Playing(int(ch))) return int(ch);
    return -1;
  }

  Mix_Chunk* base(const std::string& name) {
    auto it = bases_.find(name);
    if (it != bases_.end()) return it->second;
    const std::string path = folder_ + "/" + name + ".wav";
    // A file not there yet may still come (the browser's page fetches the
    // sounds after its first frame): it is looked for again at each play.
    if (!file_exists(path)) {
      if (not_there_.insert(name).second)
        std::fprintf(stderr, "glyphfall: no sound %s: no such file (yet)\n", path.c_str());
      return nullptr;
    }
    Mix_Chunk* chunk = mixer().LoadWAV(path.c_str());  // converts to the device format
    if (!chunk) std::fprintf(stderr, "glyphfall: no sound %s: %s\n", path.c_str(), Mix_GetError());
    bases_.emplace(name, chunk);
    return chunk;
  }

  Mix_Chunk* chunk_for(const std::string& name, double pitch) {
    Mix_Chunk* b = base(name);
    const int key = pitch_key(pitch);
    if (!b || key == unit_pitch) return b;
    auto it = pitched_.find({name, key});
    if (it == pitched_.end()) {
      std::vector<Uint8> pcm = resample(b, key);
      if (pcm.empty()) return nullptr;
      evict();
      it = pitched_.emplace(std::pair{name, key}, Pitched{std::move(pcm)}).first;
      it->second.chunk =
          mixer().QuickLoad_RAW(it->second.pcm.data(), Uint32(it->second.pcm.size()));
      if (!it->second.chunk) {
        pitched_.erase(it);
        return nullptr;
      }
    }
    it->second.last_used = ++tick_;
    return it->second.chunk;
  }

  // Treats the PCM as recorded at rate * pitch, so it plays faster and higher.
  std::vector<Uint8> resample(const Mix_Chunk* b, int key) const {
    const int src_rate = int(std::lround(double(rate_) * key / unit_pitch));
    const size_t frame = size_t(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
    const size_t in_frames = b->alen / frame;
    const size_t want = size_t(double(in_frames) * rate_ / src_rate) * frame;
    std::vector<Uint8> out;
    if (in_frames == 0 || want == 0) return out;
    SDL_AudioStream* s =
        SDL_NewAudioStream(format_, Uint8(channels_), src_rate, format_, Uint8(channels_), rate_);
    if (!s) return out;
    // The stream keeps about 512 frames (in or out, whichever is longer) of
    // resampler tail even when flushed, so the last frame is held and trimmed.
    const int hold = 1024 + 1024 * key / unit_pitch;
    std::vector<Uint8> tail;
    for (int i = 0; i < hold; ++i)
      tail.insert(tail.end(), b->abuf + (in_frames - 1) * frame, b->abuf + in_frames * frame);
    if (SDL_AudioStreamPut(s, b->abuf, int(in_frames * frame)) == 0 &&
        SDL_AudioStreamPut(s, tail.data(), int(tail.size())) == 0 && SDL_AudioStreamFlush(s) == 0) {
      out.resize(size_t(SDL_AudioStreamAvailable(s)));
      const int got = SDL_AudioStreamGet(s, out.data(), int(out.size()));
      out.resize(std::min(want, got > 0 ? size_t(got) : 0));
    }
    SDL_FreeAudioStream(s);
    return out;
  }

  // Makes room for one more chunk by dropping the least recently used idle one.
  void evict() {
    while (pitched_.size() >= max_pitched_chunks) {
      auto victim = pitched_.end();
      for (auto it = pitched_.begin(); it != pitched_.end(); ++it)
        if (!chunk_playing(it->second.chunk) &&
            (victim == pitched_.end() || it->second.last_used < victim->second.last_used))
          victim = it;
      if (victim == pitched_.end()) return;
      mixer().FreeChunk(victim->second.chunk);
      pitched_.erase(victim);
    }
  }

  std::string folder_;
  int rate_ = MIX_DEFAULT_FREQUENCY;
  Uint16 format_ = MIX_DEFAULT_FORMAT;
  int channels_ = MIX_DEFAULT_CHANNELS;
  std::unordered_map<std::string, Mix_Chunk*> bases_;  // nullptr: unreadable, logged once
  std::unordered_set<std::string> not_there_;          // logged once each
  std::map<std::pair<std::string, int>, Pitched> pitched_;
  std::vector<Voice> voices_;  // by channel
  SoundHandle next_handle_ = 1;
  uint64_t tick_ = 0;
};

}  // namespace

std::unique_ptr<Audio> make_sdl_audio(const std::string& folder, std::string* why) {
  if (!mixer_library(why)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = std::string("audio init failed: ") + SDL_GetError();
    return nullptr;
  }
  if (mixer().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (why) *why = std::string("audio device failed: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudio>(folder);
}

size_t sdl_audio_chunk_bytes(Audio& audio, const std::string& name, double pitch) {
  auto* sdl = dynamic_cast<SdlAudio*>(&audio);
  return sdl ? sdl->chunk_bytes(name, pitch) : 0;
}
