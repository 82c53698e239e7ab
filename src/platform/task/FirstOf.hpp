#pragma once
// Waiting for the first of several signals, with or without a time-out.
//
//   int which = co_await FirstOf(sched, {hook(yes->pressed), hook(no->pressed)});
//   int which = co_await FirstOf(sched, {hook(done)}, 2.0);  // -1 after 2 s
//
// The wait answers the index of the signal that was announced first, or -1
// when the time-out came first. Nothing is connected before the task
// suspends, so an announcement made before the co_await is not seen. The
// connections and the timer end with the wait (a task destroyed while
// waiting leaves nothing behind). Like every wait, the task resumes in the
// frame's task step, not inside the announcement.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Signal.hpp"
#include "platform/task/Scheduler.hpp"

namespace zt::platform {

class FirstOf {
public:
  // Connects a callback to one signal and answers the connection.
  using Hook = std::function<Connection(std::function<void()>)>;

  // `timeout` in seconds; negative for none. The time-out counts in
  // `mode` (a screen passes its own pause mode).
  FirstOf(Scheduler& s, std::vector<Hook> hooks, double timeout = -1, PauseMode mode = PauseMode::Pausable)
      : s_(&s), hooks_(std::move(hooks)), timeout_(timeout), mode_(mode) {}
  FirstOf(const FirstOf&) = delete;
  FirstOf& operator=(const FirstOf&) = delete;
  ~FirstOf() {
    if (slot_) slot_->handle = {};
    timer_.cancel();
  }

  // Nothing to wait for: answers -1 at once.
  bool await_ready() const noexcept { return hooks_.empty() && timeout_ < 0; }
  template <detail::TaskPromise P>
  void await_suspend(std::coroutine_handle<P> h) {
    slot_ = detail::slot_for(h, &h.promise());
    for (std::size_t i = 0; i < hooks_.size(); ++i)
      conns_.emplace_back(hooks_[i]([this, i] { fire(static_cast<int>(i)); }));
    if (timeout_ >= 0) timer_ = s_->after(token_, timeout_, [this] { fire(-1); }, mode_);
  }
  int await_resume() noexcept {
    conns_.clear();
    timer_.cancel();
    return got_;
  }

  // A hook for any signal (its arguments are not kept).
  template <class... A>
  static Hook hook(Signal<A...>& signal) {
    return [&signal](std::function<void()> fn) {
      return signal.connect([fn = std::move(fn)](A...) { fn(); });
    };
  }

private:
  void fire(int index) {
    if (fired_) return;
    fired_ = true;
    got_ = index;
    s_->wake(slot_);
  }

  Scheduler* s_;
  std::vector<Hook> hooks_;
  double timeout_;
  PauseMode mode_;
  std::shared_ptr<detail::WaitSlot> slot_;
  std::vector<ScopedConnection> conns_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  TimerHandle timer_;
  bool fired_ = false;
  int got_ = -1;
};

}  // namespace zt::platform
