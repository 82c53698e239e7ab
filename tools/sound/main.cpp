// zt_soundgen: writes the game's sound set under assets/audio/:
//   sfx/<id>.wav        the 33 effects and 15 interface sounds
//   sfx/voice/<id>.ogg  a babble clip for every voice id of the voice tables
//   music/<id>.ogg      seven looping beds and two stings
// Each file is remade only when its recipe or its line changed since the
// last run (keys kept in assets/audio/.soundgen.json), and written only when
// its bytes differ, so a build with nothing new to make takes no time.
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "Encode.hpp"
#include "SoundgenRevision.hpp"
#include "Sounds.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/AudioCues.hpp"
#include "core/Json.hpp"
#include "core/Md5.hpp"
#include "data/PhraseVoices.hpp"
#include "data/SceneScripts.hpp"
#include "data/VoiceLines.hpp"

using namespace zt;
using namespace zt::sound;

namespace zt::sound {
const std::vector<std::string>& effect_ids() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> v;
    for (const std::string& id : AudioBus::all_ids())
      if (id.rfind("voice_", 0) != 0) v.push_back(id);
    return v;
  }();
  return ids;
}
}  // namespace zt::sound

namespace {

struct Job {
  std::string rel;  // path under the output folder
  std::string key;  // what the file is made from
  std::function<std::string()> make;
};

// Ids become file names: only letters, digits and underscores.
bool safe_id(const std::string& id) {
  if (id.empty()) return false;
  for (char c : id)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zt_soundgen <assets/audio folder>\n");
    return 2;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const std::filesystem::path out = argv[1];
  const std::string rev = ZT_SOUNDGEN_REVISION;

  std::vector<Job> jobs;
  for (const std::string& id : effect_ids())
    jobs.push_back({"sfx/" + id + ".wav", rev + "|fx|" + id, [id] { return wav_bytes(make_effect(id)); }});
  for (const std::string& id : music_ids())
    jobs.push_back({"music/" + id + ".ogg", rev + "|music|" + id, [id] { return ogg_bytes(make_music(id), 0.25f); }});
  // A clip ends while its caption shows, even at the player's slowest
  // pitch; a first line that a follow-up cuts ends before it comes.
  std::set<std::string> first_lines;
  for (std::string_view v : audio_cues::followed_voices()) first_lines.emplace(v);
  auto budget = [&](const std::string& id) {
    const double keep = first_lines.count(id) ? AudioBus::FOLLOW_UP_SECONDS : VoiceSubtitles::VOICE_KEEP;
    return keep * AudioBus::VOICE_PITCH_MIN - 0.05;
  };
  // Every woman's line once in the wife's voice (sfx/voice/) and once in
  // each cast's own (sfx/voice/<cast>/).
  auto voice = [&](const std::string& id, const std::string& th, const std::string& en, Speaker who) {
    const std::string tag = who == Speaker::Wife ? "wife" : "man";
    const double most = budget(id);
    std::vector<std::string> casts = {""};
    if (who == Speaker::Wife) casts.insert(casts.end(), voice_casts().begin(), voice_casts().end());
    for (const std::string& cast : casts)
      jobs.push_back({"sfx/voice/" + (cast.empty() ? "" : cast + "/") + id + ".ogg",
                      rev + "|voice|" + tag + "|" + cast + "|" + id + "|" + th + "|" + en + "|" + std::to_string(most),
                      [id, th, en, who, most, cast] { return ogg_bytes(make_voice(th, en, who, id, most, cast), 0.1f); }});
  };
  for (const std::string& id : VoiceLines::ids()) {
    const VoiceLine line = VoiceLines::get_line(id);
    voice(id, line.th, line.en, id.rfind("voice_man_", 0) == 0 ? Speaker::Husband : Speaker::Wife);
  }
  // Nags and sayings are the wife's. An event line may be either's: the
  // husband's lines of the event scenes, and any line Thai tells as a man's
  // by his polite particle or his "I" (ครับ, ผม).
  std::set<std::string> his_lines;
  for (const SceneScript& scene : SceneScripts::all())
    SceneScripts::walk(scene.steps, [&](const Step& s) {
      if (s.op == StepOp::Says && s.a == "zovrek") his_lines.insert(s.c);
    });
  auto mans = [&](const std::string& th) {
    return his_lines.count(th) > 0 || th.find("ครับ") != std::string::npos || th.find("ผม") != std::string::npos;
  };
  for (const PhraseRow& r : PhraseVoices::event_rows())
    voice(r.id, r.th, r.en, mans(r.th) ? Speaker::Husband : Speaker::Wife);
  for (const auto* family : {&PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) voice(r.id, r.th, r.en, Speaker::Wife);

  std::erase_if(jobs, [&](const Job& j) {
    const std::string id = std::filesystem::path(j.rel).stem().string();
    if (safe_id(id)) return false;
    std::fprintf(stderr, "zt_soundgen: skipping an id that is no file name: %s\n", id.c_str());
    return true;
  });

  // What was made last time.
  const std::filesystem::path keys_path = out / ".soundgen.json";
  Json keys = Json::object();
  {
    std::ifstream in(keys_path);
    if (in) {
      Json j = Json::parse(in, nullptr, false);
      if (j.is_object()) keys = j;
    }
  }
  std::vector<const Job*> todo;
  for (const Job& j : jobs) {
    if (js::s(keys, j.rel.c_str()) == md5_hex(j.key) && std::filesystem::exists(out / j.rel)) continue;
    todo.push_back(&j);
  }

  std::atomic<size_t> next{0};
  std::atomic<int> written{0}, failed{0};
  std::mutex mu;
  auto worker = [&] {
    for (size_t i; (i = next++) < todo.size();) {
      const Job& j = *todo[i];
      const std::string bytes = j.make();
      const Write w = bytes.empty() ? Write::Failed : write_if_changed(out / j.rel, bytes);
      if (w == Write::Failed) {
        std::fprintf(stderr, "zt_soundgen: could not make %s\n", j.rel.c_str());
        ++failed;
        continue;
      }
      if (w == Write::Written) ++written;
      std::lock_guard<std::mutex> lock(mu);
      keys[j.rel] = md5_hex(j.key);
    }
  };
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < n; ++k) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  if (!todo.empty() && write_if_changed(keys_path, keys.dump(1, '\t') + "\n") == Write::Failed) ++failed;
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("zt_soundgen: %zu sounds, %zu remade, %d files written in %.1f s\n", jobs.size(), todo.size(),
              written.load(), took);
  return failed.load() ? 1 : 0;
}
