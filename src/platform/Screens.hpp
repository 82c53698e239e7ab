#pragma once
// Screen switching. One screen at a time stands under the tree's root,
// beside the global services' nodes and the overlays added to the root.
//
// change_to(path) builds the scene now (so a missing scene is reported at
// once and the current screen stays) and swaps it in with the frame's
// deferred calls: the old screen leaves the tree and is freed, which ends
// every task, timer, tween and connection it owned, and the new one takes
// its place among the root's children. Because the swap waits for the
// deferred calls, a screen may ask for the next one from inside its own
// sequences and callbacks without being freed under them. Asking twice in
// one frame keeps the last ask.
//
// Overlays go on the root, above the screen, and live across screen
// changes until they are freed. The root's children can be listed and found
// by name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Signal.hpp"
#include "platform/Node.hpp"

namespace zt {
class Services;
}

namespace zt::platform {

class SceneTree;
class SceneLoader;

class Screens {
public:
  explicit Screens(Services& svc);
  ~Screens();
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  void attach(SceneTree* tree) { tree_ = tree; }
  // Whether a scene tree stands behind the screens (overlays need its root).
  bool attached() const { return tree_ != nullptr; }
  // The loader scenes are built with (default: the game's scenes/ folder and
  // the global scene registry).
  void set_loader(std::unique_ptr<SceneLoader> loader);
  SceneLoader& loader();

  bool exists(std::string_view path);
  // Answers false, with a warning, when the scene cannot be built.
  bool change_to(std::string_view path);
  Node* current() const { return current_.get(); }
  const std::string& current_path() const { return current_path_; }
  // The path of the screen waiting for this frame's swap ("" when none).
  const std::string& pending_path() const { return pending_path_; }

  // Adds an overlay as the root's last child and answers it.
  template <class T>
  T* add_overlay(std::unique_ptr<T> node) {
    T* raw = node.get();
    add_to_root(std::unique_ptr<Node>(std::move(node)));
    return raw;
  }
  std::vector<Node*> root_children() const;
  Node* root_child(std::string_view name) const;
  // Root children whose names begin with `prefix`.
  std::vector<Node*> root_children_starting(std::string_view prefix) const;

  // Quitting the program: the frame loop stops after this frame.
  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // Announced with the path once a new screen stands in the tree.
  Signal<const std::string&> screen_changed;

private:
  void swap_in();
  void add_to_root(std::unique_ptr<Node> node);

  Services& svc_;
  SceneTree* tree_ = nullptr;
  std::unique_ptr<SceneLoader> loader_;
  NodeRef<Node> current_;
  std::string current_path_;
  std::unique_ptr<Node> pending_;
  std::string pending_path_;
  bool quit_ = false;
};

}  // namespace zt::platform
