#pragma once
// The drawn subtitle bar: a UI layer of its own on order 200, above every
// screen and the minigame overlay, holding one panel across the top of the
// screen with a tag line (15 px, light green) over the caption (30 px,
// off-white, wrapped), both bold and centred. Everything on it lets the
// pointer through. Each frame it advances the audio service (fades, caption
// timing, follow-up voices) and mirrors the service's subtitle state: the
// texts, the panel's bottom edge, its opacity and whether it shows.
#include <string>

#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/UiLayer.hpp"

namespace zt {
class AudioBus;
}

namespace zt::platform {
class Fonts;
}

namespace zt::ui {

class SubtitleBar : public platform::UiLayer {
public:
  static constexpr const char* NAME = "VoiceSubtitles";

  // `fonts` may be null (tests without fonts): the theme's fonts are used.
  SubtitleBar(AudioBus& bus, platform::Fonts* fonts);
  const char* type_name() const override { return "SubtitleBar"; }

  void process(double dt) override;
  // Mirrors the service's subtitle state now.
  void sync();

  // Each answers nullptr once that element has been freed.
  platform::PanelContainer* panel() const { return panel_.get(); }
  platform::Label* tag_label() const { return tag_.get(); }
  platform::Label* caption_label() const { return caption_.get(); }

  // The panel's bottom edge as the wrapped texts measure on a screen this
  // wide: top 10, margins 12 and 14, the tag, 6 px, the caption.
  int measured_bottom(const std::string& tag, const std::string& caption, float screen_w) const;

private:
  AudioBus& bus_;
  platform::NodeRef<platform::PanelContainer> panel_;
  platform::NodeRef<platform::Label> tag_;
  platform::NodeRef<platform::Label> caption_;
  uint64_t shown_revision_ = ~uint64_t(0);
};

}  // namespace zt::ui
