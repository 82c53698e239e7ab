#pragma once
// The first screen of the game: the splash picture, the brand logo fading
// and growing in, the loading line, a short hold, then the whole screen
// fades out and the main menu opens. Two seconds in all; input is ignored.
#include "platform/Screen.hpp"
#include "platform/Label.hpp"
#include "platform/Widgets.hpp"

namespace zt::ui {

class BootScreen : public platform::Screen {
public:
  static constexpr double kLogoIn = 0.55;
  static constexpr double kHold = 1.1;
  static constexpr double kFadeOut = 0.35;

  BootScreen() : Screen("Boot") {}

  platform::Bind<platform::TextureRect> splash{this, "Splash"};
  platform::Bind<platform::TextureRect> logo{this, "Logo"};
  platform::Bind<platform::Label> sub{this, "Sub"};

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;
};

}  // namespace zt::ui
