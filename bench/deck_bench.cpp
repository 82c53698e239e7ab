// The deck's heart loop: a run reset, one answered card, a whole run.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "autoload/DemandDeck.hpp"
#include "autoload/GameState.hpp"
#include "core/Rng.hpp"
#include "support/TestServices.hpp"

namespace {

// Swaps the autosave hook for an empty function, so no save made through it lands in the timings.
// The deck belongs to the services in `ts`, so the reference must not outlive them.
zt::DemandDeck& quiet_deck(zt::test::TestServices& ts) {
  zt::DemandDeck& d = ts->get<zt::DemandDeck>();
  d.hooks.autosave = [] {};
  return d;
}

// The card is drawn last because both turn loops stop on an empty last_card.
void new_run(zt::test::TestServices& ts, zt::DemandDeck& d) {
  ts->get<zt::GameState>().reset_new_game("main_story");
  d.reset_run("main_story");
  d.draw_card();
}

// Indexed with below(3), so the length and that bound must change together.
const std::array<std::string, 3> kAnswers{"yes", "work", "no"};

}  // namespace

static void BM_DeckReset(benchmark::State& state) {
  zt::test::TestServices ts(11);
  zt::DemandDeck& d = quiet_deck(ts);
  for (auto _ : state) {
    d.reset_run("main_story");
    benchmark::DoNotOptimize(d.meters());
  }
}
BENCHMARK(BM_DeckReset);

static void BM_DeckTurn(benchmark::State& state) {
  zt::test::TestServices ts(12);
  zt::DemandDeck& d = quiet_deck(ts);
  new_run(ts, d);
  for (auto _ : state) {
    auto r = d.apply_choice(kAnswers[static_cast<std::size_t>(ts->rng().below(3))]);
    benchmark::DoNotOptimize(r);
    // A finished run cannot be played on, so the next one is dealt with the clock stopped.
    if (d.run_over || d.last_card.empty()) {
      state.PauseTiming();
      new_run(ts, d);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_DeckTurn);

static void BM_DeckRun(benchmark::State& state) {
  zt::test::TestServices ts(13);
  zt::DemandDeck& d = quiet_deck(ts);
  int64_t turns = 0;
  for (auto _ : state) {
    new_run(ts, d);
    // The cap of 400 turns ends a run that would not end by itself.
    for (int t = 0; t < 400 && !d.run_over && !d.last_card.empty(); ++t) {
      benchmark::DoNotOptimize(d.apply_choice(kAnswers[static_cast<std::size_t>(ts->rng().below(3))]));
      ++turns;
    }
  }
  // kAvgIterations divides the total by the passes: 900 turns in 30 runs show as 30.
  state.counters["turns"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DeckRun);
