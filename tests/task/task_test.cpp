/*
 * Checks the scheduler's tasks and timers without a main loop or nodes: when waits resume, and
 * what a dead owner, a pause, an exception or the scheduler's own end does to them. Small helpers
 * advance time by hand, frame by frame. Owners are plain shared pointers, or s.game() for work
 * that no test object should cut short. Flags set by Guard show that a coroutine's locals were
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Log.hpp"
#include "core/Signal.hpp"
#include "platform/task/Scheduler.hpp"
#include "support/TestServices.hpp"

using namespace zt;
using namespace zt::platform;

namespace {

// One frame of the scheduler's part of the loop.
void frame(Scheduler& s, double dt) {
  s.begin_frame(dt);
  s.step_tweens();
  s.step_timers_and_tasks();
}
void frames(Scheduler& s, int n, double dt = 1.0 / 60) {
  for (int i = 0; i < n; ++i) frame(s, dt);
}

// Records when it dies, so tests can see a frame's locals being destroyed.
struct Guard {
  bool* gone;
  ~Guard() { *gone = true; }
};

// Runs at once up to the wait and stays suspended there. woke_at is written only on a real resume,
// while gone is set on either end.
Task<> sleeper(Scheduler& s, double secs, double* woke_at, bool* gone) {
  Guard g{gone};
  co_await s.wait(secs);
  *woke_at = s.time();
}

Task<int> add_later(Scheduler& s, int a, int b, double secs) {
  co_await s.wait(secs);
  co_return a + b;
}

Task<int> add_now(int a, int b) { co_return a + b; }

}  // namespace

TEST(Task, RunsSynchronouslyToItsFirstWaitAndFinishedTasksContinueAtOnce) {
  Scheduler s;
  std::vector<std::string> log;
  auto seq = [&](Scheduler& sc) -> Task<> {
    log.push_back("start");
    int v = co_await add_now(2, 3);  // already finished: no frame hop
    log.push_back("sum " + std::to_string(v));
    co_await sc.next_frame();
    log.push_back("frame " + std::to_string(sc.frame()));
  };
  Task<> t = seq(s);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "sum 5"}));
  s.start(s.game(), std::move(t));
  EXPECT_EQ(s.task_count(), 1u);
  frame(s, 0.016);
  EXPECT_EQ(log.back(), "frame 1");
  EXPECT_EQ(s.task_count(), 0u);
}

TEST(Task, WaitResumesOnFirstFrameAtOrAfterItsTime) {
  for (double dt : {1.0 / 60, 1.0 / 30, 1.0 / 144, 0.1, 0.25, 0.7}) {
    Scheduler s;
    double woke = -1;
    bool gone = false;
    s.start(s.game(), sleeper(s, 2.2, &woke, &gone));
    int n = 0;
    while (woke < 0 && n < 1000) {
      frame(s, dt);
      ++n;
    }
    // The first frame whose time reaches 2.2 s (within float noise).
    const int want = static_cast<int>(std::ceil(2.2 / dt - 1e-6));
    // With dt 0.7 the quotient is 3.14, so the wake comes on frame 4, at 2.8 s.
    EXPECT_EQ(n, want) << "dt " << dt;
    EXPECT_GE(woke, 2.2 - 1e-9) << "dt " << dt;
    EXPECT_TRUE(gone);
  }
}

TEST(Task, WaitsMadeDuringAFrameStartCountingNextFrame) {
  Scheduler s;
  std::vector<uint64_t> woke;
  auto chain = [&](Scheduler& sc) -> Task<> {
    for (int i = 0; i < 3; ++i) {
      co_await sc.wait(0.04);  // 3 frames at 60 fps each (timers fire on frame boundaries)
      woke.push_back(sc.frame());
    }
  };
  s.start(s.game(), chain(s));
  frames(s, 12);
  // Each wait counts from the frame that made it: 0.04 s is 2.4 frames, so it ends on frame 3;
  // then 0.05 + 0.04 = 0.09 s gives frame 6, and 0.14 s gives frame 9. Carrying the leftover over
  // would give 3, 5 and 8.
  EXPECT_EQ(woke, (std::vector<uint64_t>{3, 6, 9}));
}

TEST(Task, ExpiredOwnerDestroysTheWholeChainWithoutResuming) {
  // Owner gone while the task sleeps, sleeps inside an awaited task, or
  // waits for a signal: nothing resumes and every frame's locals are destroyed.
  enum Wait { Sleep, Nested, OnSignal, NextFrameWait };
  for (Wait w : {Sleep, Nested, OnSignal, NextFrameWait}) {
    Scheduler s;
    Signal<int> sig;
    auto owner = std::make_shared<int>(1);
    bool outer_gone = false, inner_gone = false, resumed = false;
    double woke = -1;
    int ticks = 0;
    auto body = [&](Scheduler& sc) -> Task<> {
      Guard g{&outer_gone};
      if (w == Sleep) co_await sc.wait(1.0);
      // Two coroutine frames are suspended here, body's and sleeper's, and the guards in both must
      // run.
      if (w == Nested) co_await sleeper(sc, 1.0, &woke, &inner_gone);
      if (w == OnSignal) co_await sc.next(sig);
      while (w == NextFrameWait) {
        co_await sc.next_frame();
        ++ticks;
      }
      resumed = true;
    };
    s.start(owner, body(s));
    frames(s, 30, 0.01);  // 0.3 s: still waiting
    const int ticks_before = ticks;
    owner.reset();
    sig.emit(7);          // announced after the owner went: not delivered
    // Read before another frame runs, so a task with a dead owner must already be out of the
    // count.
    EXPECT_EQ(s.task_count(), 0u) << w;
    // Two more seconds pass the 1.0 s sleeps, giving a wrongly kept wait the chance to resume.
    frames(s, 200, 0.01);
    EXPECT_FALSE(resumed) << w;
    EXPECT_EQ(woke, -1) << w;
    EXPECT_EQ(ticks, ticks_before) << w;
    EXPECT_TRUE(outer_gone) << w;
    EXPECT_EQ(inner_gone, w == Nested) << w;
    EXPECT_EQ(sig.size(), 0u) << w;
  }
}

TEST(Task, OwnerGoneBetweenWakeAndResumeIsNotResumed) {
  // The owner dies during the frame, after its timer fired but before the
  // task step runs: the task is destroyed, not resumed.
  Scheduler s;
  auto owner = std::make_shared<int>(1);
  Signal<> sig;
  bool resumed = false;
  auto body = [&](Scheduler& sc) -> Task<> {
    co_await sc.next(sig);
    resumed = true;
  };
  s.start(owner, body(s));
  // The frame is taken apart by hand so that the signal and the owner's end fall between
  // begin_frame and the task step.
  s.begin_frame(0.016);
  sig.emit();  // e.g. during input: queued for this frame's task step
  owner.reset();
  s.step_tweens();
  s.step_timers_and_tasks();
  EXPECT_FALSE(resumed);
  EXPECT_EQ(s.task_count(), 0u);
}

TEST(Task, AwaitsSignalsTasksAndAnswersValues) {
  Scheduler s;
  Signal<int, std::string> picked;
  Signal<> go;
  std::vector<std::string> log;
  auto body = [&](Scheduler& sc) -> Task<> {
    co_await sc.next(go);
    auto [i, name] = co_await sc.next(picked);
    log.push_back(name + std::to_string(i));
    int sum = co_await add_later(sc, 40, 2, 0.5);
    log.push_back("sum " + std::to_string(sum));
  };
  s.start(s.game(), body(s));
  frame(s, 0.1);
  go.emit();
  EXPECT_TRUE(log.empty());  // resumed in the frame's task step, not inside emit
  frame(s, 0.1);
  picked.emit(3, "ploy");
  picked.emit(4, "mint");  // only the first announcement counts
  frame(s, 0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"ploy3"}));
  // add_later began at 0.3 s, so its 0.5 s wait ends at 0.8 s, the fifth of these frames.
  frames(s, 5, 0.1);
  EXPECT_EQ(log.back(), "sum 42");
  EXPECT_EQ(s.task_count(), 0u);
}

TEST(Task, PausableWaitsStandStillWhilePaused) {
  Scheduler s;
  double paused_woke = -1, always_woke = -1;
  bool g1 = false, g2 = false;
  s.start(s.game(), sleeper(s, 0.5, &paused_woke, &g1), PauseMode::Pausable);
  s.start(s.game(), sleeper(s, 0.5, &always_woke, &g2), PauseMode::Always);
  int timer_fired = 0;
  s.after(s.game(), 0.5, [&] { ++timer_fired; });
  s.set_paused(true);
  frames(s, 10, 0.1);
  EXPECT_NEAR(always_woke, 0.5, 1e-9);
  EXPECT_EQ(paused_woke, -1);
  EXPECT_EQ(timer_fired, 0);
  s.set_paused(false);
  frames(s, 5, 0.1);
  // time() keeps running during a pause: 1.0 s passed paused, then the wait used up its own 0.5 s.
  EXPECT_NEAR(paused_woke, 1.5, 1e-9);
  EXPECT_EQ(timer_fired, 1);
}

TEST(Timer, OwnedTimersDieWithTheirOwnerAndGameTimersLive) {
  Scheduler s;
  auto screen = std::make_shared<int>(1);
  std::vector<std::string> fired;
  s.after(screen, 0.35, [&] { fired.push_back("screen"); });
  s.after(s.game(), 1.15, [&] { fired.push_back("game"); });
  TimerHandle cancelled = s.after(s.game(), 0.2, [&] { fired.push_back("cancelled"); });
  // An empty owner counts as already gone, so the timer never runs and its handle is not pending
  // from the start.
  TimerHandle none = s.after(std::weak_ptr<void>{}, 0.1, [&] { fired.push_back("no owner"); });
  EXPECT_FALSE(none.pending());
  EXPECT_TRUE(cancelled.pending());
  cancelled.cancel();
  EXPECT_FALSE(cancelled.pending());
  // At 0.2 s the screen's timer, due at 0.35 s, is still waiting, so the reset ends it before it
  // can fire.
  frames(s, 2, 0.1);
  screen.reset();  // leaving the screen
  frames(s, 20, 0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"game"}));
  EXPECT_EQ(s.timer_count(), 0u);
}

TEST(Timer, FiresOnceAtItsTimeAndMayStartAnother) {
  Scheduler s;
  std::vector<double> at;
  // A named std::function, so the callback can refer to itself when it schedules the next timer.
  // It stops after three, and the 2 s run would expose a timer that fired twice.
  std::function<void()> again = [&] {
    at.push_back(s.time());
    if (at.size() < 3) s.after(s.game(), 0.25, again);
  };
  s.after(s.game(), 0.25, again);
  frames(s, 40, 0.05);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.25, 1e-9);
  EXPECT_NEAR(at[1], 0.50, 1e-9);
  EXPECT_NEAR(at[2], 0.75, 1e-9);
}

TEST(Task, FailureIsLoggedAndDoesNotStopOthers) {
  test::TestServices t;
  Scheduler s(*t);
  bool other_done = false;
  auto bad = [](Scheduler& sc) -> Task<> {
    // Suspending first makes the throw happen inside the scheduler's step, not in the call that
    // creates the task.
    co_await sc.next_frame();
    throw std::runtime_error("boom");
  };
  double woke = -1;
  s.start(s.game(), bad(s));
  s.start(s.game(), sleeper(s, 0.05, &woke, &other_done));
  frames(s, 5, 0.02);
  EXPECT_TRUE(t->log().warned("Task failed: boom"));
  EXPECT_TRUE(other_done);
  EXPECT_EQ(s.task_count(), 0u);
}

TEST(Task, DroppingTheTaskObjectDestroysAnUnstartedTaskSafely) {
  Scheduler s;
  double woke = -1;
  bool gone = false;
  {
    // The body has already run to its wait, so its Guard exists and must be destroyed with the
    // task object.
    Task<> t = sleeper(s, 0.1, &woke, &gone);
    EXPECT_FALSE(t.done());
  }
  EXPECT_TRUE(gone);
  frames(s, 20, 0.02);  // its sleep is still listed: must not resume a freed frame
  EXPECT_EQ(woke, -1);
}

TEST(Task, SchedulerEndDestroysWaitingTasks) {
  // Declared outside the scope because the Guard writes here while the scheduler is being
  // destroyed.
  bool gone = false;
  double woke = -1;
  {
    Scheduler s;
    s.start(s.game(), sleeper(s, 5, &woke, &gone));
  }
  EXPECT_TRUE(gone);
}
