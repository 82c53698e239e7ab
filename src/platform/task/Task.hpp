#pragma once
// Task<T>: an eager C++20 coroutine for on-screen sequences.
//
// - A task runs synchronously up to its first suspension, so a call that
//   never waits has finished by the time it returns.
// - `co_await other_task` continues at once when the other task has already
//   finished (no frame hop); otherwise it resumes when that task ends.
// - The Task object owns the coroutine frame: destroying it destroys the
//   frame at its suspension point (locals' destructors run) and the frame is
//   never resumed again.
// - A task handed to Scheduler::start is owned by a lifetime token; when the
//   token expires, the scheduler destroys the task instead of resuming it.
//   The tasks a task awaits share its owner.
#include <cassert>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zt::platform {

// Whether a task, timer or tween keeps running while the game is paused.
enum class PauseMode { Pausable, Always };

namespace detail {

// What the outermost task of a chain knows: who owns it.
struct TaskRoot {
  std::weak_ptr<void> owner;
  PauseMode mode = PauseMode::Pausable;
};

struct PromiseBase;

// One suspended wait of a task. The awaitable holds it while the task
// waits, and the scheduler (or a tween, or a signal) holds it to wake the
// task; destroying the task clears `handle`, so it is never resumed.
struct WaitSlot {
  std::coroutine_handle<> handle;
  const PromiseBase* promise = nullptr;
  bool queued = false;
};

struct PromiseBase {
  PromiseBase* parent = nullptr;          // the task awaiting this one
  std::coroutine_handle<> continuation;   // resumed when this one ends
  std::shared_ptr<TaskRoot> root;         // set on the outermost task by start()
  std::exception_ptr error;
  // Reused from one wait to the next when nothing else still holds it.
  std::shared_ptr<WaitSlot> spare_slot;

  const PromiseBase* top() const {
    const PromiseBase* p = this;
    while (p->parent) p = p->parent;
    return p;
  }
  // A task nobody started is owned only by its Task object: it stays alive
  // for as long as that object does.
  bool owner_alive() const {
    const PromiseBase* t = top();
    return !t->root || !t->root->owner.expired();
  }
  bool runs_while_paused() const {
    const PromiseBase* t = top();
    return t->root && t->root->mode == PauseMode::Always;
  }
};

// The slot for a task's next wait.
inline std::shared_ptr<WaitSlot> slot_for(std::coroutine_handle<> h, const PromiseBase* p) {
  auto& spare = const_cast<PromiseBase*>(p)->spare_slot;
  if (!spare || spare.use_count() > 1) spare = std::make_shared<WaitSlot>();
  spare->handle = h;
  spare->promise = p;
  spare->queued = false;
  return spare;
}

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
    auto next = h.promise().continuation;
    return next ? next : std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

template <class P>
concept TaskPromise = std::is_base_of_v<PromiseBase, P>;

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromiseOf : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
  T take() {
    if (error) std::rethrow_exception(error);
    assert(value && "task awaited before it produced a value");
    return std::move(*value);
  }
};

template <>
struct TaskPromiseOf<void> : PromiseBase {
  void return_void() {}
  void take() {
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
  struct promise_type : detail::TaskPromiseOf<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  // True once the task has run to its end (or holds nothing).
  bool done() const { return !h_ || h_.done(); }
  bool valid() const { return static_cast<bool>(h_); }
  // Destroys the frame where it stands (it is never resumed).
  void reset() {
    if (h_) std::exchange(h_, {}).destroy();
  }
  // The value of a finished task (rethrows what it threw).
  T result() {
    assert(h_ && h_.done());
    return h_.promise().take();
  }

  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.done(); }
    template <detail::TaskPromise P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
      h.promise().parent = &awaiting.promise();
      h.promise().continuation = awaiting;
    }
    T await_resume() {
      if constexpr (std::is_void_v<T>) {
        if (h) h.promise().take();
      } else {
        return h.promise().take();
      }
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{h_}; }

  // For the scheduler: the promise of the outermost task.
  detail::PromiseBase* promise() const { return h_ ? &h_.promise() : nullptr; }

private:
  explicit Task(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace zt::platform
