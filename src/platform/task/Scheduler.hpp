#pragma once
// The scheduler: screen time, owned tasks, one-shot timers and tweens.
//
// One frame, as the main loop drives it:
//   begin_frame(dt)          time moves on by dt seconds
//   ... input, per-node process(dt) ...
//   step_tweens()            every live tween advances by dt
//   step_timers_and_tasks()  timers count down and fire; waiting tasks whose
//                            timer, frame, signal or tween came are resumed
//   ... deferred calls, queued frees ...
//   collect()                tasks whose owner has gone are destroyed now
//
// Owners: every task, timer and tween is bound to a lifetime token
// (std::weak_ptr<void>, e.g. Node::lifetime()). Once the token expires it is
// never resumed, fired or stepped again; a task is destroyed at its
// suspension point (its locals' destructors run). game() is the owner for
// the few things that must outlive every screen. An empty token counts as
// already gone.
//
// Timing: anything made during frame N starts counting on frame N+1, and a
// wait of s seconds ends on the first frame at or after s seconds of frame
// time (timers fire on frame boundaries). While paused, only what was made
// with PauseMode::Always counts down; a task's waits follow the mode it was
// started with.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Signal.hpp"
#include "platform/task/Task.hpp"
#include "platform/task/Tween.hpp"

namespace zt {
class Services;
}

namespace zt::platform {

// A one-shot callback timer; cancel() stops it firing.
class TimerHandle {
public:
  TimerHandle() = default;
  void cancel();
  // Still waiting to fire.
  bool pending() const;

private:
  friend class Scheduler;
  struct Entry;
  explicit TimerHandle(std::weak_ptr<Entry> e) : entry_(std::move(e)) {}
  std::weak_ptr<Entry> entry_;
};

class Scheduler {
public:
  Scheduler();
  explicit Scheduler(Services& svc);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // ---- time ----
  uint64_t frame() const { return frame_; }
  // Seconds of frame time since the start (all frames, paused or not).
  double time() const { return time_; }
  double delta() const { return dt_; }
  bool paused() const { return paused_; }
  void set_paused(bool p) { paused_ = p; }

  // The owner of sequences and timers that belong to the running game rather
  // than to a screen: it lives as long as the scheduler.
  std::weak_ptr<void> game() const { return game_token_; }

  // ---- tasks ----
  // Keeps a task running under `owner`. The task has already run up to its
  // first wait; a finished task is simply dropped.
  void start(std::weak_ptr<void> owner, Task<> task, PauseMode mode = PauseMode::Pausable);
  // Tasks started whose owner lives and that have not finished.
  std::size_t task_count() const;

  // ---- awaitables (inside a task: co_await sched.wait(0.4)) ----
  class Sleep;
  class NextFrame;
  template <class... A>
  class NextSignal;
  // Resumes on the first frame at or after `seconds` of frame time from now
  // (a wait of 0 or less ends on the next frame).
  Sleep wait(double seconds);
  // Resumes on the next frame.
  NextFrame next_frame();
  // Resumes after the signal's next announcement (answering its arguments:
  // nothing, the one value, or a tuple).
  template <class... A>
  NextSignal<A...> next(Signal<A...>& signal) {
    return NextSignal<A...>(*this, signal);
  }

  // ---- one-shot callback timers ----
  TimerHandle after(std::weak_ptr<void> owner, double seconds, std::function<void()> fn,
                    PauseMode mode = PauseMode::Pausable);
  std::size_t timer_count() const;

  // ---- tweens ----
  std::shared_ptr<Tween> tween(std::weak_ptr<void> owner, PauseMode mode = PauseMode::Pausable);
  std::size_t tween_count() const { return tweens_.size(); }

  // ---- the frame ----
  void begin_frame(double dt);
  void step_tweens();
  void step_timers_and_tasks();
  void collect();

  // Queues a waiting task for resumption in this frame's task step.
  void wake(const std::shared_ptr<detail::WaitSlot>& slot);

