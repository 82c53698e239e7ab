#pragma once
// Screen: the base of every screen and game root built from a scene file.
//
// A screen declares the nodes it uses as members, once, with their type:
//
//   class MainMenu : public Screen {
//     Bind<Button> new_game{this, "NewGameBtn"};                     // required
//     Bind<Label> brand{this, "Margin/VBox/Brand", Need::Optional};  // may be absent
//     void on_ready() override { listen(new_game->pressed, [this] { start(play()); }); }
//   };
//   ZT_REGISTER_SCENE("scenes/menus/main_menu", MainMenu);
//
// A binding names a node by its name (the first in tree order under the
// screen) or by a relative path ("Margin/VBox/Title"). The scene loader
// binds every declared node right after building the file: a required node
// that is missing, or any node of the wrong type, makes the load fail with
// the file and the node path in the error, so a typo shows when the scene
// loads (and in the test that loads every registered scene), never as a
// null at run time. A screen built in code binds when it becomes ready.
//
// Order: on_ready() once the screen is in the tree and bound; then
// on_resize(viewport) before the first layout pass and again before the
// layout pass of every frame in which the window's size changed, so
// controls built or rearranged there are laid out before they are drawn.
//
// Time: wait(), next_frame(), next(signal), first_of(...), within(...) are
// awaitables for tasks; start(task) keeps a task running for as long as the
// screen lives and answers a handle that can cancel it; after() and tween()
// make timers and tweens owned by the screen. listen(signal, fn) connects
// fn until the screen goes. All of it ends with the screen and runs while
// the game is paused exactly when the screen itself processes then.
//
// The look: every control falls back to the tree's default theme, which the
// game's start-up sets once; a screen sets a theme of its own only to
// differ from it.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Control.hpp"
#include "platform/Scene.hpp"
#include "platform/task/FirstOf.hpp"
#include "platform/task/NodeTasks.hpp"
#include "platform/task/Scheduler.hpp"

namespace zt {
class Services;
}

namespace zt::platform {

class Screen;

enum class Need { Required, Optional };

// "Button" for platform::Button (namespaces dropped), for messages.
std::string demangled_type_name(const std::type_info& type);

// One declared node of a screen (see Bind<T>).
class BindingBase {
public:
  BindingBase(const BindingBase&) = delete;
  BindingBase& operator=(const BindingBase&) = delete;
  virtual ~BindingBase() = default;

  // The name or relative path the binding looks for.
  const std::string& where() const { return where_; }
  bool required() const { return need_ == Need::Required; }
  // The class the node must be ("Button", ...), for messages.
  virtual std::string wanted_type() const = 0;

protected:
  BindingBase(Screen* owner, std::string where, Need need);

private:
  friend class Screen;
  // Takes the node when it is of the right type.
  virtual bool take(Node* node) = 0;
  virtual void clear() = 0;

  std::string where_;
  Need need_;
};

template <class T>
class Bind final : public BindingBase {
  static_assert(std::is_base_of_v<Node, T>, "a binding names a node");

public:
  Bind(Screen* owner, std::string where, Need need = Need::Required) : BindingBase(owner, std::move(where), need) {}
  // nullptr for an optional node that is absent, and once the node is freed.
  T* get() const { return ref_.get(); }
  T* operator->() const { return ref_.get(); }
  T& operator*() const { return *ref_.get(); }
  explicit operator bool() const { return ref_.valid(); }
  std::string wanted_type() const override { return demangled_type_name(typeid(T)); }

private:
  bool take(Node* node) override {
    T* t = dynamic_cast<T*>(node);
    if (!t) return false;
    ref_ = NodeRef<T>(t);
    return true;
  }
  void clear() override { ref_.reset(); }
  NodeRef<T> ref_;
};

// Cancels a task started by a screen.
class TaskHandle {
public:
  TaskHandle() = default;
  // The task is never resumed again; its frame is destroyed in this
  // frame's clean-up. Nothing happens once it has ended.
  void cancel();
  // Started, not finished, not cancelled, and its screen lives.
  bool running() const { return !token_.expired(); }

private:
  friend class Screen;
  TaskHandle(NodeRef<Screen> owner, std::weak_ptr<void> token) : owner_(owner), token_(std::move(token)) {}
  NodeRef<Screen> owner_;
  std::weak_ptr<void> token_;
};

class Screen : public Control {
public:
  explicit Screen(std::string name = {});
  ~Screen() override;

  // ---- bindings ----
  // Looks every declared node up under the screen. False, with what is
  // wrong ("required Button 'Margin/VBox/Go' is missing", "'Title' is a
  // Button, not a Label") in `error`, when a required node is missing or a
  // node has the wrong type; every binding is cleared then.
  bool bind_nodes(std::string* error = nullptr);
  bool is_bound() const { return bound_; }
  const std::vector<BindingBase*>& bindings() const { return bindings_; }

  // ---- services and time (the screen must be in a tree with services) ----
  Services& services() const;
  Scheduler& scheduler() const;
  PauseMode pause_mode() const { return pause_mode_of(*this); }

  Scheduler::Sleep wait(double seconds) const { return scheduler().wait(seconds); }
  Scheduler::NextFrame next_frame() const { return scheduler().next_frame(); }
  template <class... A>
  Scheduler::NextSignal<A...> next(Signal<A...>& signal) const {
    return scheduler().next(signal);
  }
  // The index of the first of the signals to be announced.
  template <class... S>
  FirstOf first_of(S&... signals) const {
    return FirstOf(scheduler(), {FirstOf::hook(signals)...}, -1, pause_mode());
  }
  // The same, or -1 when `seconds` pass first.
  template <class... S>
  FirstOf within(double seconds, S&... signals) const {
    return FirstOf(scheduler(), {FirstOf::hook(signals)...}, seconds, pause_mode());
  }

  // Keeps `task` running while the screen lives (it has already run up to
  // its first wait).
  TaskHandle start(Task<> task);
  TimerHandle after(double seconds, std::function<void()> fn) const {
    return after_on(scheduler(), *this, seconds, std::move(fn));
  }
  std::shared_ptr<Tween> tween() const { return tween_on(scheduler(), *this); }

  // Connects `fn` to `signal` until the screen goes. `fn` takes the
  // signal's arguments, or none.
  template <class... A, class F>
  Connection listen(Signal<A...>& signal, F fn) {
    std::shared_ptr<void> owner = lifetime().lock();
    if constexpr (std::is_invocable_v<F&, A...>) {
      return signal.connect(owner, std::move(fn));
    } else {
      static_assert(std::is_invocable_v<F&>, "listen: fn takes the signal's arguments or none");
      return signal.connect(owner, [fn = std::move(fn)](A...) mutable { fn(); });
    }
  }

  // The viewport size on_resize() last saw (0 x 0 before the first layout).
  Vec2 laid_out_for() const { return laid_out_for_; }

protected:
  // Once, after the nodes are bound and the screen stands in the tree.
  virtual void on_ready() {}
  // Before the first layout pass and before every pass after the window's
  // size changed.
  virtual void on_resize(Vec2 /*viewport*/) {}

private:
  friend class BindingBase;
  friend class TaskHandle;
  void ready() final;
  void resize_hook(Vec2 viewport);
  void forget_task(const std::weak_ptr<void>& token);
  static Task<> owned(Task<> inner, NodeRef<Screen> screen, std::weak_ptr<void> token);

  std::vector<BindingBase*> bindings_;
  bool bound_ = false;
  std::vector<std::shared_ptr<int>> tasks_;
  Vec2 laid_out_for_;
};

}  // namespace zt::platform
