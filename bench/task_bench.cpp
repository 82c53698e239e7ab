/*
 * Times the scheduler's work for one frame, with 1,000 tweens in one case and 1,000 endless
 * coroutines in the other. Each pass begins a frame of a sixtieth of a second and then runs only
 * the step under test. The shared owner stays alive until the loop is over.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/task/Scheduler.hpp"

using zt::platform::Scheduler;
using zt::platform::Task;

// One frame step of 1,000 live tweens, each easing a value.
static void BM_TweenStep1000(benchmark::State& state) {
  Scheduler s;
  auto owner = std::make_shared<int>(0);
  float values[1000] = {};
  for (int i = 0; i < 1000; ++i) {
    auto tw = s.tween(owner);
    float* v = &values[i];
    // A duration of 1e9 keeps every tween running, so the load stays at 1,000.
    tw->tween_property(zt::platform::prop([v] { return *v; }, [v](const float& x) { *v = x; }), 1.0f, 1e9)
        .set_trans(zt::platform::Trans::Sine)
        .set_ease(zt::platform::Ease::Out);
  }
  for (auto _ : state) {
    s.begin_frame(1.0 / 60);
    s.step_tweens();
    benchmark::DoNotOptimize(values[999]);
  }
}
BENCHMARK(BM_TweenStep1000);

// Never returns by itself. It keeps a reference and a pointer, so the scheduler and the counter
// must outlive its last resume.
static Task<> ticking(Scheduler& s, long* count) {
  for (;;) {
    co_await s.next_frame();
    ++*count;
  }
}

// One frame that resumes 1,000 tasks waiting for the next frame.
static void BM_TaskResume1000(benchmark::State& state) {
  Scheduler s;
  auto owner = std::make_shared<int>(0);
  long count = 0;
  for (int i = 0; i < 1000; ++i) s.start(owner, ticking(s, &count));
  for (auto _ : state) {
    s.begin_frame(1.0 / 60);
    s.step_timers_and_tasks();
  }
  benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_TaskResume1000);
