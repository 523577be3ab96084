#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/recording_audio.h"
#include "platform/audio/sdl_audio.h"

namespace {

namespace fs = std::filesystem;

void put16(std::string& s, uint32_t v) {
  s += char(v & 0xff);
  s += char(v >> 8 & 0xff);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xffff);
  put16(s, v >> 16);
}

// A 440 Hz 16-bit sine; `tag` puts an odd-sized chunk before the data.
void write_wav(const fs::path& path, double seconds, uint32_t rate, uint16_t channels,
               bool tag = false) {
  const uint32_t frames = uint32_t(std::lround(seconds * rate));
  const uint32_t data_bytes = frames * channels * 2;
  std::string body = "WAVEfmt ";
  put32(body, 16);
  put16(body, 1);
  put16(body, channels);
  put32(body, rate);
  put32(body, rate * channels * 2);
  put16(body, channels * 2);
  put16(body, 16);
  if (tag) {
    body += "LIST";
    put32(body, 3);
    body += "abc";
    body += '\0';  // pad byte
  }
  body += "data";
  put32(body, data_bytes);
  for (uint32_t i = 0; i < frames; ++i) {
    const auto v = int16_t(std::lround(12000 * std::sin(2 * M_PI * 440 * i / rate)));
    for (uint16_t c = 0; c < channels; ++c) put16(body, uint16_t(v));
  }
  std::ofstream(path, std::ios::binary) << "RIFF" << [&] {
    std::string n;
    put32(n, uint32_t(body.size()));
    return n;
  }() << body;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("glyphfall_audio_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    write_wav(dir_ / "tone.wav", 0.5, 44100, 2);
    write_wav(dir_ / "tagged.wav", 0.5, 22050, 1, true);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write_raw(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / (name + ".wav"), std::ios::binary) << bytes;
  }
  fs::path dir_;
};

using RecordingAudioTest = AudioTest;

TEST_F(RecordingAudioTest, SoundPlaysForItsLengthAtItsPitch) {
  struct Case {
    const char* name;
    double pitch;
    int frames;  // frames at 30 per second, rounded up
  };
  for (const Case& c :
       {Case{"tone", 1, 15}, Case{"tone", 2, 8}, Case{"tone", 0.5, 30}, Case{"tagged", 1, 15}}) {
    SCOPED_TRACE(std::string(c.name) + " at pitch " + std::to_string(c.pitch));
    RecordingAudio audio(dir_.string());
    const SoundHandle h = audio.play(c.name, c.pitch);
    ASSERT_NE(h, no_sound);
    for (int f = 0; f < c.frames; ++f, audio.frame_passed()) {
      EXPECT_TRUE(audio.is_playing(h)) << "frame " << f;
      EXPECT_TRUE(audio.is_playing(c.name)) << "frame " << f;
    }
    EXPECT_FALSE(audio.is_playing(h));
    EXPECT_FALSE(audio.is_playing(c.name));
  }
}

TEST_F(RecordingAudioTest, StopsEndSoundsAndEveryCallIsLogged) {
  RecordingAudio audio(dir_.string());
  const SoundHandle first = audio.play("tone");
  audio.frame_passed();
  const SoundHandle second = audio.play("tone", 1.5, 0.25);
  const SoundHandle other = audio.play("tagged");

  audio.stop(first);
  EXPECT_FALSE(audio.is_playing(first));
  EXPECT_TRUE(audio.is_playing(second));
  EXPECT_TRUE(audio.is_playing("tone"));

  audio.stop_all("tone");
  EXPECT_FALSE(audio.is_playing(second));
  EXPECT_FALSE(audio.is_playing("tone"));
  EXPECT_TRUE(audio.is_playing(other));

  ASSERT_EQ(audio.plays().size(), 3u);
  const PlayRecord& p = audio.plays()[1];
  EXPECT_EQ(p.frame, 1);
  EXPECT_EQ(p.name, "tone");
  EXPECT_DOUBLE_EQ(p.pitch, 1.5);
  EXPECT_DOUBLE_EQ(p.gain, 0.25);
  EXPECT_FALSE(p.loop);
  EXPECT_EQ(p.handle, second);
  ASSERT_EQ(audio.stops().size(), 2u);
  EXPECT_EQ(audio.stops()[0].handle, first);
  EXPECT_EQ(audio.stops()[0].name, "tone");
  EXPECT_EQ(audio.stops()[1].handle, no_sound);
  EXPECT_EQ(audio.stops()[1].name, "tone");
}

