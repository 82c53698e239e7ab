#include "minigames/MiniGameChrome.hpp"

#include "platform/SceneTree.hpp"

namespace zt {

platform::Vec2 MiniGameChrome::viewport_size() {
  platform::SceneTree* tree = platform::SceneTree::main();
  if (!tree || !tree->has_window()) return {1280, 720};
  return tree->viewport_size();
}

bool MiniGameChrome::is_portrait() {
  platform::Vec2 v = viewport_size();
  // Whole pixels compared exactly: 800 x 840 is 1.05 and not portrait.
  return static_cast<double>(v.y) > 1.05 * static_cast<double>(v.x) + 1e-9;
}

bool MiniGameChrome::is_compact() {
  platform::Vec2 v = viewport_size();
  return is_portrait() || v.x < 780 || v.y < 520;
}

}  // namespace zt
