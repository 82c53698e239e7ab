#pragma once
// The sample screen of the golden-image tests and the drawing benchmark:
// a scene file (tests/platform/scenes/sample_screen.json) bound to this
// class, which dresses it the way a real screen would: the shared theme on
// its root, meter styles, the card look, and one button in each state.
#include <memory>

#include "core/Services.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Control.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Widgets.hpp"
#include "ui/ThemeFactory.hpp"

namespace zt::test {

inline constexpr const char* kSampleScene = "tests/platform/scenes/sample_screen";

class SampleScreen : public platform::Control {
public:
  SampleScreen() : Control("SampleScreen") {}

protected:
  void ready() override {
    using namespace platform;
    if (Services* svc = tree() ? tree()->services() : nullptr) set_theme(ui::ThemeFactory::make(*svc));
    if (auto* grid = find_as<GridContainer>("Buttons")) grid->set_columns(MiniGameChrome::is_compact() ? 2 : 4);
    if (auto* b = find_as<Button>("WorkBtn")) b->pointer_entered();
    if (auto* b = find_as<Button>("NoBtn")) {
      b->pointer_entered();
      b->pointer_pressed({4, 4}, 1);
    }
    auto track = std::make_shared<StyleBox>();
    track->bg = {0.02f, 0.06f, 0.08f, 0.85f};
    track->set_radius(999);
    track->set_border(1);
    track->border_color = {1, 1, 1, 0.25f};
    const char* bars[] = {"LoveBar", "CashBar", "ChaosBar"};
    const Color fills[] = {{0.95f, 0.36f, 0.52f, 1}, {0.36f, 0.85f, 0.42f, 1}, {0.98f, 0.62f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
      auto* bar = find_as<ProgressBar>(bars[i]);
      if (!bar) continue;
      auto fill = std::make_shared<StyleBox>();
      fill->bg = fills[i];
      fill->set_radius(999);
      bar->add_style_override("background", track);
      bar->add_style_override("fill", fill);
    }
  }
};

inline void register_sample_screen(platform::SceneRegistry& reg) {
  reg.add(kSampleScene, [] { return std::make_unique<SampleScreen>(); });
}

}  // namespace zt::test
