#pragma once
// The gallery: a read-only page of what the player has collected across
// runs: every trophy with its owned mark, the souvenirs unlocked so far and
// a one-line verdict on the run's economy.
#include <string>
#include <vector>

#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt {
class Services;
}

namespace zt::ui {

class Gallery : public platform::Screen {
public:
  Gallery() : Screen("Gallery") {}

  // The page as the services stand (before the safe-text pass).
  static std::vector<platform::TextSpan> page(Services& svc);

  platform::Bind<platform::RichTextLabel> list{this, "List"};
  platform::Bind<platform::Button> back_btn{this, "BackBtn"};

protected:
  void on_ready() override;
};

}  // namespace zt::ui
