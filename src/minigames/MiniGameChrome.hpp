#pragma once
// Shared chrome of the minigames. For now: how much room the window gives,
// which the overlay, the kit, every game, the main-story screen and the
// stage's captions lay themselves out by. Each answer is read from the
// window at the moment of the call; nothing is told when it changes later.
#include "platform/Geometry.hpp"

namespace zt {

class MiniGameChrome {
public:
  // The visible size of the program's root window in UI pixels;
  // 1280 x 720 when there is no scene tree or no window.
  static platform::Vec2 viewport_size();
  // Taller than 1.05 times its width.
  static bool is_portrait();
  // Portrait, or narrower than 780, or lower than 520.
  static bool is_compact();
};

}  // namespace zt
