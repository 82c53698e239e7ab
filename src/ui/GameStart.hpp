#pragma once
// The game's start-up on the engine: the build switches from the arguments,
// the shared theme, the sound device and subtitle bar, the caption key and
// the first screen (the boot scene, or the boot splash while it is missing).
#include "platform/App.hpp"

namespace zt {
class Services;
}

namespace zt::ui {

// The scene the game opens first.
inline constexpr const char* kBootScene = "scenes/menus/boot";

// The hooks main() hands the engine.
platform::GameHooks game_hooks();

// F10 taken by no control switches the caption language.
void install_game_keys(Services& svc);

}  // namespace zt::ui
