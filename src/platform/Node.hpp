#pragma once
// The node tree.
//
// Ownership: a parent owns its children (std::unique_ptr). A node that is
// not attached is owned by whoever holds its unique_ptr. The SceneTree owns
// the root.
//
// Lifetime token: lifetime() answers a weak_ptr to a token the node owns and
// drops first thing when it is destroyed. Anything that must not outlive a
// node (a coroutine waiting on it, a timer, a deferred call, a signal
// connection) holds the token and checks expired(). NodeRef<T> wraps a raw
// pointer with the token: get() answers nullptr once the node is gone.
//
// Names: a name is unique among siblings (a clashing name gets a number
// appended). find(name) searches the subtree depth first (the first match in
// tree order); get_node("A/B/C") follows a relative path ("." and ".." allowed).
//
// Child order: add_child (last), insert_child(index), move_child(child,
// index), bring_to_front() (last among its siblings, drawn above them),
// replace_child (same parent, same index).
//
// Freeing: free() destroys the node now (detaching it first, with exit
// notifications); queue_free() marks it and the tree destroys it when the
// frame loop calls SceneTree::flush_frees() at the end of the frame. A node
// freed from inside one of its own signals (a button whose `pressed`
// handler closes the panel it sits on) leaves the tree and expires its
// lifetime token at once, and its memory goes once the emission is over
// (at the next flush), so the signal never runs on freed memory.
//
// Notifications: enter_tree() (parent first, then children), ready() (once,
// children first, after the first enter), exit_tree() (children first). The
// signals tree_entered / tree_exiting carry the same moments to listeners.
//
// Processing: process(dt) runs once per frame in tree order for nodes with
// set_processing(true), when the node may process: ProcessMode Pausable
// runs only while the tree is not paused, Always runs even while it is,
// Inherit takes the parent's mode (the root counts as Pausable).
//
// Deferred calls: call_deferred(fn) runs fn when the frame loop calls
// SceneTree::flush_deferred() (skipped if the node is gone by then);
// call_deferred_once(key, fn) queues at most one call per node and key until
// it has run. Both need the node to be in a tree (outside one they are
// dropped); SceneTree::queue_deferred takes calls from anywhere.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Signal.hpp"

namespace zt::platform {

class SceneTree;
class Node;

enum class ProcessMode { Inherit, Pausable, Always };

// A weak handle to a node: valid while the node lives.
template <class T>
class NodeRef {
public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(T* node) : ptr_(node) {
    if (node) life_ = node->lifetime();
  }
  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool valid() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  const std::weak_ptr<void>& lifetime() const { return life_; }

private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

class Node {
public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The class name scene files use ("Node", "Control", "Button", ...).
  virtual const char* type_name() const { return "Node"; }

  // ---- names and lookup ----
  const std::string& name() const { return name_; }
  void set_name(std::string name);
  // First node named `name` in the subtree (not this node), in tree order.
  Node* find(std::string_view name) const;
  template <class T>
  T* find_as(std::string_view name) const { return dynamic_cast<T*>(find(name)); }
  // Relative path lookup: "VBox/TopBar/Title", "../Sibling", ".".
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get_as(std::string_view path) const { return dynamic_cast<T*>(get_node(path)); }
  // Path from the root, e.g. "/Main/Margin/VBox" (names only when detached).
  std::string path() const;

  // ---- the tree ----
  Node* parent() const { return parent_; }
  bool has_parent() const { return parent_ != nullptr; }
  SceneTree* tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }
  std::size_t child_count() const { return children_.size(); }
  Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  std::vector<Node*> children() const;
  // Position among the parent's children (-1 when detached).
  int index() const;
  bool is_ancestor_of(const Node* other) const;

