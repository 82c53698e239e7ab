// A woman's line is spoken in the voice of the woman in the wife's place:
// her cast's clip when it exists, else the shared clip.
#include <gtest/gtest.h>

#include "audio/RecordingAudioBackend.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/DemandDeck.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using zt::test::RecordingAudioBackend;

TEST(VoiceCast, AWomansLineTakesHerCastsClipWhenThereIsOne) {
  struct Case {
    const char* cast;
    const char* voice;
    std::vector<std::string> files;  // under assets/audio/, beside the shared clips
    std::string played;              // relative to assets/audio/
  };
  const std::vector<Case> cases = {
      {"mint", "voice_yay", {"sfx/voice/mint/voice_yay.ogg"}, "sfx/voice/mint/voice_yay.ogg"},
      {"mint", "yay", {"sfx/voice/mint/voice_yay.ogg"}, "sfx/voice/mint/voice_yay.ogg"},
      {"fa", "voice_yay", {"sfx/voice/mint/voice_yay.ogg"}, "sfx/voice/voice_yay.ogg"},  // hers is missing
      {"may", "voice_man_bar", {"sfx/voice/may/voice_man_bar.ogg"}, "sfx/voice/voice_man_bar.ogg"},  // his line
      {"zed", "voice_yay", {"sfx/voice/zed/voice_yay.ogg"}, "sfx/voice/voice_yay.ogg"},  // no cast of the six
      {"../sfx", "voice_yay", {}, "sfx/voice/voice_yay.ogg"},
      {"namwan", "voice_say_new", {"sfx/voice/namwan/voice_say_new.ogg"}, "sfx/voice/namwan/voice_say_new.ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cast) + " " + c.voice);
    test::TestServices ts;
    AudioBus& bus = ts->get<AudioBus>();
    auto be = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& rec = *be;
    test::add_every_asset(rec);
    for (const auto& f : c.files) rec.add(f);
    bus.set_asset_root(RecordingAudioBackend::ROOT);
    bus.set_backend(std::move(be));
    ts->get<DemandDeck>().wife_cast = c.cast;
    bus.play_voice(c.voice);
    ASSERT_NE(rec.last("voice"), nullptr);
    EXPECT_EQ(rec.last("voice")->path, RecordingAudioBackend::full(c.played));
    for (const std::string& path : rec.tested) EXPECT_EQ(path.find(".."), std::string::npos) << path;
  }
}
