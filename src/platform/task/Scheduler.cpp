#include "platform/task/Scheduler.hpp"

#include <algorithm>
#include <exception>

#include "core/Log.hpp"
#include "core/Services.hpp"

namespace zt::platform {

namespace {
// Frame times are sums of float deltas; a wait that is this close to its end
// counts as over, so 2.2 s at 60 fps ends on frame 132, not 133.
constexpr double kTimeEps = 1e-7;
// Resumptions per frame at most (a task that wakes itself forever through a
// signal it announces goes on next frame instead of hanging this one).
constexpr std::size_t kMaxResumesPerFrame = 1'000'000;
}  // namespace

// ---- TimerHandle ------------------------------------------------------------

void TimerHandle::cancel() {
  if (auto e = entry_.lock()) e->live = false;
}

bool TimerHandle::pending() const {
  auto e = entry_.lock();
  return e && e->live && !e->owner.expired();
}

// ---- awaitables -------------------------------------------------------------

Scheduler::Sleep::~Sleep() {
  if (slot_) slot_->handle = {};
}

Scheduler::NextFrame::~NextFrame() {
  if (slot_) slot_->handle = {};
}

Scheduler::Sleep Scheduler::wait(double seconds) { return Sleep(*this, seconds); }
Scheduler::NextFrame Scheduler::next_frame() { return NextFrame(*this); }

// ---- Scheduler ----------------------------------------------------------------

Scheduler::Scheduler() = default;
Scheduler::Scheduler(Services& svc) : svc_(&svc) {}

Scheduler::~Scheduler() {
  closing_ = true;
  // Destroy every task frame while the rest of the scheduler still stands:
  // their awaitables clear their slots on the way out.
  std::vector<Root> roots = std::move(roots_);
  roots.clear();
  for (auto& tw : tweens_) tw->sched_ = nullptr;
}

void Scheduler::start(std::weak_ptr<void> owner, Task<> task, PauseMode mode) {
  if (!task.valid()) return;
  if (task.done()) {
    report_failure(task);
    return;
  }
  if (closing_ || owner.expired()) return;  // the frame goes with `task`
  auto info = std::make_shared<detail::TaskRoot>();
  info->owner = std::move(owner);
  info->mode = mode;
  task.promise()->root = info;
  roots_.push_back(Root{std::move(info), std::move(task)});
}

std::size_t Scheduler::task_count() const {
  return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), [](const Root& r) {
    return !r.task.done() && !r.info->owner.expired();
  }));
}

TimerHandle Scheduler::after(std::weak_ptr<void> owner, double seconds, std::function<void()> fn,
                             PauseMode mode) {
  auto e = std::make_shared<TimerHandle::Entry>();
  e->fn = std::move(fn);
  e->owner = std::move(owner);
  e->mode = mode;
  if (closing_ || e->owner.expired()) e->live = false;
  else timers_.push_back(Timer{e, nullptr, seconds, frame_});
  return TimerHandle(e);
}

std::size_t Scheduler::timer_count() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) {
    return t.entry && t.entry->live && !t.entry->owner.expired();
  }));
}

std::shared_ptr<Tween> Scheduler::tween(std::weak_ptr<void> owner, PauseMode mode) {
  auto tw = std::make_shared<Tween>();
  tw->sched_ = this;
  tw->self_ = tw;
  tw->owner_ = std::move(owner);
  tw->mode_ = mode;
  tw->born_frame_ = frame_;
  if (closing_ || tw->owner_.expired()) tw->kill();
  else tweens_.push_back(tw);
  return tw;
}

void Scheduler::add_sleep(std::shared_ptr<detail::WaitSlot> slot, double seconds) {
  timers_.push_back(Timer{nullptr, std::move(slot), seconds, frame_});
}

void Scheduler::add_frame_wait(std::shared_ptr<detail::WaitSlot> slot) {
  frame_waits_.emplace_back(std::move(slot), frame_);
}

