#pragma once
// The game's process: parses the start-up arguments, opens the window and
// runs frames until the player quits.
//
//   --frames N         quit by itself after N frames
//   --screenshot FILE  write the last frame as PNG (at --frames, or at quit)
//   --headless         the game's own no-display mode: minigames resolve
//                      without play. Screenshot runs never set it.
//
// With no display SDL runs on its dummy video driver and the software
// renderer, so smoke and screenshot runs work anywhere.
#include <string>

namespace zt::platform {

struct AppOptions {
  long frames = -1;
  std::string screenshot;
  bool headless = false;
  int width = 1280;
  int height = 720;
};

// Parses the arguments (unknown ones are ignored).
AppOptions parse_app_options(int argc, char** argv);

int run_app(int argc, char** argv);

// Whether the game runs in its headless mode (--headless).
bool headless_feature();

// The scene the game opens first.
inline constexpr const char* kBootScene = "scenes/menus/boot";

}  // namespace zt::platform
