#pragma once
// Tweens: a sequence of steps, each a group of tweeners that run together.
//
//   auto tw = sched.tween(node->lifetime());
//   tw->tween_property(alpha, 1.0f, 0.25);             // step 1
//   tw->parallel().tween_property(scale, 1.0f, 0.25)   // ... together with it
//       .set_trans(Trans::Back).set_ease(Ease::Out);
//   tw->tween_interval(1.1);                           // step 2
//   tw->tween_callback([] { ... });                    // step 3
//
// Each tween_* call starts a new step unless it follows parallel() (or the
// tween is set_parallel). A step ends when its slowest tweener ends, and the
// time left over in that frame carries into the next step, so a chain lands
// where its durations add up to, whatever the frame rate. Every tweener
// lands exactly on its end value. Tweeners may wait a delay first.
//
// A tween made by the scheduler starts counting on the frame after the one
// it was made in, is bound to an owner token (it stops, without finishing,
// when the owner goes) and can be awaited from a task.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Signal.hpp"
#include "platform/task/Easing.hpp"
#include "platform/task/Task.hpp"

namespace zt::platform {

class Scheduler;

// Linear blend between two values. Numbers and any type with +, - and a
// float scale work out of the box; give other types an overload.
template <class T>
T tween_lerp(const T& a, const T& b, double t) {
  if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<T>(a + (b - a) * t);
  } else {
    return a + (b - a) * static_cast<float>(t);
  }
}

// A value reached through a getter and a setter.
template <class T>
struct Prop {
  std::function<T()> get;
  std::function<void(const T&)> set;
};
template <class Get, class Set>
auto prop(Get get, Set set) -> Prop<std::decay_t<std::invoke_result_t<Get>>> {
  return {std::move(get), std::move(set)};
}

class Tweener {
public:
  virtual ~Tweener() = default;

protected:
  friend class Tween;
  void advance(double dt);
  void rewind() {
    elapsed_ = 0;
    begun_ = done_ = false;
  }
  double total() const { return delay_ + duration_; }
  virtual void begin() {}
  virtual void update(double /*eased*/) {}
  virtual void land() {}

  double delay_ = 0;
  double duration_ = 0;
  double elapsed_ = 0;
  bool begun_ = false;
  bool done_ = false;
  Trans trans_ = Trans::Linear;
  Ease ease_ = Ease::InOut;
};

// The fluent setters shared by every kind of tweener.
template <class Self>
class TweenerOf : public Tweener {
public:
  Self& set_delay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return self();
  }
  Self& set_trans(Trans t) {
    trans_ = t;
    return self();
  }
  Self& set_ease(Ease e) {
    ease_ = e;
    return self();
  }

private:
  Self& self() { return static_cast<Self&>(*this); }
};

template <class T>
class PropertyTweener final : public TweenerOf<PropertyTweener<T>> {
public:
  PropertyTweener(Prop<T> p, T final_value, double duration) : prop_(std::move(p)), final_(std::move(final_value)) {
    this->duration_ = std::max(0.0, duration);
  }
  // Start from this value instead of the one the property holds.
  PropertyTweener& from(T start) {
    from_ = std::move(start);
    return *this;
  }
  // The end value counts from the start value (end = start + given).
  PropertyTweener& as_relative() {
    relative_ = true;
    return *this;
  }

private:
  void begin() override {
    start_ = from_ ? *from_ : prop_.get();
    end_ = final_;
    if constexpr (requires(T a, T b) { a + b; }) {
      if (relative_) end_ = start_ + final_;
    }
  }
  void update(double e) override { prop_.set(tween_lerp(start_, end_, e)); }
  void land() override { prop_.set(end_); }

  Prop<T> prop_;
  T final_;
  std::optional<T> from_;
  bool relative_ = false;
  T start_{};
  T end_{};
};

// Calls a function with values blended from `from` to `to`.
template <class T>
class MethodTweener final : public TweenerOf<MethodTweener<T>> {
public:
  MethodTweener(std::function<void(const T&)> fn, T from, T to, double duration)
      : fn_(std::move(fn)), from_(std::move(from)), to_(std::move(to)) {
    this->duration_ = std::max(0.0, duration);
  }

private:
  void update(double e) override { fn_(tween_lerp(from_, to_, e)); }
  void land() override { fn_(to_); }

  std::function<void(const T&)> fn_;
  T from_;
  T to_;
};

class IntervalTweener final : public TweenerOf<IntervalTweener> {
public:
  explicit IntervalTweener(double seconds) { duration_ = std::max(0.0, seconds); }
};

class CallbackTweener final : public TweenerOf<CallbackTweener> {
public:
  explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}

