// The synthesised sound set under assets/audio (made by the build's `sound`
// target): every sound id the game names has its file where the audio
// service looks for it, every file decodes, none is silent or clipped, each
// is a sensible length for its kind, and every music bed loops without a
// click at its seam. And the mix: each family at its loudness as played,
// and every stack the cue tables start stays under full scale.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../tools/sound/Loudness.hpp"
#include "../../tools/sound/Synth.hpp"
#include "audio/RecordingAudioBackend.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/AudioCues.hpp"
#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "autoload/VoiceSubtitles.hpp"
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

// Decodes a file through SDL2_mixer into the device's format.
bool decode(const std::string& path, Pcm& out) {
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

// Needs the audio device open (the fixture opens it).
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
        return Range{90.0, 180.0};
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

namespace zt {
namespace {

// Decoded files, each once.
class Decoded {
public:
  const Pcm* get(const std::string& path) {
    auto it = cache_.find(path);
    if (it == cache_.end()) {
      Pcm pcm;
      it = cache_.emplace(path, decode(path, pcm) ? std::optional<Pcm>(pcm) : std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
  }

private:
  std::map<std::string, std::optional<Pcm>> cache_;
};

double bus_db(Kind k) {
  switch (k) {
    case Kind::Effect: return AudioBus::EFFECT_DB;
    case Kind::Voice: return AudioBus::VOICE_DB;
    case Kind::Bed: return AudioBus::MUSIC_DB;
    case Kind::Sting: return AudioBus::STING_DB;
  }
  return 0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Loudness as the player hears it: the file's integrated loudness plus the
// volume of its player.
TEST_F(BuiltSounds, EachFamilySitsAtItsLoudness) {
  Decoded files;
  std::map<Kind, std::vector<std::pair<double, std::string>>> heard;
  for (const Sound& s : every_sound()) {
    const Pcm* pcm = files.get(AUDIO + s.file);
    if (!pcm) continue;  // reported by the decoding test
    heard[s.kind].push_back({loudness::integrated(pcm->ch, pcm->rate) + bus_db(s.kind), s.id});
  }
  const char* names[] = {"effects", "voices", "beds", "stings"};
  std::map<Kind, double> mid;
  for (auto& [kind, v] : heard) {
    std::sort(v.begin(), v.end());
    std::vector<double> lu;
    for (auto& [l, id] : v) lu.push_back(l);
    mid[kind] = median(lu);
    std::printf("[ loudness ] %-7s %3zu sounds, as played: median %6.1f LUFS, from %6.1f (%s) to %6.1f (%s)\n",
                names[static_cast<int>(kind)], v.size(), mid[kind], v.front().first, v.front().second.c_str(),
                v.back().first, v.back().second.c_str());
  }
  ASSERT_EQ(heard.size(), 4u) << BUILD_HINT;
  for (auto& [l, id] : heard[Kind::Effect])
    EXPECT_NEAR(l, mid[Kind::Effect], 3.0) << id << ": effects keep within 3 LU of each other's middle";
  // Voices come through over everything else that plays with them.
  for (auto& [l, id] : heard[Kind::Voice]) EXPECT_GE(l, mid[Kind::Effect] + 2.0) << id << " under the effects";
  EXPECT_GE(mid[Kind::Voice], mid[Kind::Effect] + 3.0);
  EXPECT_GE(mid[Kind::Voice], mid[Kind::Sting] + 3.0);
  for (auto& [l, id] : heard[Kind::Bed]) EXPECT_LE(l, mid[Kind::Voice] - 8.0) << id << " crowds the voices";
}

// The real audio service, running the cue tables onto a device that records
// each play and when it starts.
class TimedRecorder : public test::RecordingAudioBackend {
public:
  bool exists(const std::string& path) override { return std::filesystem::exists(path); }
  bool preload(const std::string& path) override { return std::filesystem::exists(path); }
  bool play_music(const std::string& path, bool loop, double db) override {
    plays.push_back({"music", -1, path, 1.0, db, loop});
    return true;
  }
};

struct Stack {
  std::string name;
  std::vector<std::pair<double, test::RecordingAudioBackend::Play>> plays;  // start time, play
};

// Sums a stack at its players' volumes: an effect player or the voice
// player that starts again cuts what it played; a bed under it all is
// counted at the highest peak of any bed, as though its loudest moment met
// the stack's. Answers the stack's highest sample.
double stack_peak(const Stack& st, Decoded& files, double bed_peak, std::string& where) {
  const int rate = 44100;
  std::vector<std::vector<float>> sum(2);
  std::map<std::string, size_t> player_end;  // player key -> index of its last play, to cut it
  struct Placed {
    const Pcm* pcm;
    size_t at, until;
    double gain;
  };
  std::vector<Placed> placed;
  std::map<std::string, size_t> open;
  for (const auto& [t, p] : st.plays) {
    if (p.what == "music") continue;
    const Pcm* pcm = files.get(p.path);
    if (!pcm) continue;
    const size_t at = static_cast<size_t>(t * rate);
    const std::string key = p.what == "voice" ? "voice" : p.what == "effect" ? "fx" + std::to_string(p.player) : "";
    if (!key.empty()) {
      if (auto it = open.find(key); it != open.end()) placed[it->second].until = at;
      open[key] = placed.size();
    }
    placed.push_back({pcm, at, at + pcm->frames(), std::pow(10.0, p.db / 20)});
  }
  size_t n = 0;
  for (const Placed& q : placed) n = std::max(n, q.until);
  for (auto& c : sum) c.assign(n, 0.f);
  for (const Placed& q : placed)
    for (size_t c = 0; c < 2; ++c) {
      const auto& src = q.pcm->ch[std::min(c, q.pcm->ch.size() - 1)];
      for (size_t i = q.at; i < q.until && i - q.at < src.size(); ++i)
        sum[c][i] += static_cast<float>(src[i - q.at] * q.gain);
    }
  double peak = 0;
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = 0; i < n; ++i)
      if (std::abs(sum[c][i]) > peak) {
        peak = std::abs(sum[c][i]);
        char b[64];
        std::snprintf(b, sizeof b, "at %.2f s", static_cast<double>(i) / rate);
        where = b;
      }
  return peak + bed_peak;
}

TEST_F(BuiltSounds, NoStackOfTheCueTablesClips) {
  Decoded files;
  double bed_peak = 0;
  for (const std::string& id : BEDS)
    if (const Pcm* pcm = files.get(AUDIO + "music/" + id + ".ogg"))
      bed_peak = std::max(bed_peak, static_cast<double>(loudness::peak(pcm->ch)) * std::pow(10.0, AudioBus::MUSIC_DB / 20));
  ASSERT_GT(bed_peak, 0) << BUILD_HINT;

  test::TestServices ts;
  AudioBus& bus = ts->get<AudioBus>();
  auto owned = std::make_unique<TimedRecorder>();
  TimedRecorder& rec = *owned;
  bus.set_asset_root(ZT_SOURCE_DIR);
  bus.set_backend(std::move(owned));

  // Runs one cue many times over (its random picks differ) and keeps each
  // different stack it started, follow-ups included.
  std::vector<Stack> stacks;
  std::set<std::string> seen;
  auto capture = [&](const std::string& name, const std::function<void()>& cue) {
    for (int round = 0; round < 40; ++round) {
      bus.update(3.0);  // earlier follow-ups have fired
      rec.plays.clear();
      Stack st{name, {}};
      cue();
      double t = 0;
      size_t taken = 0;
      auto take = [&] {
        for (; taken < rec.plays.size(); ++taken) st.plays.push_back({t, rec.plays[taken]});
      };
      take();
      for (int f = 0; f < 90; ++f) {  // 1.5 s: any follow-up has spoken
        bus.update(1.0 / 60);
        t += 1.0 / 60;
        take();
      }
      std::string key = name;
      for (auto& [at, p] : st.plays) key += "|" + p.id();
      if (seen.insert(key).second) stacks.push_back(std::move(st));
    }
  };
  for (const audio_cues::EventCue& row : audio_cues::event_table())
    for (std::string_view kind : row.kinds)
      capture("event " + std::string(kind), [&] { bus.play_event_audio(kind); });
  for (const audio_cues::CardCue& row : audio_cues::card_table())
    for (bool as_wife : {false, true}) {
      DeckCard card;
      card.id = std::string(row.ids.front());
      capture("card " + card.id, [&] {
        ts->get<GameState>().play_as_wife = as_wife;
        bus.play_card_ask_audio(card);
      });
    }
  for (const audio_cues::EndingCue& row : audio_cues::ending_table())
    capture("ending " + std::string(row.id), [&] {
      ts->get<GameState>().play_as_wife = row.as_wife;
      bus.play_ending_audio(row.id.empty() ? "other" : row.id);
    });
  ts->get<GameState>().play_as_wife = false;

  double worst = 0;
  std::string worst_name;
  for (const Stack& st : stacks) {
    std::string where;
    const double peak = stack_peak(st, files, bed_peak, where);
    if (peak > worst) worst = peak, worst_name = st.name;
    std::string ids;
    for (auto& [t, p] : st.plays) ids += " " + p.id();
    EXPECT_LT(peak, 1.0) << st.name << ":" << ids << " peaks at " << peak << " " << where << " over a bed";
  }
  std::printf("[ mix      ] %zu stacks, the highest %s at %.2f (%.1f dBFS) with a bed under it\n", stacks.size(),
              worst_name.c_str(), worst, 20 * std::log10(worst));
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// Every stock, nag and saying clip a woman speaks.
std::vector<std::string> womens_clips() {
  std::vector<std::string> out;
  for (const std::string& id : VoiceLines::ids())
    if (id.rfind("voice_man_", 0) != 0) out.push_back(id);
  for (const auto* family : {&PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) out.push_back(r.id);
  return out;
}

// The casts that speak in a voice of their own (ploy speaks in the wife's).
std::vector<std::string> voiced_casts() {
  std::vector<std::string> out;
  for (std::string_view c : DemandDeck::WIFE_CASTS)
    if (c != "ploy") out.emplace_back(c);
  return out;
}

// A clip ends while its caption shows, even played at the slowest pitch the
// voice player draws; a first line that a follow-up replaces ends before it.
TEST_F(BuiltSounds, EveryClipEndsWithinTheTimeItIsGiven) {
  std::set<std::string> first;
  for (std::string_view v : audio_cues::followed_voices()) first.emplace(v);
  ASSERT_GE(first.size(), 12u);
  std::vector<std::string> folders = {""};
  for (const std::string& c : voiced_casts()) folders.push_back(c + "/");
  std::vector<std::string> ids = VoiceLines::ids();
  for (const auto* family : {&PhraseVoices::event_rows(), &PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) ids.push_back(r.id);
  double longest = 0, longest_first = 0;
  int clips = 0;
  for (const std::string& folder : folders)
    for (const std::string& id : ids) {
      Pcm pcm;
      if (!decode(AUDIO + "sfx/voice/" + folder + id + ".ogg", pcm)) continue;  // the cast tests say which
      ++clips;
      const double heard = pcm.seconds() / AudioBus::VOICE_PITCH_MIN;
      const bool followed = first.count(id) > 0;
      const double given = followed ? AudioBus::FOLLOW_UP_SECONDS : VoiceSubtitles::VOICE_KEEP;
      (followed ? longest_first : longest) = std::max(followed ? longest_first : longest, heard);
      EXPECT_LE(heard, given) << folder << id << (followed ? " runs into its follow-up" : " outlasts its caption");
    }
  EXPECT_GE(clips, static_cast<int>(ids.size())) << BUILD_HINT;
  std::printf("[ voices   ] %d clips, the longest %.2f s at the slowest pitch; first lines at most %.2f s\n", clips,
              longest, longest_first);
}

// The speaking pitch of a clip: the median over its loud 30 ms frames of the
// autocorrelation's strongest lag between 90 and 700 Hz.
double speaking_pitch(const Pcm& pcm) {
  const std::vector<float>& x = pcm.ch[0];
  const size_t frame = static_cast<size_t>(pcm.rate * 0.03);
  std::vector<double> energy, found;
  for (size_t at = 0; at + frame <= x.size(); at += frame) {
    double e = 0;
    for (size_t i = at; i < at + frame; ++i) e += x[i] * x[i];
    energy.push_back(e);
  }
  const double loud = *std::max_element(energy.begin(), energy.end()) * 0.3;
  const size_t lo = static_cast<size_t>(pcm.rate / 700), hi = static_cast<size_t>(pcm.rate / 90);
  for (size_t f = 0; f < energy.size(); ++f) {
    if (energy[f] < loud) continue;
    const size_t at = f * frame;
    double best = 0;
    size_t lag = 0;
    for (size_t l = lo; l <= hi && at + l + frame / 2 < x.size(); ++l) {
      double r = 0;
      for (size_t i = at; i < at + frame / 2; ++i) r += x[i] * x[i + l];
      if (r > best) best = r, lag = l;
    }
    if (lag) found.push_back(static_cast<double>(pcm.rate) / static_cast<double>(lag));
  }
  return median(found);
}

TEST_F(BuiltSounds, EachCastSpeaksEveryWomansLineInAVoiceOfHerOwn) {
  const std::vector<std::string> lines = womens_clips();
  std::vector<std::string> folders = {""};
  for (const std::string& c : voiced_casts()) folders.push_back(c + "/");
  // The speaking pitch of a sample of lines, in each voice.
  std::vector<std::vector<double>> pitch(folders.size());
  for (size_t v = 0; v < folders.size(); ++v) {
    std::vector<std::string> missing;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string path = AUDIO + "sfx/voice/" + folders[v] + lines[i] + ".ogg";
      if (!std::filesystem::exists(path)) missing.push_back(lines[i]);
      Pcm pcm;
      if (i % 5 == 0) pitch[v].push_back(decode(path, pcm) ? speaking_pitch(pcm) : 0.0);
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "sfx/voice/" << folders[v] << ": " << BUILD_HINT;
  }
  // Two voices apart: the same lines, spoken at least 4 % higher or lower.
  auto name = [&](size_t v) { return folders[v].empty() ? std::string("the wife") : folders[v]; };
  for (size_t a = 0; a < folders.size(); ++a) {
    std::printf("[ voices   ] %-8s speaks at %.0f Hz\n", name(a).c_str(), median(pitch[a]));
    for (size_t b = 0; b < a; ++b) {
      std::vector<double> ratio;
      for (size_t i = 0; i < pitch[a].size(); ++i)
        if (pitch[a][i] > 0 && pitch[b][i] > 0) ratio.push_back(std::log(pitch[a][i] / pitch[b][i]));
      EXPECT_GT(std::abs(median(ratio)), std::log(1.04)) << name(a) << " and " << name(b) << " sound alike";
    }
  }
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// Seconds from the last 20 ms that sound within 45 dB of the loudest 20 ms
// to the end of the file: the dead air a sound trails.
double dead_air(const Pcm& pcm) {
  const size_t w = static_cast<size_t>(pcm.rate * 0.02);
  std::vector<double> ms;
  for (size_t at = 0; at + w <= pcm.frames(); at += w) {
    double sum = 0;
    for (const auto& c : pcm.ch)
      for (size_t i = at; i < at + w; ++i) sum += static_cast<double>(c[i]) * c[i];
    ms.push_back(sum);
  }
  if (ms.empty()) return 0;
  const double floor = *std::max_element(ms.begin(), ms.end()) * std::pow(10.0, -4.5);
  size_t last = 0;
  for (size_t k = 0; k < ms.size(); ++k)
    if (ms[k] > floor) last = k;
  return pcm.seconds() - static_cast<double>((last + 1) * w) / pcm.rate;
}

TEST_F(BuiltSounds, NoEffectStingOrClipTrailsDeadAir) {
  double most = 0;
  std::string who;
  for (const Sound& s : every_sound()) {
    if (s.kind == Kind::Bed) continue;  // a loop has no end
    Pcm pcm;
    if (!decode(AUDIO + s.file, pcm)) continue;  // reported by the decoding test
    const double d = dead_air(pcm);
    if (d > most) most = d, who = s.id;
    EXPECT_LE(d, 0.25) << s.id << " trails " << d << " s of near silence";
  }
  std::printf("[ tails    ] the longest tail after a sound dies away: %.2f s (%s)\n", most, who.c_str());
}

// A sting heard in mono (a phone, one speaker) keeps its level and colour:
// its channels agree, rather than being one sound and a delayed copy.
TEST_F(BuiltSounds, StingsHoldTheirLevelInMono) {
  for (const std::string& id : STINGS) {
    Pcm pcm;
    ASSERT_TRUE(decode(AUDIO + "music/" + id + ".ogg", pcm)) << id << ": " << BUILD_HINT;
    ASSERT_EQ(pcm.ch.size(), 2u);
    double lr = 0, ll = 0, rr = 0;
    std::vector<float> mono(pcm.frames());
    for (size_t i = 0; i < pcm.frames(); ++i) {
      const double l = pcm.ch[0][i], r = pcm.ch[1][i];
      lr += l * r, ll += l * l, rr += r * r;
      mono[i] = static_cast<float>((l + r) / 2);
    }
    const double correlation = lr / std::sqrt(ll * rr);
    const double drop = loudness::integrated(pcm.ch, pcm.rate) - loudness::integrated({mono, mono}, pcm.rate);
    EXPECT_GE(correlation, 0.8) << id;
    EXPECT_LE(drop, 1.0) << id << " loses " << drop << " LU in mono";
    std::printf("[ mono     ] %s: channels correlate %.2f, mono %.1f LU down\n", id.c_str(), correlation, drop);
  }
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// How much a bed sounds like itself a given time later: the correlation of
// its log energies in third-octave bands from 200 Hz to 5 kHz (where tunes
// and chords live), each band's course z-scored, 50 ms frames, round the
// loop. 1 is a copy; a bed that varies stays well under it.
class SelfSimilarity {
public:
  explicit SelfSimilarity(const Pcm& pcm) {
    const size_t hop = static_cast<size_t>(pcm.rate * 0.05), n = pcm.frames() / hop;
    for (double f = 200; f <= 5000; f *= 1.26) {
      sound::Biquad bp(sound::Biquad::BP, f, 4.3);
      std::vector<double> e(n, 0.0);
      for (size_t i = 0; i < n * hop; ++i) {
        const double y = bp(0.5 * (pcm.ch[0][i] + pcm.ch.back()[i]));
        e[i / hop] += y * y;
      }
      double mean = 0, var = 0;
      for (double& x : e) mean += (x = std::log10(x + 1e-12));
      mean /= static_cast<double>(n);
      for (double x : e) var += (x - mean) * (x - mean);
      const double sd = std::sqrt(var / static_cast<double>(n)) + 1e-12;
      for (double& x : e) x = (x - mean) / sd;
      bands_.push_back(std::move(e));
    }
  }
  double at(double lag_s) const {
    const size_t n = bands_[0].size(), lag = static_cast<size_t>(std::lround(lag_s / 0.05));
    double sum = 0;
    for (const auto& e : bands_)
      for (size_t t = 0; t < n; ++t) sum += e[t] * e[(t + lag) % n];
    return sum / static_cast<double>(n * bands_.size());
  }

private:
  std::vector<std::vector<double>> bands_;
};

// Beds play for minutes under the cards: each varies rather than looping a
// few bars (no lag from 2 to 20 s sounds like a repeat), and keeps its tune
// in the middle, where a phone's speaker still plays it.
TEST_F(BuiltSounds, EveryBedVariesAndKeepsItsTuneInTheMiddle) {
  for (const std::string& id : BEDS) {
    Pcm pcm;
    ASSERT_TRUE(decode(AUDIO + "music/" + id + ".ogg", pcm)) << id << ": " << BUILD_HINT;
    const SelfSimilarity self(pcm);
    double most = -1, at = 0;
    for (double lag = 2.0; lag <= 20.0; lag += 0.05) {
      const double s = self.at(lag);
      if (s > most) most = s, at = lag;
    }
    EXPECT_LT(most, 0.8) << id << " repeats itself " << at << " s on";
    double low = 0, high = 0;
    sound::Biquad lp(sound::Biquad::LP, 300, 0.7), hp(sound::Biquad::HP, 300, 0.7);
    for (size_t i = 0; i < pcm.frames(); ++i) {
      const double m = 0.5 * (pcm.ch[0][i] + pcm.ch.back()[i]), l = lp(m), h = hp(m);
      low += l * l, high += h * h;
    }
    const double tilt = 10 * std::log10(high / low);
    EXPECT_GE(tilt, -6.0) << id << ": what sounds above 300 Hz is " << -tilt << " dB under the bass";
    std::printf("[ beds     ] %-12s %5.1f s, most like itself %.2f (%.1f s on), above 300 Hz %+.1f dB\n", id.c_str(),
                pcm.seconds(), most, at, tilt);
  }
}

}  // namespace
}  // namespace zt
