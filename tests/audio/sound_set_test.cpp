// The built sound set (assets/audio, made by tools/sound at build time):
// every sound the game asks for is there and decodes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "autoload/AudioBus.hpp"
#include "data/PhraseVoices.hpp"
#include "platform/audio/SdlAudioBackend.hpp"
#include "support/TestServices.hpp"

namespace zt {
namespace {

TEST(SoundSet, EverySoundTheGameAsksForIsThereAndDecodes) {
  test::TestServices ts;
  AudioBus& bus = ts->get<AudioBus>();
  bus.set_asset_root(test::source_dir().string());
  bus.set_backend(std::make_unique<SilentAudioBackend>());

  std::vector<std::string> ids = AudioBus::all_ids();
  for (const char* m : {"menu_theme", "thai_market", "gameplay_bed", "tension_bed", "thai_temple", "thai_soju",
                        "bar_night", "happy_sting", "fail_sting"})
    ids.emplace_back(m);
  for (const auto* family : {&PhraseVoices::event_rows(), &PhraseVoices::nag_rows(), &PhraseVoices::saying_rows()})
    for (const PhraseRow& r : *family) ids.push_back(r.id);

  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SdlAudioBackend device;
  ASSERT_TRUE(device.is_open());
  std::vector<std::string> missing, broken;
  for (const std::string& id : ids) {
    auto path = bus._find_stream(id);
    if (!path) {
      missing.push_back(id);
      continue;
    }
    // Beds and stings sit in the music folder, the rest in sfx/ and sfx/voice/.
    bool music = path->find("/assets/audio/music/") != std::string::npos;
    bool voice = path->find("/assets/audio/sfx/voice/") != std::string::npos;
    const bool spoken = id.rfind("voice_", 0) == 0;  // "voice_say_sponsor_stingy" is no sting
    EXPECT_EQ(music, !spoken && (id.find("_bed") != std::string::npos || id.find("_sting") != std::string::npos ||
                                 id == "menu_theme" || id.rfind("thai_", 0) == 0 || id == "bar_night"))
        << id;
    EXPECT_EQ(voice, id.rfind("voice_", 0) == 0) << id;
    if (music ? !device.play_music(*path, true, -40) : !device.preload(*path)) broken.push_back(id);
  }
  EXPECT_EQ(missing, std::vector<std::string>{}) << "run the build (target sound) to make assets/audio";
  EXPECT_EQ(broken, std::vector<std::string>{});
}

}  // namespace
}  // namespace zt
