// The synthesised sound set under assets/audio (made by the build's `sound`
// target): every sound id the game names has its file where the audio
// service looks for it, every file decodes, none is silent or clipped, each
// is a sensible length for its kind, and every music bed loops without a
// click at its seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "autoload/AudioBus.hpp"
#include "data/PhraseVoices.hpp"
#include "data/VoiceLines.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

const std::string AUDIO = std::string(ZT_SOURCE_DIR) + "/assets/audio/";
const char* const BUILD_HINT = "the sound set is made by the build (target `sound`)";

const std::vector<std::string> BEDS = {"menu_theme",  "thai_market", "gameplay_bed", "tension_bed",
                                       "thai_temple", "thai_soju",   "bar_night"};
const std::vector<std::string> STINGS = {"happy_sting", "fail_sting"};

enum class Kind { Effect, Voice, Bed, Sting };
struct Sound {
  std::string id;
  Kind kind;
  std::string file;  // where it must be, under assets/audio/
};

std::vector<Sound> every_sound() {
  std::vector<Sound> all;
  for (const std::string& id : AudioBus::all_ids())
    if (id.rfind("voice_", 0) != 0) all.push_back({id, Kind::Effect, "sfx/" + id + ".wav"});
  for (const std::string& id : BEDS) all.push_back({id, Kind::Bed, "music/" + id + ".ogg"});
  for (const std::string& id : STINGS) all.push_back({id, Kind::Sting, "music/" + id + ".ogg"});
  std::vector<std::string> voices = VoiceLines::ids();
  for (const auto* family : {&PhraseVoices::event_rows(), &PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) voices.push_back(r.id);
  for (const std::string& id : voices) all.push_back({id, Kind::Voice, "sfx/voice/" + id + ".ogg"});
  return all;
}

// Decoded audio: one vector of samples per channel.
struct Pcm {
  int rate = 0;
  std::vector<std::vector<float>> ch;
  size_t frames() const { return ch.empty() ? 0 : ch[0].size(); }
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

class BuiltSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    opened_ = Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) == 0;
  }
  static void TearDownTestSuite() {
    if (opened_) Mix_CloseAudio();
    opened_ = false;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void SetUp() override { ASSERT_TRUE(opened_) << "no audio device (SDL_AUDIODRIVER=dummy): " << SDL_GetError(); }

  // Decodes a file through SDL2_mixer into the device's format.
  static bool decode(const std::string& path, Pcm& out) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return false;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    out.rate = rate;
    out.ch.assign(static_cast<size_t>(channels), {});
    const bool f32 = format == AUDIO_F32SYS;
    const size_t width = f32 ? 4 : 2, frames = chunk->alen / (width * static_cast<size_t>(channels));
    for (auto& c : out.ch) c.resize(frames);
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) {
        const Uint8* p = chunk->abuf + (i * static_cast<size_t>(channels) + static_cast<size_t>(c)) * width;
        float v;
        if (f32) {
          std::memcpy(&v, p, 4);
        } else {
          Sint16 s;
          std::memcpy(&s, p, 2);
          v = static_cast<float>(s) / 32768.f;
        }
        out.ch[static_cast<size_t>(c)][i] = v;
      }
    Mix_FreeChunk(chunk);
    return true;
  }

  static inline bool opened_ = false;
};

TEST_F(BuiltSounds, EverySoundIdHasItsFileWhereTheAudioServiceLooks) {
  test::TestServices ts;
  AudioBus& bus = ts->get<AudioBus>();
  bus.set_asset_root(ZT_SOURCE_DIR);
  std::vector<std::string> wrong;
  size_t voices = 0;
  for (const Sound& s : every_sound()) {
    voices += s.kind == Kind::Voice;
    const auto found = bus._find_stream(s.id);
    if (!found || *found != AUDIO + s.file) wrong.push_back(s.id + " -> " + (found ? *found : "nothing"));
  }
  EXPECT_EQ(wrong, std::vector<std::string>{}) << BUILD_HINT;
  // The 105 stock clips at least; the phrase tables add their own.
  EXPECT_GE(voices, 105u);
}

TEST_F(BuiltSounds, EveryFileDecodesAndIsNeitherSilentNorClippedNorOddlyLong) {
  struct Range {
    double min_s, max_s;
  };
  auto range = [](Kind k) {
    switch (k) {
      case Kind::Effect:
        return Range{0.02, 8.0};
      case Kind::Voice:
        return Range{0.3, 15.0};
      case Kind::Bed:
        return Range{20.0, 40.0};
      case Kind::Sting:
        return Range{1.0, 6.0};
    }
    return Range{0, 0};
  };
  std::vector<std::string> faults;
  for (const Sound& s : every_sound()) {
    const std::string path = AUDIO + s.file;
    if (!std::filesystem::exists(path)) continue;  // reported by the lookup test
    Pcm pcm;
    if (!decode(path, pcm) || pcm.frames() == 0) {
      faults.push_back(s.id + ": does not decode");
      continue;
    }
    double peak = 0, sum = 0;
    for (const auto& c : pcm.ch)
      for (float x : c) {
        peak = std::max(peak, static_cast<double>(std::abs(x)));
        sum += static_cast<double>(x) * x;
      }
    const double rms = std::sqrt(sum / static_cast<double>(pcm.frames() * pcm.ch.size()));
    const Range r = range(s.kind);
    char line[200];
    std::snprintf(line, sizeof line, "%s: peak %.3f, rms %.4f, %.2f s", s.id.c_str(), peak, rms, pcm.seconds());
    if (peak >= 0.98) faults.push_back(std::string(line) + " (clipped)");
    if (rms < 0.01) faults.push_back(std::string(line) + " (too quiet)");
    if (pcm.seconds() < r.min_s || pcm.seconds() > r.max_s) faults.push_back(std::string(line) + " (length)");
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(BuiltSounds, EveryBedLoopsWithoutAClickAtTheSeam) {
  for (const std::string& id : BEDS) {
    Pcm pcm;
    ASSERT_TRUE(decode(AUDIO + "music/" + id + ".ogg", pcm)) << id << ": " << BUILD_HINT;
    ASSERT_GT(pcm.frames(), 1000u) << id;
    for (size_t c = 0; c < pcm.ch.size(); ++c) {
      const std::vector<float>& x = pcm.ch[c];
      // Typical sample steps inside the bed: its 99th percentile.
      std::vector<float> steps(x.size() - 1);
      for (size_t i = 0; i + 1 < x.size(); ++i) steps[i] = std::abs(x[i + 1] - x[i]);
      const size_t k = steps.size() * 99 / 100;
      std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
      const float typical = steps[k];
      const float seam = std::abs(x.front() - x.back());
      EXPECT_LE(seam, typical) << id << " channel " << c << ": end -> start steps " << seam << ", typical step "
                               << typical;
      // And the seam does not fall in a hole: the bed sounds right across it.
      double edge = 0;
      for (size_t i = 0; i < 441; ++i) edge += std::abs(x[i]) + std::abs(x[x.size() - 1 - i]);
      EXPECT_GT(edge / 882, 1e-4) << id << " channel " << c << " is silent at the seam";
    }
  }
}

}  // namespace
}  // namespace zt
