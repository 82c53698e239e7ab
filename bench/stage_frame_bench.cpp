// One frame of the comic stage in the software renderer: the layered
// backdrop, the whole cast with the bar prospect, a prop and a dish, the
// mood ticker, and money rain with a burst always in flight.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "autoload/DemandDeck.hpp"
#include "platform/MainLoop.hpp"
#include "platform/RenderHarness.hpp"
#include "ui/ComicStage.hpp"
#include "ui/ThemeFactory.hpp"

namespace {

void BM_StageFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  zt::test::RenderHarness h(1280, 720);
  if (!h.ok()) {
    state.SkipWithError("no window");
    return;
  }
  h.tree.set_default_theme(zt::ui::ThemeFactory::make(h.svc));
  zt::platform::MainLoop loop(h.svc, h.tree);
  auto* stage = h.tree.root().add<zt::ui::ComicStage>();
  stage->set_anchors_preset(zt::platform::Preset::FullRect);
  stage->show_bar_prospect("mint");
  stage->show_prop("motorcycle_blue");
  stage->show_food("rice");
  auto effects = [&] {
    stage->money_rain(12);
    stage->show_fx("smoke");
    stage->float_deltas(zt::MeterDeltas{5, -40, 3, 0});
  };
  effects();
  // The first frames load the pictures and shape the texts.
  for (int i = 0; i < 3; ++i) {
    loop.step(1.0 / 60);
    h.frame();
  }
  SDL_RenderFlush(h.win->renderer());
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 45 == 0) effects();
    loop.step(1.0 / 60);
    h.frame();
    SDL_RenderFlush(h.win->renderer());
  }
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);

}  // namespace
