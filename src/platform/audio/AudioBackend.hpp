#pragma once
// What the audio service needs of a sound device. The service decides what
// plays and when; a backend only tests files and plays them. Paths are full
// file paths; volumes are in decibels (0 dB = full volume).
//
// Implementations: the SDL2_mixer device (SdlAudioBackend), a silent one for
// runs without sound, and test doubles.
#include <filesystem>
#include <string>

namespace zt::platform {

class AudioBackend {
public:
  virtual ~AudioBackend() = default;

  // Whether a file is there.
  virtual bool exists(const std::string& path) = 0;
  // Decodes a sound once and keeps it, so a later play starts at once.
  // False when the file cannot be read as sound.
  virtual bool preload(const std::string& path) = 0;

  // An effect player: each player has a channel of its own, and a new sound
  // on it cuts the player's earlier one. Pitch 1 plays as recorded.
  virtual void play_effect(int player, const std::string& path, double pitch, double db) = 0;
  // The one voice channel: a new clip cuts the one speaking.
  virtual void play_voice(const std::string& path, double pitch, double db) = 0;
  // The music bed: replaces the bed that plays, but only once the new one
  // has opened; false (and the old bed untouched) when it cannot be opened.
  virtual bool play_music(const std::string& path, bool loop, double db) = 0;
  virtual void set_music_volume(double db) = 0;
  virtual bool music_playing() = 0;
  // A one-shot sting on a free channel, released when it ends.
  virtual void play_sting(const std::string& path, double db) = 0;

  // Once a frame on the game thread (frees what has finished playing).
  virtual void update() {}
};

// Plays nothing; file tests look at the disk, so every rule that depends on
// which assets exist still holds.
class SilentAudioBackend : public AudioBackend {
public:
  bool exists(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }
  bool preload(const std::string& path) override { return exists(path); }
  void play_effect(int, const std::string&, double, double) override {}
  void play_voice(const std::string&, double, double) override {}
  bool play_music(const std::string& path, bool, double) override {
    playing_ = exists(path);
    return playing_;
  }
  void set_music_volume(double) override {}
  bool music_playing() override { return playing_; }
  void play_sting(const std::string&, double) override {}

private:
  bool playing_ = false;
};

}  // namespace zt::platform
