#pragma once
// The game's process: parses the start-up arguments, opens the window and
// runs frames until the player quits (or --frames runs out).
namespace zt::platform {

int run_app(int argc, char** argv);

}  // namespace zt::platform
