#include "ui/AudioSetup.hpp"

#include "autoload/AudioBus.hpp"
#include "core/Services.hpp"
#include "platform/SceneTree.hpp"
#include "platform/audio/SdlAudioBackend.hpp"
#include "platform/task/Scheduler.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/SubtitleBar.hpp"

namespace zt::ui {

using namespace platform;

SubtitleBar* ensure_subtitle_bar(Services& svc, SceneTree& tree) {
  AudioBus& bus = svc.get<AudioBus>();
  Node& root = tree.root();
  SubtitleBar* bar = nullptr;
  for (Node* n : root.children())
    if (auto* b = dynamic_cast<SubtitleBar*>(n); b && !b->is_queued_for_deletion()) bar = b;
  // A bar left without its panel is freed and built anew. It goes at the end
  // of the frame: this may run inside the bar's own frame step.
  if (bar && !bar->panel()) {
    bar->queue_free();
    bar = nullptr;
  }
  if (!bar) bar = root.add_child(std::make_unique<SubtitleBar>(bus, &svc.get<Fonts>()));
  if (!bar || !bar->panel() || !bar->tag_label() || !bar->caption_label()) return nullptr;
  bar->set_layer(VoiceSubtitles::LAYER);
  bar->set_visible(true);
  return bar;
}

void install_audio(Services& svc, SceneTree& tree, Scheduler& sched) {
  AudioBus& bus = svc.get<AudioBus>();
  bus.set_backend(std::make_unique<SdlAudioBackend>());
  bus.set_game_timer([&sched](double seconds, std::function<void()> fire) {
    sched.after(sched.game(), seconds, std::move(fire), PauseMode::Always);
  });
  bus.set_bar_keeper([&svc, &tree] { return ensure_subtitle_bar(svc, tree) != nullptr; });
  tree.queue_deferred([&svc, &tree] { ensure_subtitle_bar(svc, tree); });
}

}  // namespace zt::ui
