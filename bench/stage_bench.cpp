// One frame of a stage-like screen in the software renderer: four tinted
// full-screen backdrop layers (two brightening), the whole cast, a card and
// three buttons, at rest; and the same with the stage faded as a group.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/RenderHarness.hpp"
#include "platform/StageProbe.hpp"

namespace {

void run_stage(benchmark::State& state, float stage_alpha) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  zt::test::RenderHarness h(1280, 720);
  if (!h.ok()) {
    state.SkipWithError("no window");
    return;
  }
  auto probe = zt::test::make_stage_probe(h.svc);
  if (auto* stage = probe->find_as<zt::platform::Control>("Stage")) stage->set_alpha(stage_alpha);
  h.tree.root().add_child(std::move(probe));
  // The first frames load the pictures and shape the texts.
  for (int i = 0; i < 3; ++i) h.frame();
  SDL_RenderFlush(h.win->renderer());
  for (auto _ : state) {
    h.frame();
    SDL_RenderFlush(h.win->renderer());
  }
}
void BM_FrameStageProbe(benchmark::State& state) { run_stage(state, 1); }
BENCHMARK(BM_FrameStageProbe)->Unit(benchmark::kMillisecond);

// The same stage at 55 % behind the card, as one faded layer.
void BM_FrameStageProbeFaded(benchmark::State& state) { run_stage(state, 0.55f); }
BENCHMARK(BM_FrameStageProbeFaded)->Unit(benchmark::kMillisecond);

}  // namespace
