/*
 * Builds the requested scene at once but puts it under the root later, from the tree's deferred
 * calls. change_to() parks the built node in pending_, and swap_in() frees the current screen,
 * inserts the parked one and announces its path. A tree must be attached before either does
 * anything.
 */
#include "platform/Screens.hpp"

#include "core/Log.hpp"
#include "core/Services.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::platform {

Screens::Screens(Services& svc) : svc_(svc) {}
Screens::~Screens() = default;

void Screens::set_loader(std::unique_ptr<SceneLoader> loader) { loader_ = std::move(loader); }

SceneLoader& Screens::loader() {
  if (!loader_) {
    // Made on first use, unless set_loader() supplied one before. The font callback looks Fonts up
    // only when it is called.
    loader_ = std::make_unique<SceneLoader>(SceneLoader::default_root(), &SceneRegistry::global(), &svc_.log());
    loader_->set_fonts([this](bool bold) {
      Fonts& fonts = svc_.get<Fonts>();
      return bold ? fonts.bold() : fonts.regular();
    });
  }
  return *loader_;
}

bool Screens::exists(std::string_view path) { return loader().exists(path); }

bool Screens::change_to(std::string_view path) {
  if (!tree_) {
    svc_.log().warn("Screens: no tree to show " + std::string(path));
    return false;
  }
  std::string error;
  std::unique_ptr<Node> next = loader().instantiate(path, &error);
  // Returning here leaves an earlier pending screen and its path untouched.
  if (!next) return false;  // the loader has said why
  const bool queued = pending_ != nullptr;
  pending_ = std::move(next);  // a second ask in one frame replaces the first
  pending_path_ = std::string(path);
  // One swap serves all asks before it runs: asking for A, then B, queues a single swap_in(),
  // which finds B.
  if (!queued) tree_->queue_deferred([this] { swap_in(); });
  return true;
}

void Screens::swap_in() {
  if (!pending_ || !tree_) return;
  Node& root = tree_->root();
  int index = -1;
  if (Node* old = current_.get()) {
    // The index is read before free() takes the old screen out. A screen at index 2 is replaced at
    // 2; with none under the root, the new one goes to 0.
    if (old->parent() == &root) index = old->index();
    // Gone now: its tasks, timers, tweens and connections end with it.
    if (old->parent()) old->free();
  }
  // Emptied before the insertion, so a change_to() made while the new screen enters queues a swap
  // of its own.
  std::unique_ptr<Node> next = std::move(pending_);
  std::string path = std::move(pending_path_);
  pending_path_.clear();
  Node* raw = next.get();
  // A fresh screen goes beneath the overlays already on the root.
  root.insert_child(index < 0 ? 0 : index, std::move(next));
  current_ = NodeRef<Node>(raw);
  current_path_ = path;
  // Emitted last, so listeners already see the new current() and current_path().
  screen_changed.emit(current_path_);
}

void Screens::add_to_root(std::unique_ptr<Node> node) {
  if (!tree_ || !node) return;
  tree_->root().add_child(std::move(node));
}

std::vector<Node*> Screens::root_children() const {
  if (!tree_) return {};
  return tree_->root().children();
}

Node* Screens::root_child(std::string_view name) const {
  // With duplicate names, the first in child order wins.
  for (Node* n : root_children())
    if (n->name() == name) return n;
  return nullptr;
}

std::vector<Node*> Screens::root_children_starting(std::string_view prefix) const {
  std::vector<Node*> out;
  for (Node* n : root_children())
    if (n->name().starts_with(prefix)) out.push_back(n);
  return out;
}

}  // namespace zt::platform