TEST_F(RecordingAudioTest, LoopingSoundRunsUntilStopped) {
  RecordingAudio audio(dir_.string());
  const SoundHandle h = audio.play("tone", 2, 1, true);
  for (int f = 0; f < 1000; ++f) audio.frame_passed();
  EXPECT_TRUE(audio.is_playing(h));
  audio.stop(h);
  EXPECT_FALSE(audio.is_playing(h));
}

TEST_F(RecordingAudioTest, MissingFileIsNoSoundAndBrokenFileIsSilent) {
  write_raw("garbage", "this is not a wave file at all");
  write_raw("riff_only", "RIFF\x04\0\0\0WAVE");
  write_raw("no_data", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20) + std::string(16, '\1'));
  struct Case {
    const char* name;
    bool missing;
  };
  for (const Case& c : {Case{"absent", true}, Case{"garbage", false}, Case{"riff_only", false},
                        Case{"no_data", false}}) {
    SCOPED_TRACE(c.name);
    RecordingAudio audio(dir_.string());
    const SoundHandle h = audio.play(c.name);
    EXPECT_EQ(h == no_sound, c.missing);
    EXPECT_FALSE(audio.is_playing(h));
    EXPECT_FALSE(audio.is_playing(c.name));
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].missing, c.missing);
    EXPECT_EQ(audio.plays()[0].name, c.name);
  }
}

class SdlAudioTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    audio_ = make_sdl_audio(dir_.string(), &why);
    ASSERT_NE(audio_, nullptr) << why;
  }
  void TearDown() override {
    audio_.reset();
    AudioTest::TearDown();
  }
  std::unique_ptr<Audio> audio_;
};

TEST_F(SdlAudioTest, PlayingEndsOnStopAndReusedChannelsDoNotRevive) {
  const SoundHandle first = audio_->play("tone");
  ASSERT_NE(first, no_sound);
  EXPECT_TRUE(audio_->is_playing(first));
  EXPECT_TRUE(audio_->is_playing("tone"));
  audio_->stop(first);
  EXPECT_FALSE(audio_->is_playing(first));
  EXPECT_FALSE(audio_->is_playing("tone"));

  // The freed channel takes the same chunk again; only the new handle plays.
  const SoundHandle second = audio_->play("tone", 1, 0.5, true);
  EXPECT_TRUE(audio_->is_playing(second));
  EXPECT_FALSE(audio_->is_playing(first));
  const SoundHandle other = audio_->play("tagged", 2);
  audio_->stop_all("tone");
  EXPECT_FALSE(audio_->is_playing(second));
  EXPECT_TRUE(audio_->is_playing(other));
}

TEST_F(SdlAudioTest, PitchChangesLengthByItsInverse) {
  struct Case {
    const char* name;
    double pitch;
  };
  for (const Case& c : {Case{"tone", 2}, Case{"tone", 0.5}, Case{"tone", 1.25}, Case{"tone", 10},
                        Case{"tone", 0.1}, Case{"tagged", 2}}) {
    SCOPED_TRACE(std::string(c.name) + " at pitch " + std::to_string(c.pitch));
    const double base = double(sdl_audio_chunk_bytes(*audio_, c.name, 1));
    ASSERT_GT(base, 0);
    const double ratio = double(sdl_audio_chunk_bytes(*audio_, c.name, c.pitch)) / base;
    EXPECT_NEAR(ratio, 1 / c.pitch, 0.02 / c.pitch);
    EXPECT_NE(audio_->play(c.name, c.pitch), no_sound);
  }
}

TEST_F(SdlAudioTest, PlayingChunkSurvivesCacheEviction) {
  const SoundHandle held = audio_->play("tone", 1.01, 1, true);
  ASSERT_TRUE(audio_->is_playing(held));
  for (int k = 2; k < 100; ++k)
    ASSERT_GT(sdl_audio_chunk_bytes(*audio_, "tone", 1 + k / 100.0), 0u);
  EXPECT_TRUE(audio_->is_playing(held));
}

TEST_F(SdlAudioTest, MissingFileIsNoSoundUntilItComes) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(audio_->play("late"), no_sound);
    EXPECT_FALSE(audio_->is_playing("late"));
    EXPECT_EQ(sdl_audio_chunk_bytes(*audio_, "late", 1), 0u);
  }
  // The browser's page brings its sounds after the first frame.
  write_wav(dir_ / "late.wav", 0.2, 44100, 2);
  EXPECT_GT(sdl_audio_chunk_bytes(*audio_, "late", 1), 0u);
  const SoundHandle h = audio_->play("late");
  EXPECT_NE(h, no_sound);
  EXPECT_TRUE(audio_->is_playing(h));
}

TEST(SdlAudioDevice, UnknownDriverGivesNullWithReason) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::string why;
  EXPECT_EQ(make_sdl_audio(".", &why), nullptr);
  EXPECT_FALSE(why.empty());
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
