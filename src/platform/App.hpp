#pragma once
// The process around a game: parses the start-up arguments, opens the
// window, builds the services, the tree and the frame loop, hands them to the
// game's start-up and runs frames until the player quits.
//
//   --frames N         quit by itself after N frames (time then steps 1/60 s
//                      a frame and vsync is off, so the run goes flat out)
//   --screenshot FILE  write the last frame as PNG (at --frames, or at quit)
//   --size WxH         the window's size in UI pixels (default 1280x720)
//   --headless         the game's own no-display mode. Screenshot runs never
//                      set it.
//
// With no display SDL runs on its dummy video driver and the software
// renderer, so smoke and screenshot runs work anywhere.
#include <functional>
#include <string>
#include <vector>

namespace zt {
class Services;
}

namespace zt::platform {

class SceneTree;
class MainLoop;

struct AppOptions {
  long frames = -1;
  std::string screenshot;
  bool headless = false;
  int width = 1280;
  int height = 720;
  // Every argument after the program's name, as given (the game reads its
  // own switches from them).
  std::vector<std::string> args;
};

// Parses the arguments (unknown ones are ignored; a malformed value leaves
// the default).
AppOptions parse_app_options(int argc, char** argv);

// What the engine hands the game once the window, the services, the tree
// and the loop are up, before the first frame.
struct AppContext {
  Services& svc;
  SceneTree& tree;
  MainLoop& loop;
  const AppOptions& options;
};

struct GameHooks {
  // Installs the game: its services, theme, global keys and first screen.
  std::function<void(AppContext&)> start;
};

int run_app(int argc, char** argv, const GameHooks& game = {});

// Whether the game runs in its headless mode (--headless).
bool headless_feature();

}  // namespace zt::platform
