/*
 * Keeps a tree in which a parent owns its children and a child points back at its parent. Entering
 * goes from parent to child, while ready and exit reach the children first. These walks call
 * handlers that may move or destroy nodes, so they check a NodeRef after calling out and stop once
 * the node is gone. Freeing goes through dispose, which parks a subtree that is still emitting a
 * signal until bury_freed finds it quiet.
 */
#include "platform/Node.hpp"

#include <algorithm>

#include "platform/SceneTree.hpp"

namespace zt::platform {

namespace {
// Nodes freed while they (or a node under them) were emitting a signal.
std::vector<std::unique_ptr<Node>>& freed_while_emitting() {
  static std::vector<std::unique_ptr<Node>> v;
  return v;
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<int>(0)) {}

Node::~Node() {
  // Dropped first, so whoever watches the token sees this node as gone while its children are
  // being torn down.
  life_.reset();
  // Children go in reverse order; each one's token expires before its own
  // children are torn down.
  while (!children_.empty()) {
    // Taken out of the list before it is destroyed, so code running in its destructor does not
    // meet a half-destroyed child in children_.
    std::unique_ptr<Node> last = std::move(children_.back());
    children_.pop_back();
    last->parent_ = nullptr;
    last.reset();
  }
}

void Node::set_name(std::string name) {
  if (parent_) name = parent_->unique_child_name(name, this);
  name_ = std::move(name);
}

// Adds the first free number from 2 up: with "Item" and "Item2" taken, "Item" becomes "Item3".
// Empty names are let through and may repeat. `except` lets a node that is being renamed keep its
// own name.
std::string Node::unique_child_name(const std::string& wanted, const Node* except) const {
  auto taken = [&](const std::string& n) {
    for (auto& c : children_)
      if (c.get() != except && c->name_ == n) return true;
    return false;
  };
  if (wanted.empty() || !taken(wanted)) return wanted;
  for (int k = 2;; ++k) {
    std::string candidate = wanted + std::to_string(k);
    if (!taken(candidate)) return candidate;
  }
}

// Searches depth first, so a match deep under the first child wins over a direct second child.
Node* Node::find(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* deeper = c->find(name)) return deeper;
  }
  return nullptr;
}

// Walks the path part by part from this node. Empty parts and "." change nothing, so "/a" means
// the same as "a", and an empty path gives this node. "../b" goes to the parent and then to its
// child b; a step above the root or to a name not found ends in null.
Node* Node::get_node(std::string_view path) const {
  const Node* at = this;
  std::size_t i = 0;
  while (at && i <= path.size()) {
    std::size_t slash = path.find('/', i);
    std::string_view part = path.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
    if (part.empty() || part == ".") {
      // nothing
    } else if (part == "..") {
      at = at->parent_;
    } else {
      const Node* next = nullptr;
      for (auto& c : at->children_)
        if (c->name_ == part) {
          next = c.get();
          break;
        }
      at = next;
    }
    if (slash == std::string_view::npos) break;
    i = slash + 1;
  }
  return const_cast<Node*>(at);
}

// A root "Main" with a child "Hud" gives "/Main/Hud" for the child.
std::string Node::path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty() || (*it)->parent_ == nullptr) out += '/';
    out += (*it)->name_;
  }
  return out;
}

// A snapshot: the caller can loop over it while the list changes, but its pointers do not keep the
// nodes alive.
std::vector<Node*> Node::children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

int Node::index() const {
  if (!parent_) return -1;
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return -1;
}

bool Node::is_ancestor_of(const Node* other) const {
  for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

// The result may equal count, which means append. A negative index means the front here, unlike in
// move_child, where it counts from the end.
std::size_t Node::clamp_index(int index, std::size_t count) {
  if (index < 0) return 0;
  return std::min<std::size_t>(static_cast<std::size_t>(index), count);
}

void Node::insert_node(std::size_t index, std::unique_ptr<Node> child) {
  if (!child) return;
  if (child->parent_) {
    // Already somewhere else: a programming error; keep it where it is.
    return;
  }
  Node* raw = child.get();
  // Renamed against the siblings before joining them, so lookups by name stay unambiguous.
  raw->name_ = unique_child_name(raw->name_, nullptr);
  raw->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  children_changed();
  if (tree_) {
    // An enter handler may destroy the new child; ready runs only if it is still there.
    NodeRef<Node> alive(raw);
    raw->propagate_enter(tree_);
    if (alive) raw->propagate_ready();
  }
}

// The index must be valid. Exit handlers run while the child is still in the list with its parent
// set; null comes back if one of them destroyed or removed it.
std::unique_ptr<Node> Node::take_child(std::size_t index) {
  Node* raw = children_[index].get();
  if (raw->tree_) {
    NodeRef<Node> alive(raw);
    raw->propagate_exit();
    if (!alive) return nullptr;
  }
  // The exit handlers may have reordered the children: look again.
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == raw; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  children_changed();
  return out;
}

void Node::move_child(Node* child, int index) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  int count = static_cast<int>(children_.size());
  // With 4 children, -1 becomes 3; after the erase 3 remain, so inserting at 3 puts the child
  // last.
  if (index < 0) index = count + index;
  index = std::clamp(index, 0, count - 1);
  std::unique_ptr<Node> held = std::move(*it);
  children_.erase(it);
  children_.insert(children_.begin() + index, std::move(held));
  children_changed();
}

