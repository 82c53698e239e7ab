#include "platform/audio/SdlAudioBackend.hpp"

#include "platform/audio/OutputLimiter.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <iterator>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zt::platform {

namespace {

constexpr int STING_GROUP = 1;

// Decodes a whole file. The file is opened and closed here: Mix_LoadWAV
// itself leaks its file handle when the file is not sound.
Mix_Chunk* load_chunk(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  Mix_Chunk* c = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  return c;
}

// WAV ("RIFF....WAVE"), Ogg ("OggS") or MP3 (an ID3 tag or a frame sync).
bool looks_like_sound(const std::vector<Uint8>& b) {
  auto at = [&](std::size_t i, const char* magic) {
    for (std::size_t k = 0; magic[k]; ++k)
      if (i + k >= b.size() || b[i + k] != static_cast<Uint8>(magic[k])) return false;
    return true;
  };
  if (at(0, "RIFF") && at(8, "WAVE")) return true;
  if (at(0, "OggS") || at(0, "ID3")) return true;
  return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

// Whether the file opens like a sound. Only its first bytes are read, with
// no read-ahead, so checking the whole sound set costs next to nothing even
// when it is not in the file cache.
bool starts_like_sound(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
  std::vector<Uint8> head(12);
  const ssize_t n = ::read(fd, head.data(), head.size());
  ::close(fd);
  if (n <= 0) return false;
  head.resize(static_cast<std::size_t>(n));
  return looks_like_sound(head);
}

// A chunk we made from our own buffer (a resampled copy).
struct Owned {
  Mix_Chunk* chunk = nullptr;
  Uint8* buf = nullptr;
  void release() {
    if (chunk) Mix_FreeChunk(chunk);
    if (buf) SDL_free(buf);
    chunk = nullptr;
    buf = nullptr;
  }
};

}  // namespace

struct SdlAudioBackend::Impl {
  bool open = false;
  std::unique_ptr<OutputLimiter> limiter;  // on the mix, when it is in float
  bool started_subsystem = false;
  int freq = 0;
  Uint16 fmt = 0;
  int chans = 0;

  // Preloading only checks that each file starts like a sound; an effect is
  // read and decoded on its first play and kept, a voice clip is read and
  // decoded for each play, so start-up reads next to nothing and holds no
  // sound it has not played.
  std::unordered_set<std::string> files;
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // decoded once, kept
  std::map<std::pair<std::string, int>, Owned> pitched;  // per file and pitch in hundredths
  Mix_Chunk* voice_loaded = nullptr;                     // a clip not in the cache, loaded for this play
  Owned voice_copy;                                      // the resampled clip speaking now
  Mix_Music* music = nullptr;
  bool silent_music = false;
  std::set<int> stings;

  std::mutex mu;
  std::vector<int> finished;  // channels the audio thread reported as done

  Mix_Chunk* chunk_for(const std::string& path) {
    auto it = chunks.find(path);
    if (it != chunks.end()) return it->second;
    files.erase(path);
    Mix_Chunk* c = load_chunk(path);
    if (c) chunks.emplace(path, c);
    return c;
  }

  // A voice clip for one play (the caller frees it).
  Mix_Chunk* voice_for(const std::string& path) { return load_chunk(path); }

  Owned resample(Mix_Chunk* src, double pitch) {
    Owned out;
    int src_rate = static_cast<int>(std::lround(freq * pitch));
    if (src_rate <= 0) return out;
    SDL_AudioStream* s = SDL_NewAudioStream(fmt, static_cast<Uint8>(chans), src_rate, fmt,
                                            static_cast<Uint8>(chans), freq);
    if (!s) return out;
    if (SDL_AudioStreamPut(s, src->abuf, static_cast<int>(src->alen)) == 0 && SDL_AudioStreamFlush(s) == 0) {
      int n = SDL_AudioStreamAvailable(s);
      if (n > 0) {
        out.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(n)));
        int got = out.buf ? SDL_AudioStreamGet(s, out.buf, n) : -1;
        if (got > 0) out.chunk = Mix_QuickLoad_RAW(out.buf, static_cast<Uint32>(got));
        if (!out.chunk) out.release();
      }
    }
    SDL_FreeAudioStream(s);
    return out;
  }

  void free_voice() {
    voice_copy.release();
    if (voice_loaded) Mix_FreeChunk(voice_loaded);
    voice_loaded = nullptr;
  }
};

namespace {
std::atomic<SdlAudioBackend::Impl*> g_live{nullptr};

// Audio thread: only note the channel for the game thread.
void on_channel_finished(int channel) {
  SdlAudioBackend::Impl* impl = g_live.load();
  if (!impl) return;
  std::lock_guard<std::mutex> lock(impl->mu);
  impl->finished.push_back(channel);
}
}  // namespace

int SdlAudioBackend::mixer_volume(double db) {
  double v = 128.0 * std::pow(10.0, db / 20.0);
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 128.0)));
}

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    m.started_subsystem = true;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // The mix runs in float, so a stack of sounds past full scale reaches the
  // limiter whole instead of clipping on the way.
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) return;
  int n = 0;
  Mix_QuerySpec(&m.freq, &m.fmt, &n);
  m.chans = n;
  if (m.fmt == AUDIO_F32SYS) {
    m.limiter = std::make_unique<OutputLimiter>(m.freq);
    Mix_SetPostMix(
        [](void* udata, Uint8* stream, int len) {
          auto* lim = static_cast<SdlAudioBackend::Impl*>(udata)->limiter.get();
          const int chans = static_cast<SdlAudioBackend::Impl*>(udata)->chans;
          lim->process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(len) / (sizeof(float) * chans), chans);
        },
        &m);
  }
  Mix_AllocateChannels(EFFECT_CHANNELS + 1 + STING_CHANNELS);
  Mix_ReserveChannels(EFFECT_CHANNELS + 1);
  Mix_GroupChannels(VOICE_CHANNEL + 1, VOICE_CHANNEL + STING_CHANNELS, STING_GROUP);
  m.open = true;
  g_live.store(impl_.get());
  Mix_ChannelFinished(on_channel_finished);
}