void Scheduler::wake(const std::shared_ptr<detail::WaitSlot>& slot) {
  if (!slot || !slot->handle || slot->queued) return;
  slot->queued = true;
  ready_.push_back(slot);
}

void Scheduler::begin_frame(double dt) {
  ++frame_;
  dt_ = dt > 0 ? dt : 0;
  time_ += dt_;
}

void Scheduler::step_tweens() {
  // Tweens made while stepping (from callbacks) join from the next frame.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<Tween> tw = tweens_[i];
    if (!tw->is_running()) continue;
    if (tw->owner_.expired()) {
      tw->kill();
      continue;
    }
    if (tw->born_frame_ >= frame_) continue;
    if (!counts_now(tw->mode_ == PauseMode::Always)) continue;
    tw->step(dt_);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
}

void Scheduler::step_timers_and_tasks() {
  // Timers and sleeps in the order they were made; ones made while firing
  // start next frame.
  const std::size_t n = timers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Timer& t = timers_[i];
    bool always = false;
    if (t.entry) {
      if (!t.entry->live || t.entry->owner.expired()) {
        t.entry->live = false;
        continue;
      }
      always = t.entry->mode == PauseMode::Always;
    } else {
      if (!t.slot->handle) continue;
      always = t.slot->promise->runs_while_paused();
    }
    if (t.since_frame >= frame_ || !counts_now(always)) continue;
    t.remaining -= dt_;
    if (t.remaining > kTimeEps) continue;
    if (t.entry) {
      auto entry = t.entry;  // firing may add timers (and move this vector)
      entry->live = false;
      entry->fn();
    } else {
      t.done = true;
      wake(t.slot);
    }
  }
  std::erase_if(timers_, [](const Timer& t) { return t.entry ? !t.entry->live : t.done || !t.slot->handle; });

  // Frame waits made before this frame.
  frame_keep_.clear();
  for (auto& [slot, since] : frame_waits_) {
    if (!slot->handle) continue;
    if (since < frame_ && counts_now(slot->promise->runs_while_paused())) wake(slot);
    else frame_keep_.emplace_back(std::move(slot), since);
  }
  frame_waits_.swap(frame_keep_);
  frame_keep_.clear();

  run_ready();
  collect();
}

void Scheduler::run_ready() {
  std::vector<std::shared_ptr<detail::WaitSlot>> held;
  std::size_t i = 0;
  for (; i < ready_.size() && i < kMaxResumesPerFrame; ++i) {
    // Moved out, so the task's next wait can reuse the slot.
    std::shared_ptr<detail::WaitSlot> slot = std::move(ready_[i]);
    if (!slot->handle) {
      slot->queued = false;
      continue;
    }
    if (!slot->promise->owner_alive()) {
      // Never resumed; collect() destroys the task.
      slot->queued = false;
      slot->handle = {};
      continue;
    }
    if (!counts_now(slot->promise->runs_while_paused())) {
      held.push_back(slot);  // resumes once the game is unpaused
      continue;
    }
    slot->queued = false;
    std::coroutine_handle<> h = std::exchange(slot->handle, {});
    slot.reset();
    h.resume();
  }
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(i));
  ready_.insert(ready_.begin(), held.begin(), held.end());
}

void Scheduler::collect() {
  std::vector<Root> dead;
  for (auto& r : roots_) {
    if (r.task.done() || r.info->owner.expired()) dead.push_back(std::move(r));
  }
  if (dead.empty()) return;
  std::erase_if(roots_, [](const Root& r) { return !r.task.valid(); });
  for (auto& r : dead) {
    if (r.task.done()) report_failure(r.task);
    r.task.reset();  // destroyed at its suspension point, never resumed
  }
}

void Scheduler::report_failure(Task<>& task) {
  try {
    task.result();
  } catch (const std::exception& e) {
    if (svc_) svc_->log().warn(std::string("Task failed: ") + e.what());
  } catch (...) {
    if (svc_) svc_->log().warn("Task failed");
  }
}

}  // namespace zt::platform
