// Drawing one frame of the sample screen in the software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/RenderHarness.hpp"
#include "platform/SampleScreen.hpp"

namespace {

void BM_DrawSampleScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  zt::test::RenderHarness h(1280, 720);
  if (!h.ok()) {
    state.SkipWithError("no window");
    return;
  }
  zt::test::register_sample_screen(h.registry);
  if (!h.load(zt::test::kSampleScene)) {
    state.SkipWithError("sample screen did not load");
    return;
  }
  h.frame();  // first frame shapes and caches the texts
  for (auto _ : state) {
    h.frame();
    SDL_RenderFlush(h.win->renderer());
  }
}
BENCHMARK(BM_DrawSampleScreen)->Unit(benchmark::kMillisecond);

}  // namespace
