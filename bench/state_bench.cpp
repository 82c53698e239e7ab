// The run record's hot paths: effect sets (with their summary lines and log
// line) and the save entry.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "autoload/GameState.hpp"
#include "autoload/LocaleManager.hpp"
#include "core/Clock.hpp"
#include "core/Log.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace {

// A quiet services object with its own data folder (removed afterwards).
struct BenchServices {
  zt::Services svc;
  std::filesystem::path dir;
  explicit BenchServices(const char* name) {
    dir = std::filesystem::temp_directory_path() / (std::string("zt_bench_") + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    svc.set_data_dir(dir);
    svc.log().set_quiet(true);
    svc.rng().seed(7);
    svc.clock().set_unix(1798675200);
  }
  ~BenchServices() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  zt::Services* operator->() { return &svc; }
  zt::Services& operator*() { return svc; }
};

void BM_ApplyEffects(benchmark::State& state) {
  BenchServices svc("state");
  auto& gs = svc->get<zt::GameState>();
  gs.reset_new_game("main_story");
  const zt::Json fx = {{"money", 120}, {"relationship", -3}, {"stress", 4}, {"buffalo_health", -2}, {"id", "card"}};
  for (auto _ : state) {
    gs.money = 5000;
    benchmark::DoNotOptimize(gs.apply_effects(fx, "Life card"));
  }
}
BENCHMARK(BM_ApplyEffects);

void BM_GameStateRoundTrip(benchmark::State& state) {
  BenchServices svc("state");
  auto& gs = svc->get<zt::GameState>();
  gs.reset_new_game("main_story");
  for (int i = 0; i < 80; ++i) gs.public_log("event", "TITLE", "An English body line.", "บรรทัดภาษาไทย");
  for (auto _ : state) gs.from_dict(gs.to_dict());
}
BENCHMARK(BM_GameStateRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_Join(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zt::LocaleManager::t("  The buffalo is fine.  ", "ควายสบายดี"));
}
BENCHMARK(BM_Join);

}  // namespace