void Node::bring_to_front() {
  if (parent_) parent_->move_child(this, -1);
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return take_child(i);
  return nullptr;
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  return parent_->remove_child(this);
}

std::unique_ptr<Node> Node::replace_child(Node* old, std::unique_ptr<Node> fresh) {
  int at = old && old->parent_ == this ? old->index() : -1;
  // When nothing can be replaced, the new node is handed back so that the caller still owns it.
  if (at < 0 || !fresh) return fresh;
  std::unique_ptr<Node> gone = remove_child(old);
  // Clamped again, because exit handlers may have changed the number of children since `at` was
  // read.
  insert_node(clamp_index(at, children_.size()), std::move(fresh));
  return gone;
}

bool Node::subtree_emitting() const {
  if (emitting_ > 0) return true;
  for (auto& c : children_)
    if (c->subtree_emitting()) return true;
  return false;
}

// Drops the tokens of the whole subtree while its objects still exist, so parked nodes already
// count as gone.
void Node::expire_subtree() {
  life_.reset();
  for (auto& c : children_) c->expire_subtree();
}

void Node::dispose(std::unique_ptr<Node> gone) {
  if (!gone) return;
  // Destroying a node in the middle of its own emission would take the signal away from under the
  // running call.
  if (gone->subtree_emitting()) {
    gone->expire_subtree();
    freed_while_emitting().push_back(std::move(gone));
    return;
  }
  gone.reset();
}

bool Node::free() {
  // A node without a parent is owned elsewhere, so it cannot free itself.
  if (!parent_) return false;
  dispose(detach());
  return true;
}

void Node::bury_freed() {
  auto& v = freed_while_emitting();
  for (std::size_t i = 0; i < v.size();) {
    if (v[i]->subtree_emitting()) {
      ++i;
      continue;
    }
    std::unique_ptr<Node> gone = std::move(v[i]);
    // Removed from the list before destruction, since a destructor may park further nodes and
    // change v. The index stays, as the next entry has moved into its place.
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
    gone.reset();
  }
}

void Node::free_children() {
  // A child that an exit handler freed already is simply not handed back.
  while (!children_.empty()) dispose(take_child(children_.size() - 1));
}

void Node::queue_free() {
  if (queued_free_) return;
  // Also set outside a tree; propagate_enter passes the request on once the node enters one.
  queued_free_ = true;
  if (tree_) tree_->queue_free(this);
}

// The nearest explicit mode going upwards wins; if the whole chain inherits, the node is Pausable.
ProcessMode Node::effective_process_mode() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->process_mode_ != ProcessMode::Inherit) return n->process_mode_;
  return ProcessMode::Pausable;
}

bool Node::can_process() const {
  if (!tree_) return false;
  if (!tree_->paused()) return true;
  return effective_process_mode() == ProcessMode::Always;
}

void Node::call_deferred(std::function<void()> fn) {
  // Outside a tree there is no queue, and the call is dropped without running.
  if (tree_) tree_->queue_deferred(std::move(fn), life_, true);
}

void Node::call_deferred_once(std::string key, std::function<void()> fn) {
  if (tree_) tree_->queue_deferred_once(this, std::move(key), std::move(fn));
}

void Node::propagate_enter(SceneTree* tree) {
  // A child added by an enter handler has already entered through insert_node, so the parent's
  // loop skips it here instead of entering it twice.
  if (tree_ == tree) return;
  tree_ = tree;
  if (queued_free_) tree->queue_free(this);
  NodeRef<Node> alive(this);
  enter_tree();
  if (!alive) return;
  emit_signal(tree_entered);
  if (!alive) return;
  // The size is read again on each round because handlers may add or remove children.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->propagate_enter(tree);
    if (!alive) return;
  }
}

void Node::propagate_ready() {
  NodeRef<Node> alive(this);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->propagate_ready();
    if (!alive) return;
  }
  // Checked after the children, so new ones get their turn even when this node was ready long ago.
  // Leaving and entering again does not repeat ready.
  if (ready_done_ || !tree_) return;
  ready_done_ = true;
  ready();
  if (!alive) return;
  emit_signal(ready_signal);
}

void Node::propagate_exit() {
  // A handler that detaches or frees this node again while it is leaving
  // must not make it leave twice.
  if (!tree_ || exiting_) return;
  exiting_ = true;
  NodeRef<Node> alive(this);
  for (std::size_t i = children_.size(); i-- > 0;) {
    // Handlers may have removed several children, so an index taken from the old size has to be
    // checked again.
    if (i < children_.size()) children_[i]->propagate_exit();
    if (!alive) return;
  }
  exit_tree();
  if (!alive) return;
  emit_signal(tree_exiting);
  if (!alive) return;
  // Cleared only after exit_tree and tree_exiting, so both can still reach the tree.
  tree_ = nullptr;
  exiting_ = false;
}

}  // namespace zt::platform
