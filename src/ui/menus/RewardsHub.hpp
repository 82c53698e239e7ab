#pragma once
// The rewards hub: the meta layer on one page. A status block (power-ups
// running, the pace and the four-hour reward), the four-hour reward and the
// comfort ad as buttons, and one scrolling list of the owned packs (USE),
// the store's packs (GET) and the trophies. It redraws when it opens and
// after each of its own actions, and leads back to the main menu.
#include <string>
#include <vector>

#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt {
class Services;
}

namespace zt::ui {

class RewardsHub : public platform::Screen {
public:
  RewardsHub() : Screen("RewardsHub") {}

  // The list as the services stand (before the safe-text pass).
  static std::vector<platform::TextSpan> list_spans(Services& svc);
  // The three status lines.
  static std::string status_text(Services& svc);

  // What the scene's links, buttons and back control do.
  void on_link(const std::string& target);
  void on_pulse();
  void on_ad();
  void on_back();
  void redraw();

  platform::Bind<platform::RichTextLabel> list{this, "List"};
  platform::Bind<platform::Button> pulse_btn{this, "PulseBtn"};
  platform::Bind<platform::Button> ad_btn{this, "AdBtn"};
  platform::Bind<platform::Label> status_lab{this, "StatusLab"};
  platform::Bind<platform::Button> back_btn{this, "BackBtn"};
  platform::Bind<platform::GridContainer> actions{this, "Actions"};
  platform::Bind<platform::MarginContainer> margin{this, "Margin"};
  platform::Bind<platform::Label> title{this, "Title"};

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;
};

}  // namespace zt::ui
