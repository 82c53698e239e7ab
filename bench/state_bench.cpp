// The run record's hot paths: effect sets (with their summary lines and log
// line) and the save entry.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "core/Clock.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "support/TestServices.hpp"

namespace {


void BM_ApplyEffects(benchmark::State& state) {
  zt::test::TestServices svc(7);
  auto& gs = svc->get<zt::GameState>();
  gs.reset_new_game("main_story");
  // The id is text among numbers, so the effect code also meets a key that is no amount.
  const zt::Json fx = {{"money", 120}, {"relationship", -3}, {"stress", 4}, {"buffalo_health", -2}, {"id", "card"}};
  for (auto _ : state) {
    // Only money is put back before each pass; whatever the other effects change carries over from
    // the pass before.
    gs.money = 5000;
    benchmark::DoNotOptimize(gs.apply_effects(fx, "Life card"));
  }
}
BENCHMARK(BM_ApplyEffects);

// Times both directions together. Each pass reads back the dictionary it has just made, so the
// next one starts from that result.
void BM_GameStateRoundTrip(benchmark::State& state) {
  zt::test::TestServices svc(7);
  auto& gs = svc->get<zt::GameState>();
  gs.reset_new_game("main_story");
  for (int i = 0; i < 80; ++i) gs.public_log("event", "TITLE", "An English body line.", "บรรทัดภาษาไทย");
  for (auto _ : state) gs.from_dict(gs.to_dict());
}
BENCHMARK(BM_GameStateRoundTrip)->Unit(benchmark::kMicrosecond);

// The English half has two spaces at each end, so it does not arrive trimmed.
void BM_Join(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zt::LocaleManager::t("  The buffalo is fine.  ", "ควายสบายดี"));
}
BENCHMARK(BM_Join);

}  // namespace
