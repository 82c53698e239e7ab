#pragma once
// A bare screen that holds one comic stage stretched over the window, the
// way a story screen holds its stage area.
#include "platform/Screen.hpp"
#include "ui/ComicStage.hpp"

namespace zt::test {

inline constexpr const char* kStageStand = "tests/stage/scenes/stage_stand";

class StageStand : public platform::Screen {
public:
  ui::ComicStage* stage = nullptr;

protected:
  void on_ready() override {
    stage = add<ui::ComicStage>();
    stage->set_anchors_preset(platform::Preset::FullRect);
  }
};

}  // namespace zt::test
