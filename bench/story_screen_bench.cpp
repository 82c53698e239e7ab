// The main-story screen with a turn playing out: one whole frame in the
// software renderer (stage, HUD, beat panel, the scene on the stage), and
// the frame's own work without the drawing (input, per-frame updates, the
// turn's tasks and tweens, layout).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "autoload/ComfortBuffs.hpp"
#include "autoload/ModeManager.hpp"
#include "platform/Button.hpp"
#include "platform/MainLoop.hpp"
#include "platform/RenderHarness.hpp"
#include "ui/ThemeFactory.hpp"
#include "ui/game/ReignsScreen.hpp"

namespace {

using zt::ui::ReignsScreen;

struct StoryBench {
  zt::test::RenderHarness h{1280, 720};
  std::unique_ptr<zt::platform::MainLoop> loop;
  ReignsScreen* screen = nullptr;

  bool open() {
    if (!h.ok()) return false;
    h.svc.get<zt::ModeManager>().start_mode("main_story");
    h.tree.set_default_theme(zt::ui::ThemeFactory::make(h.svc));
    loop = std::make_unique<zt::platform::MainLoop>(h.svc, h.tree);
    h.registry.add(ReignsScreen::kScene, [] { return std::make_unique<ReignsScreen>(); });
    screen = dynamic_cast<ReignsScreen*>(h.load(ReignsScreen::kScene));
    return screen != nullptr;
  }
  // Answers the card on show when no turn is running, so a turn always is.
  void keep_playing() {
    if (screen->sequence_running()) return;
    if (auto* b = screen->find_as<zt::platform::Button>("Choice_no")) b->click();
  }
  // One frame, drawn or not.
  void frame(bool draw) {
    keep_playing();
    loop->step(1.0 / 60);
    if (draw) {
      h.frame();
      SDL_RenderFlush(h.win->renderer());
    }
  }
  // Opens the screen and plays into the first turn (pictures loaded, texts
  // shaped); false when there is no window or no screen.
  bool warm_up(benchmark::State& state, bool draw) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!open()) {
      state.SkipWithError("no window or no screen");
      return false;
    }
    for (int i = 0; i < 90; ++i) frame(draw);
    return true;
  }
};

void BM_FrameStoryScreen(benchmark::State& state) {
  StoryBench b;
  if (!b.warm_up(state, true)) return;
  for (auto _ : state) b.frame(true);
}
BENCHMARK(BM_FrameStoryScreen)->Unit(benchmark::kMillisecond);

void BM_StoryTurnSteps(benchmark::State& state) {
  StoryBench b;
  if (!b.warm_up(state, false)) return;
  for (auto _ : state) b.frame(false);
}
BENCHMARK(BM_StoryTurnSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
