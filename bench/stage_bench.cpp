// One frame of a stage-like screen in the software renderer: four tinted
// full-screen backdrop layers (two brightening), the whole cast, a card and
// three buttons, at rest.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/RenderHarness.hpp"
#include "platform/StageProbe.hpp"

namespace {

void BM_FrameStageProbe(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  zt::test::RenderHarness h(1280, 720);
  if (!h.ok()) {
    state.SkipWithError("no window");
    return;
  }
  h.tree.root().add_child(zt::test::make_stage_probe(h.svc));
  // The first frames load the pictures and shape the texts.
  for (int i = 0; i < 3; ++i) h.frame();
  SDL_RenderFlush(h.win->renderer());
  for (auto _ : state) {
    h.frame();
    SDL_RenderFlush(h.win->renderer());
  }
}
BENCHMARK(BM_FrameStageProbe)->Unit(benchmark::kMillisecond);

}  // namespace
