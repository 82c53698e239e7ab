// The day screen with a day playing out: one whole frame in the software
// renderer (stage, HUD, want panel, coach, log and the scene on the stage),
// timed only while a staged scene plays. OK is pressed on every card and the
// first button of every prompt, and WORK whenever the screen is idle, so the
// days go on and scenes keep coming.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "autoload/ModeManager.hpp"
#include "platform/Button.hpp"
#include "platform/MainLoop.hpp"
#include "platform/RenderHarness.hpp"
#include "ui/ThemeFactory.hpp"
#include "ui/game/DayScreen.hpp"

namespace {

using zt::platform::Button;
using zt::ui::DayScreen;

struct DayBench {
  zt::test::RenderHarness h{1280, 720};
  std::unique_ptr<zt::platform::MainLoop> loop;
  DayScreen* screen = nullptr;

  bool open() {
    if (!h.ok()) return false;
    h.svc.get<zt::ModeManager>().start_mode("sandbox");
    h.tree.set_default_theme(zt::ui::ThemeFactory::make(h.svc));
    loop = std::make_unique<zt::platform::MainLoop>(h.svc, h.tree);
    h.registry.add(DayScreen::kScene, [] { return std::make_unique<DayScreen>(); });
    screen = dynamic_cast<DayScreen*>(h.load(DayScreen::kScene));
    return screen != nullptr;
  }
  void keep_playing() {
    if (screen->awaiting_choice()) {
      for (auto* n : screen->choice_row->children())
        if (auto* b = dynamic_cast<Button*>(n)) {
          b->click();
          return;
        }
    }
    if (screen->event_shown() && screen->dismiss_btn->is_visible()) {
      screen->dismiss_btn->click();
      return;
    }
    if (!screen->sequence_running()) screen->work_btn->click();
  }
  void frame() {
    keep_playing();
    loop->step(1.0 / 60);
    h.frame();
    SDL_RenderFlush(h.win->renderer());
  }
};

void BM_FrameDayScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  DayBench b;
  if (!b.open()) {
    state.SkipWithError("no window or no screen");
    return;
  }
  // Pictures loaded and texts shaped before timing.
  for (int i = 0; i < 120; ++i) b.frame();
  // Only frames drawn while a staged scene plays are timed.
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 6000 && !b.screen->scene_playing(); ++i) b.frame();
    state.ResumeTiming();
    b.frame();
  }
}
BENCHMARK(BM_FrameDayScreen)->Unit(benchmark::kMillisecond);

}  // namespace