  // Adds last and answers the child.
  template <class T>
  T* add_child(std::unique_ptr<T> child) {
    T* raw = child.get();
    insert_node(children_.size(), std::unique_ptr<Node>(std::move(child)));
    return raw;
  }
  // Makes a T and adds it last.
  template <class T, class... A>
  T* add(A&&... args) {
    return add_child(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Inserts at `index` (clamped to 0..count) and answers the child.
  template <class T>
  T* insert_child(int index, std::unique_ptr<T> child) {
    T* raw = child.get();
    insert_node(clamp_index(index, children_.size()), std::unique_ptr<Node>(std::move(child)));
    return raw;
  }
  // Moves a child to `index` (negative counts from the end, -1 = last).
  void move_child(Node* child, int index);
  // Last among the siblings: drawn above them and hit first.
  void bring_to_front();
  // Detaches a child (exit notifications) and hands it back.
  std::unique_ptr<Node> remove_child(Node* child);
  // Detaches this node from its parent and hands it back (nullptr if detached).
  std::unique_ptr<Node> detach();
  // Puts `fresh` where `old` stands (same parent, same index) and answers
  // the old node, detached. Answers `fresh` back untouched when `old` is not a child.
  std::unique_ptr<Node> replace_child(Node* old, std::unique_ptr<Node> fresh);

  // ---- lifetime ----
  std::weak_ptr<void> lifetime() const { return life_; }
  // Destroys this node now. A node without a parent cannot free itself (its
  // holder owns it): then nothing happens and false is answered.
  bool free();
  // Destroys every child now.
  void free_children();
  // Destroyed at the end of the frame (by the tree it is in, or the tree it
  // next enters).
  void queue_free();
  bool is_queued_for_deletion() const { return queued_free_; }

  // ---- per-frame processing ----
  virtual void process(double /*dt*/) {}
  void set_processing(bool on) { processing_ = on; }
  bool is_processing() const { return processing_; }
  void set_process_mode(ProcessMode mode) { process_mode_ = mode; }
  ProcessMode process_mode() const { return process_mode_; }
  // Inherit resolved up the tree (the root counts as Pausable).
  ProcessMode effective_process_mode() const;
  // Whether per-frame work for this node runs now (pause taken into account).
  bool can_process() const;

  // ---- deferred calls ----
  void call_deferred(std::function<void()> fn);
  void call_deferred_once(std::string key, std::function<void()> fn);

  // ---- notifications ----
  Signal<> tree_entered;
  Signal<> tree_exiting;
  Signal<> ready_signal;
  bool is_ready() const { return ready_done_; }

  // Destroys what was freed while it was emitting, once it has finished
  // (SceneTree::flush_frees calls it).
  static void bury_freed();

protected:
  // Emits one of this node's signals; a handler may free the node.
  template <class... A, class... B>
  void emit_signal(Signal<A...>& signal, B&&... args) {
    ++emitting_;
    signal.emit(std::forward<B>(args)...);
    --emitting_;
  }

  virtual void enter_tree() {}
  virtual void exit_tree() {}
  virtual void ready() {}
  // A child was added, removed or moved (containers relayout).
  virtual void children_changed() {}

private:
  friend class SceneTree;
  static std::size_t clamp_index(int index, std::size_t count);
  void insert_node(std::size_t index, std::unique_ptr<Node> child);
  std::unique_ptr<Node> take_child(std::size_t index);
  std::string unique_child_name(const std::string& wanted, const Node* except) const;
  void propagate_enter(SceneTree* tree);
  void propagate_ready();
  void propagate_exit();
  bool subtree_emitting() const;
  void expire_subtree();
  // Destroys a detached subtree now, or once its emissions are over.
  static void dispose(std::unique_ptr<Node> gone);

  std::string name_;
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<int> life_;
  bool processing_ = false;
  ProcessMode process_mode_ = ProcessMode::Inherit;
  bool queued_free_ = false;
  bool ready_done_ = false;
  bool exiting_ = false;
  int emitting_ = 0;
};

}  // namespace zt::platform
