#pragma once
// The sound device on SDL2_mixer.
//
// Channels: one per effect player (a new sound on a player's channel cuts
// its earlier one), one voice channel, and a pool of free channels for
// stings. Pitch is done by resampling the decoded chunk through an
// SDL_AudioStream (the source read as if recorded at rate x pitch); effect
// chunks are cached per file and pitch rounded to 0.01, a voice clip's
// resampled copy lives while it speaks. Volumes in dB become mixer volume
// 128 x 10^(dB/20). The mix runs in float and ends in a limiter
// (OutputLimiter.hpp), so no stack of sounds clips. The channel-finished
// callback runs on the audio thread
// and only posts the channel number; update() on the game thread frees what
// has finished.
//
// When the device cannot be opened (no sound card and no dummy driver) the
// backend stays silent: files are still tested on disk, beds "play" as far
// as the service can tell, and nothing sounds.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.hpp"

namespace zt::platform {

class SdlAudioBackend : public AudioBackend {
public:
  static constexpr int EFFECT_CHANNELS = 160;
  static constexpr int VOICE_CHANNEL = EFFECT_CHANNELS;
  static constexpr int STING_CHANNELS = 16;

  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Whether the device opened (false: silent).
  bool is_open() const;

  bool exists(const std::string& path) override;
  bool preload(const std::string& path) override;
  void play_effect(int player, const std::string& path, double pitch, double db) override;
  void play_voice(const std::string& path, double pitch, double db) override;
  bool play_music(const std::string& path, bool loop, double db) override;
  void set_music_volume(double db) override;
  bool music_playing() override;
  void play_sting(const std::string& path, double db) override;
  void update() override;

  // For checks: stings still sounding, chunks decoded, pitched copies kept.
  int stings_sounding() const;
  int cached_chunks() const;
  // Preloaded files not decoded yet.
  int held_files() const;
  int cached_pitched() const;
  // Mixer volume (0..128) for a level in dB.
  static int mixer_volume(double db);

  struct Impl;  // opaque; public so the audio thread's callback can reach it

private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zt::platform
