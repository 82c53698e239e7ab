#pragma once
// A UI layer: its controls draw and take the pointer in their own order,
// above every lower layer (screens sit on layer 0, the minigame overlay on
// 120, the subtitle bar on 200). A layer is fixed to the screen: the
// controls under it take no transform, tint or visibility from above it.
#include <string>

#include "platform/Node.hpp"

namespace zt::platform {

class UiLayer : public Node {
public:
  explicit UiLayer(std::string name = {}, int layer = 1) : Node(std::move(name)), layer_(layer) {}
  const char* type_name() const override { return "UiLayer"; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }
  bool is_visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }

private:
  int layer_;
  bool visible_ = true;
};

}  // namespace zt::platform