  // -------------------------------------------------------------------------
  class Sleep {
  public:
    Sleep(Scheduler& s, double seconds) : s_(&s), seconds_(seconds) {}
    Sleep(const Sleep&) = delete;
    Sleep& operator=(const Sleep&) = delete;
    ~Sleep();
    bool await_ready() const noexcept { return false; }
    template <detail::TaskPromise P>
    void await_suspend(std::coroutine_handle<P> h) {
      slot_ = detail::slot_for(h, &h.promise());
      s_->add_sleep(slot_, seconds_);
    }
    void await_resume() const noexcept {}

  private:
    Scheduler* s_;
    double seconds_;
    std::shared_ptr<detail::WaitSlot> slot_;
  };

  class NextFrame {
  public:
    explicit NextFrame(Scheduler& s) : s_(&s) {}
    NextFrame(const NextFrame&) = delete;
    NextFrame& operator=(const NextFrame&) = delete;
    ~NextFrame();
    bool await_ready() const noexcept { return false; }
    template <detail::TaskPromise P>
    void await_suspend(std::coroutine_handle<P> h) {
      slot_ = detail::slot_for(h, &h.promise());
      s_->add_frame_wait(slot_);
    }
    void await_resume() const noexcept {}

  private:
    Scheduler* s_;
    std::shared_ptr<detail::WaitSlot> slot_;
  };

  template <class... A>
  class NextSignal {
  public:
    NextSignal(Scheduler& s, Signal<A...>& sig) : s_(&s), sig_(&sig) {}
    NextSignal(const NextSignal&) = delete;
    NextSignal& operator=(const NextSignal&) = delete;
    ~NextSignal() {
      if (slot_) slot_->handle = {};
    }
    bool await_ready() const noexcept { return false; }
    template <detail::TaskPromise P>
    void await_suspend(std::coroutine_handle<P> h) {
      slot_ = detail::slot_for(h, &h.promise());
      // The connection ends with this awaitable, so `this` is valid whenever
      // the handler runs.
      conn_ = sig_->connect_once([this](A... args) {
        if (got_) return;
        got_.emplace(args...);
        s_->wake(slot_);
      });
    }
    auto await_resume() {
      if constexpr (sizeof...(A) == 0) {
        return;
      } else if constexpr (sizeof...(A) == 1) {
        return std::get<0>(std::move(*got_));
      } else {
        return std::move(*got_);
      }
    }

  private:
    Scheduler* s_;
    Signal<A...>* sig_;
    std::shared_ptr<detail::WaitSlot> slot_;
    ScopedConnection conn_;
    std::optional<std::tuple<std::decay_t<A>...>> got_;
  };

private:
  friend class TimerHandle;
  friend class Tween;
  struct Root {
    std::shared_ptr<detail::TaskRoot> info;
    Task<> task;
  };
  struct Timer {
    // Either a callback timer (entry) or a task's sleep (slot).
    std::shared_ptr<TimerHandle::Entry> entry;
    std::shared_ptr<detail::WaitSlot> slot;
    double remaining = 0;
    uint64_t since_frame = 0;
    bool done = false;
  };

  void add_sleep(std::shared_ptr<detail::WaitSlot> slot, double seconds);
  void add_frame_wait(std::shared_ptr<detail::WaitSlot> slot);
  void run_ready();
  std::vector<std::pair<std::shared_ptr<detail::WaitSlot>, uint64_t>> frame_keep_;
  void report_failure(Task<>& task);
  bool counts_now(bool runs_while_paused) const { return !paused_ || runs_while_paused; }

  Services* svc_ = nullptr;
  std::shared_ptr<int> game_token_ = std::make_shared<int>(0);
  uint64_t frame_ = 0;
  double time_ = 0;
  double dt_ = 0;
  bool paused_ = false;
  bool closing_ = false;

  std::vector<Root> roots_;
  std::vector<Timer> timers_;
  std::vector<std::pair<std::shared_ptr<detail::WaitSlot>, uint64_t>> frame_waits_;
  std::vector<std::shared_ptr<detail::WaitSlot>> ready_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

struct TimerHandle::Entry {
  std::function<void()> fn;
  std::weak_ptr<void> owner;
  PauseMode mode = PauseMode::Pausable;
  bool live = true;
};

}  // namespace zt::platform
