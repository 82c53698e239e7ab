// The SDL2_mixer device, on SDL's dummy audio driver (no sound card needed),
// and silent when no device opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/audio/SdlAudioBackend.hpp"
#include "support/TestServices.hpp"

namespace zt::platform {
namespace {

// A short mono 16-bit sine as a WAV file.
void write_wav(const std::filesystem::path& p, double seconds = 0.3, int rate = 22050) {
  const int n = static_cast<int>(seconds * rate);
  std::ofstream f(p, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + n * 2);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(n * 2);
  for (int i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

class DriverScope {
public:
  explicit DriverScope(const char* driver) {
    const char* old = SDL_getenv("SDL_AUDIODRIVER");
    if (old) old_ = old;
    had_ = old != nullptr;
    SDL_setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverScope() {
    if (had_) SDL_setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    else SDL_setenv("SDL_AUDIODRIVER", "", 1);
  }

private:
  std::string old_;
  bool had_ = false;
};

TEST(SdlAudioBackend, VolumesInDecibels) {
  struct Case {
    double db;
    int vol;
  } cases[] = {{0, 128}, {-1, 114}, {-8, 51}, {-14, 26}, {-28, 5}, {6, 128}, {-200, 0}};
  for (const Case& c : cases) EXPECT_EQ(SdlAudioBackend::mixer_volume(c.db), c.vol) << c.db;
}

TEST(SdlAudioBackend, PlaysOnTheDummyDeviceAndCachesPitchedEffects) {
  test::TestServices ts;
  const auto wav = (ts.dir() / "beep.wav").string();
  write_wav(wav);
  DriverScope scope("dummy");
  SdlAudioBackend be;
  ASSERT_TRUE(be.is_open());
  EXPECT_TRUE(be.exists(wav));
  EXPECT_FALSE(be.exists((ts.dir() / "none.wav").string()));
  EXPECT_FALSE(be.exists(ts.dir().string()));  // a folder is no sound
  EXPECT_TRUE(be.preload(wav));
  EXPECT_EQ(be.held_files(), 1);
  EXPECT_EQ(be.cached_chunks(), 0);  // decoded on its first play, not at start

  be.play_effect(3, wav, 1.0, 0);
  EXPECT_EQ(be.cached_chunks(), 1);
  EXPECT_EQ(be.held_files(), 0);
  be.play_effect(3, wav, 1.1, 0);
  be.play_effect(4, wav, 1.104, 0);  // rounds to the same pitch
  be.play_effect(5, wav, 0.95, 0);
  EXPECT_EQ(be.cached_pitched(), 2);
  be.play_voice(wav, 1.03, -1);
  be.play_voice(wav, 0.97, -1);  // cuts the first
  be.play_sting(wav, -8);
  be.play_sting(wav, -8);
  EXPECT_EQ(be.stings_sounding(), 2);
  be.update();
  EXPECT_EQ(be.stings_sounding(), 2);  // still sounding: nothing is freed early

  EXPECT_TRUE(be.play_music(wav, true, -28));
  EXPECT_TRUE(be.music_playing());
  be.set_music_volume(-14);
  // A file that is not sound: no bed, and the one that plays goes on.
  const auto junk = (ts.dir() / "junk.ogg").string();
  std::ofstream(junk) << "not a sound";
  EXPECT_FALSE(be.play_music(junk, true, -14));
  EXPECT_TRUE(be.music_playing());
  EXPECT_FALSE(be.preload(junk));
}

TEST(SdlAudioBackend, WithoutADeviceEverythingIsSilentButFilesStillCount) {
  test::TestServices ts;
  const auto wav = (ts.dir() / "beep.wav").string();
  write_wav(wav);
  DriverScope scope("no_such_driver");
  SdlAudioBackend be;
  EXPECT_FALSE(be.is_open());
  EXPECT_TRUE(be.preload(wav));
  EXPECT_FALSE(be.preload((ts.dir() / "none.wav").string()));
  be.play_effect(0, wav, 1.2, 0);
  be.play_voice(wav, 1.0, -1);
  be.play_sting(wav, -8);
  be.update();
  EXPECT_EQ(be.stings_sounding(), 0);
  EXPECT_FALSE(be.music_playing());
  EXPECT_TRUE(be.play_music(wav, true, -14));
  EXPECT_TRUE(be.music_playing());
  EXPECT_FALSE(be.play_music((ts.dir() / "none.ogg").string(), true, -14));
}

}  // namespace
}  // namespace zt::platform
