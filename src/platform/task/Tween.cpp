/*
 * Drives a tween through its list of steps. Tween::step() hands the frame's time to the tweeners
 * of the current step, and advance() turns it into begin, update and land calls. Once all tweeners
 * of a step are done, the unspent time moves on to the next step. Both kill() and the end of the
 * last loop go through end(), which wakes the waiting coroutines; only a finished tween emits its
 * signal.
 */
#include "platform/task/Tween.hpp"

#include "platform/task/Scheduler.hpp"

namespace zt::platform {

namespace {
// A tweener this close to its end has ended (sums of frame deltas drift).
constexpr double kTimeEps = 1e-7;
}  // namespace

void Tweener::advance(double dt) {
  if (done_) return;
  elapsed_ += dt;
  if (elapsed_ + kTimeEps < delay_) return;
  if (!begun_) {
    begun_ = true;
    begin();
  }
  const double active = elapsed_ - delay_;
  if (active + kTimeEps >= duration_) {
    done_ = true;
    land();
    return;
  }
  // A tweener with zero duration has landed above, so it is not divided by here.
  update(ease(trans_, ease_, active / duration_));
}

Tween::~Tween() = default;

void Tween::kill() {
  if (state_ == State::Running) end(State::Killed);
}

void Tween::end(State how) {
  // The state is set before waiters wake, so is_finished() already gives the outcome, and the list
  // is moved out so that a wait added meanwhile cannot disturb the loop.
  state_ = how;
  auto waiters = std::move(waiters_);
  waiters_.clear();
  if (sched_)
    for (auto& w : waiters)
      if (auto slot = w.lock()) sched_->wake(slot);
  if (how == State::Finished) finished.emit();
}

bool Tween::step(double dt) {
  if (state_ != State::Running) return false;
  double left = dt > 0 ? dt : 0;
  while (state_ == State::Running) {
    if (current_ >= steps_.size()) {
      ++loops_done_;
      if (loops_ != 0 && loops_done_ >= loops_) {
        end(State::Finished);
        break;
      }
      const bool empty_loop = loop_time_ <= kTimeEps;
      for (auto& s : steps_) {
        s.elapsed = 0;
        for (auto& t : s.items) t->rewind();
      }
      current_ = 0;
      loop_time_ = 0;
      if (empty_loop) break;  // a loop that takes no time goes round once per frame
      continue;
    }
    // Callbacks may append steps, so the step is looked up by index.
    const std::size_t idx = current_;
    steps_[idx].elapsed += left;
    bool all_done = true;
    double longest = 0;
    for (std::size_t k = 0; k < steps_[idx].items.size(); ++k) {
      Tweener& t = *steps_[idx].items[k];
      t.advance(left);
      if (state_ != State::Running) return false;  // killed from a callback
      all_done = all_done && t.done_;
      longest = std::max(longest, t.total());
    }
    if (!all_done) {
      loop_time_ += left;
      break;
    }
    // With a 0.25 s step and 0.1 s frames, the third frame brings elapsed to 0.3: 0.05 is carried
    // on and 0.05 counts towards the loop.
    const double over = std::max(0.0, steps_[idx].elapsed - longest);
    loop_time_ += left - over;
    left = over;
    ++current_;
  }
  return state_ == State::Running;
}

Tween::Done::Done(std::shared_ptr<Tween> t) : tween(std::move(t)) {}

Tween::Done::~Done() {
  if (slot) slot->handle = {};
}

void Tween::Done::suspend(std::coroutine_handle<> h, const detail::PromiseBase* p) {
  slot = detail::slot_for(h, p);
  tween->waiters_.push_back(slot);
}

}  // namespace zt::platform