SdlAudioBackend::~SdlAudioBackend() {
  Impl& m = *impl_;
  if (m.open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    g_live.store(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m.free_voice();
    for (auto& [key, owned] : m.pitched) owned.release();
    for (auto& [path, chunk] : m.chunks) Mix_FreeChunk(chunk);
    if (m.music) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (m.started_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::is_open() const { return impl_->open; }

bool SdlAudioBackend::exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool SdlAudioBackend::preload(const std::string& path) {
  Impl& m = *impl_;
  if (!m.open) return exists(path);
  if (m.chunks.count(path) || m.files.count(path)) return true;
  // Only sound counts as a stream: a file that does not start like WAV, Ogg
  // or MP3 is not kept.
  if (!starts_like_sound(path)) return false;
  m.files.insert(path);
  return true;
}

void SdlAudioBackend::play_effect(int player, const std::string& path, double pitch, double db) {
  Impl& m = *impl_;
  if (!m.open || player < 0) return;
  Mix_Chunk* chunk = m.chunk_for(path);
  if (!chunk) return;
  int cents = static_cast<int>(std::lround(pitch * 100));
  if (cents <= 0) return;
  if (cents != 100) {
    auto key = std::make_pair(path, cents);
    auto it = m.pitched.find(key);
    if (it == m.pitched.end()) it = m.pitched.emplace(key, m.resample(chunk, cents / 100.0)).first;
    if (!it->second.chunk) return;
    chunk = it->second.chunk;
  }
  int channel = player % EFFECT_CHANNELS;
  Mix_Volume(channel, mixer_volume(db));
  Mix_PlayChannel(channel, chunk, 0);  // cuts this player's earlier sound
}

void SdlAudioBackend::play_voice(const std::string& path, double pitch, double db) {
  Impl& m = *impl_;
  if (!m.open) return;
  Mix_HaltChannel(VOICE_CHANNEL);
  m.free_voice();
  Mix_Chunk* base = nullptr;
  if (auto it = m.chunks.find(path); it != m.chunks.end()) {
    base = it->second;
  } else {
    m.voice_loaded = m.voice_for(path);
    base = m.voice_loaded;
  }
  if (!base) return;
  Mix_Chunk* speak = base;
  if (std::abs(pitch - 1.0) > 1e-6) {
    m.voice_copy = m.resample(base, pitch);
    if (m.voice_copy.chunk) speak = m.voice_copy.chunk;
  }
  Mix_Volume(VOICE_CHANNEL, mixer_volume(db));
  Mix_PlayChannel(VOICE_CHANNEL, speak, 0);
}

bool SdlAudioBackend::play_music(const std::string& path, bool loop, double db) {
  Impl& m = *impl_;
  if (!m.open) {
    if (!exists(path)) return false;
    m.silent_music = true;
    return true;
  }
  Mix_Music* next = Mix_LoadMUS(path.c_str());
  if (!next) return false;
  Mix_VolumeMusic(mixer_volume(db));
  if (Mix_PlayMusic(next, loop ? -1 : 1) != 0) {  // stops the old bed at once
    Mix_FreeMusic(next);
    return false;
  }
  if (m.music) Mix_FreeMusic(m.music);
  m.music = next;
  return true;
}

void SdlAudioBackend::set_music_volume(double db) {
  if (impl_->open) Mix_VolumeMusic(mixer_volume(db));
}

bool SdlAudioBackend::music_playing() {
  if (!impl_->open) return impl_->silent_music;
  return Mix_PlayingMusic() != 0;
}

void SdlAudioBackend::play_sting(const std::string& path, double db) {
  Impl& m = *impl_;
  if (!m.open) return;
  Mix_Chunk* chunk = m.chunk_for(path);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(STING_GROUP);
  if (channel < 0) channel = Mix_GroupOldest(STING_GROUP);
  if (channel < 0) return;
  Mix_Volume(channel, mixer_volume(db));
  if (Mix_PlayChannel(channel, chunk, 0) >= 0) m.stings.insert(channel);
}

void SdlAudioBackend::update() {
  Impl& m = *impl_;
  if (!m.open) return;
  std::vector<int> done;
  {
    std::lock_guard<std::mutex> lock(m.mu);
    done.swap(m.finished);
  }
  for (int channel : done) {
    if (Mix_Playing(channel)) continue;  // a new sound took the channel since
    if (channel == VOICE_CHANNEL) m.free_voice();
    m.stings.erase(channel);
  }
}

int SdlAudioBackend::held_files() const { return static_cast<int>(impl_->files.size()); }

int SdlAudioBackend::stings_sounding() const { return static_cast<int>(impl_->stings.size()); }
int SdlAudioBackend::cached_chunks() const { return static_cast<int>(impl_->chunks.size()); }
int SdlAudioBackend::cached_pitched() const { return static_cast<int>(impl_->pitched.size()); }

}  // namespace zt::platform
