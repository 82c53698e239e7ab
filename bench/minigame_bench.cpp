// One frame of the spinning-plates game in the software renderer, in the
// launcher's overlay as a player sees it: the backdrop, banner, how-to,
// meter, the table and four turning plates, mid-play.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "minigames/MinigameHost.hpp"
#include "minigames/PlatesGame.hpp"
#include "platform/MainLoop.hpp"
#include "platform/RenderHarness.hpp"
#include "platform/Screens.hpp"
#include "ui/ThemeFactory.hpp"

namespace {

void BM_FramePlatesGame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  zt::test::RenderHarness h(1280, 720);
  if (!h.ok()) {
    state.SkipWithError("no window");
    return;
  }
  h.tree.set_default_theme(zt::ui::ThemeFactory::make(h.svc));
  zt::platform::MainLoop loop(h.svc, h.tree);
  auto& screens = h.svc.get<zt::platform::Screens>();
  std::unique_ptr<zt::platform::Node> made = screens.loader().instantiate(zt::MinigameHost::kScene);
  auto* host_raw = dynamic_cast<zt::MinigameHost*>(made.get());
  if (!host_raw) {
    state.SkipWithError("no minigame host");
    return;
  }
  made.release();
  zt::MinigameHost* host = screens.add_overlay(std::unique_ptr<zt::MinigameHost>(host_raw));
  auto step = [&] {
    loop.step(1.0 / 60);
    h.frame();
  };
  step();
  host->start_game("plates");
  auto* game = dynamic_cast<zt::PlatesGame*>(host->game());
  if (!game) {
    state.SkipWithError("no plates game");
    return;
  }
  // Past the how-to and the countdown, into play.
  for (int i = 0; i < 60 * 20 && game->counting_down(); ++i) step();
  for (int i = 0; i < 30; ++i) step();
  SDL_RenderFlush(h.win->renderer());
  for (auto _ : state) {
    step();
    SDL_RenderFlush(h.win->renderer());
  }
}
BENCHMARK(BM_FramePlatesGame)->Unit(benchmark::kMillisecond);

}  // namespace
