// One night of Classic Chaos: DayLoop::advance with all fifteen life
// managers ticking, the books every seventh night and the next want's roll.
// The night's one save is held (BM_SaveGame measures a save).
#include <benchmark/benchmark.h>

#include "autoload/DayLoop.hpp"
#include "autoload/GameState.hpp"
#include "autoload/ModeManager.hpp"
#include "autoload/SaveManager.hpp"
#include "autoload/WifeWantManager.hpp"
#include "core/Services.hpp"
#include "support/TestServices.hpp"

namespace {

void BM_DayAdvance(benchmark::State& state) {
  zt::test::TestServices svc(11);
  svc->get<zt::ModeManager>().start_mode("sandbox");
  svc->get<zt::SaveManager>().hold_autosaves();
  auto& want = svc->get<zt::WifeWantManager>();
  int n = 0;
  for (auto _ : state) {
    // The day's answer is the screen's; only the night is timed.
    state.PauseTiming();
    if (++n % 2) want.ignore_want("work");
    else want.steer_action("rest");
    state.ResumeTiming();
    zt::DayReport r = zt::DayLoop::advance(*svc);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DayAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
