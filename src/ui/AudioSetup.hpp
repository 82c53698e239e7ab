#pragma once
// Wires the audio service into the running game, once at start:
//  - the SDL2_mixer device (silent when no device opens);
//  - follow-up voices on the scheduler's game timer, so they outlive screens;
//  - the subtitle bar, built hidden at the end of the first frame on the
//    tree's root and built again (or re-attached) by the next caption
//    whenever it has gone missing. The bar advances the service each frame.
namespace zt {
class Services;
}

namespace zt::platform {
class SceneTree;
class Scheduler;
}  // namespace zt::platform

namespace zt::ui {

class SubtitleBar;

void install_audio(Services& svc, platform::SceneTree& tree, platform::Scheduler& sched);

// The bar on the tree's root, building it when missing (for the first frame
// and for tests); nullptr when it cannot be built.
SubtitleBar* ensure_subtitle_bar(Services& svc, platform::SceneTree& tree);

}  // namespace zt::ui