private:
  void land() override {
    if (fn_) fn_();
  }
  std::function<void()> fn_;
};

class Tween {
public:
  // A tween stepped by hand (tests, or code that drives its own clock).
  // Tweens from Scheduler::tween() are stepped every frame for you.
  Tween() = default;
  ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  template <class T>
  PropertyTweener<T>& tween_property(Prop<T> p, std::type_identity_t<T> final_value, double duration) {
    return add(std::make_unique<PropertyTweener<T>>(std::move(p), std::move(final_value), duration));
  }
  template <class T>
  MethodTweener<T>& tween_method(std::function<void(const T&)> fn, std::type_identity_t<T> from,
                                 std::type_identity_t<T> to, double duration) {
    return add(std::make_unique<MethodTweener<T>>(std::move(fn), std::move(from), std::move(to), duration));
  }
  IntervalTweener& tween_interval(double seconds) { return add(std::make_unique<IntervalTweener>(seconds)); }
  CallbackTweener& tween_callback(std::function<void()> fn) {
    return add(std::make_unique<CallbackTweener>(std::move(fn)));
  }

  // The next tweener joins the step of the one before it.
  Tween& parallel() {
    join_next_ = true;
    return *this;
  }
  // Every following tweener joins the current step (until chain()).
  Tween& set_parallel(bool on = true) {
    all_parallel_ = on;
    return *this;
  }
  // The next tweener starts a new step even in parallel mode.
  Tween& chain() {
    split_next_ = true;
    return *this;
  }
  // Runs the whole sequence this many times; 0 repeats until killed.
  Tween& set_loops(int loops) {
    loops_ = std::max(0, loops);
    return *this;
  }
  // The transition and ease given to tweeners added from now on.
  Tween& set_trans(Trans t) {
    trans_ = t;
    return *this;
  }
  Tween& set_ease(Ease e) {
    ease_ = e;
    return *this;
  }

  // Stops where it stands: no further values, no callbacks, no `finished`.
  void kill();
  bool is_running() const { return state_ == State::Running; }
  // True once it ran to its end (not when it was killed).
  bool is_finished() const { return state_ == State::Finished; }
  int loops_done() const { return loops_done_; }

  // Advances by dt seconds; answers whether it still runs.
  bool step(double dt);

  // Announced once when the last step of the last loop ends.
  Signal<> finished;

  // `co_await tween->done()` resumes once it has finished or was killed
  // (at once if it already has) and answers is_finished().
  struct Done {
    std::shared_ptr<Tween> tween;
    std::shared_ptr<detail::WaitSlot> slot;
    Done(std::shared_ptr<Tween> t);
    ~Done();
    Done(const Done&) = delete;
    Done& operator=(const Done&) = delete;
    bool await_ready() const { return !tween || !tween->is_running(); }
    template <detail::TaskPromise P>
    void await_suspend(std::coroutine_handle<P> h) {
      suspend(h, &h.promise());
    }
    bool await_resume() const { return tween && tween->is_finished(); }

  private:
    void suspend(std::coroutine_handle<> h, const detail::PromiseBase* p);
  };
  // Only for tweens made by a scheduler (or held in a shared_ptr given to one).
  Done done() { return Done(self_.lock()); }

private:
  friend class Scheduler;
  enum class State { Running, Finished, Killed };
  struct Step {
    std::vector<std::unique_ptr<Tweener>> items;
    double elapsed = 0;
  };

  template <class U>
  U& add(std::unique_ptr<U> t) {
    U& ref = *t;
    t->trans_ = trans_;
    t->ease_ = ease_;
    const bool join = !steps_.empty() && !split_next_ && (join_next_ || all_parallel_);
    if (!join) steps_.emplace_back();
    steps_.back().items.push_back(std::move(t));
    join_next_ = split_next_ = false;
    return ref;
  }
  void end(State how);

  std::vector<Step> steps_;
  std::size_t current_ = 0;
  State state_ = State::Running;
  bool join_next_ = false;
  bool split_next_ = false;
  bool all_parallel_ = false;
  int loops_ = 1;
  int loops_done_ = 0;
  double loop_time_ = 0;
  Trans trans_ = Trans::Linear;
  Ease ease_ = Ease::InOut;

  // Set by the scheduler.
  Scheduler* sched_ = nullptr;
  std::weak_ptr<Tween> self_;
  std::weak_ptr<void> owner_;
  PauseMode mode_ = PauseMode::Pausable;
  uint64_t born_frame_ = 0;
  std::vector<std::weak_ptr<detail::WaitSlot>> waiters_;
};

}  // namespace zt::platform
