#pragma once
// A sound device for tests: a set of files that "exist", and a record of
// every play, volume change and file test the audio service made.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "autoload/AudioBackend.hpp"
#include "autoload/AudioBus.hpp"

namespace zt::test {

class RecordingAudioBackend : public AudioBackend {
public:
  static constexpr const char* ROOT = "/virtual";

  struct Play {
    std::string what;  // "effect", "voice", "music", "sting"
    int player = -1;   // effect player
    std::string path;
    double pitch = 1.0;
    double db = 0.0;
    bool loop = false;
    // The sound's id: the file name without folder and extension.
    std::string id() const { return std::filesystem::path(path).stem().string(); }
  };

  // `rel` is relative to assets/audio/, e.g. "sfx/ui_open.ogg".
  void add(const std::string& rel) { files.insert(full(rel)); }
  void remove(const std::string& rel) { files.erase(full(rel)); }
  static std::string full(const std::string& rel) { return std::string(ROOT) + "/assets/audio/" + rel; }

  bool exists(const std::string& path) override {
    tested.push_back(path);
    return files.count(path) > 0;
  }
  bool preload(const std::string& path) override {
    if (!files.count(path) || unreadable.count(path)) return false;
    preloaded.push_back(path);
    return true;
  }
  void play_effect(int player, const std::string& path, double pitch, double db) override {
    plays.push_back({"effect", player, path, pitch, db, false});
  }
  void play_voice(const std::string& path, double pitch, double db) override {
    plays.push_back({"voice", -1, path, pitch, db, false});
  }
  bool play_music(const std::string& path, bool loop, double db) override {
    if (unreadable.count(path)) return false;
    plays.push_back({"music", -1, path, 1.0, db, loop});
    music_on = true;
    music_db = db;
    return true;
  }
  void set_music_volume(double db) override {
    music_db = db;
    volumes.push_back(db);
  }
  bool music_playing() override { return music_on; }
  void play_sting(const std::string& path, double db) override {
    plays.push_back({"sting", -1, path, 1.0, db, false});
  }

  // The ids of the plays of one kind, in order.
  std::vector<std::string> ids(const std::string& what) const {
    std::vector<std::string> out;
    for (const Play& p : plays)
      if (p.what == what) out.push_back(p.id());
    return out;
  }
  const Play* last(const std::string& what) const {
    for (auto it = plays.rbegin(); it != plays.rend(); ++it)
      if (it->what == what) return &*it;
    return nullptr;
  }

  std::set<std::string> files;
  std::set<std::string> unreadable;
  std::vector<std::string> tested;
  std::vector<std::string> preloaded;
  std::vector<Play> plays;
  std::vector<double> volumes;
  bool music_on = false;
  double music_db = 0;
};

// Every fixed id as a file (effects as .wav in sfx/, stock clips as .ogg in
// sfx/voice/) and every bed and sting as .ogg in music/.
inline void add_every_asset(RecordingAudioBackend& rec) {
  for (const std::string& id : AudioBus::all_ids())
    rec.add(id.rfind("voice_", 0) == 0 ? "sfx/voice/" + id + ".ogg" : "sfx/" + id + ".wav");
  for (const char* m : {"menu_theme", "thai_market", "gameplay_bed", "tension_bed", "thai_temple", "thai_soju",
                        "bar_night", "happy_sting", "fail_sting"})
    rec.add(std::string("music/") + m + ".ogg");
}

}  // namespace zt::test
