#pragma once
// The main menu: where play starts and where every other screen comes back
// to. Each showing decides Continue from whether a save file exists, loads
// the save (unless the last save failed: the run in memory is newer), runs
// the daily check and claims the four-hour reward when it is due, shows the
// tagline with the streak and the reward state, and loops short comic
// scenes on its stage, 4.2 s apart. A web page that asked for Classic Chaos
// starts that mode at once, but only when there is no saved run to lose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/Widgets.hpp"

namespace zt::ui {

class ComicStage;
class EventAnimator;

class MainMenu : public platform::Screen {
public:
  static constexpr double kShowcaseRest = 4.2;
  // The kinds of comic scene the menu loops through, drawn with equal chance.
  static const std::vector<std::string>& showcase_kinds();

  MainMenu();
  ~MainMenu() override;

  platform::Bind<platform::Label> brand{this, "Brand"};
  platform::Bind<platform::Label> subtitle{this, "Subtitle"};
  platform::Bind<platform::Label> how_slide{this, "HowSlide"};
  platform::Bind<platform::Control> stage_host{this, "StageHost"};
  platform::Bind<platform::Button> new_game{this, "NewGameBtn"};
  platform::Bind<platform::Button> continue_btn{this, "ContinueBtn"};
  platform::Bind<platform::Button> gallery_btn{this, "Margin/HBox/MenuPanel/MenuCol/GalleryBtn", platform::Need::Optional};
  platform::Bind<platform::Button> rewards_btn{this, "Margin/HBox/MenuPanel/MenuCol/RewardsBtn", platform::Need::Optional};
  platform::Bind<platform::Button> partner_btn{this, "Margin/HBox/MenuPanel/MenuCol/PartnerBtn", platform::Need::Optional};
  platform::Bind<platform::Button> quit_btn{this, "Margin/HBox/MenuPanel/MenuCol/QuitBtn", platform::Need::Optional};
  // Where a button that leads nowhere yet says so.
  platform::Bind<platform::Label> notice{this, "Notice", platform::Need::Optional};
  platform::Bind<platform::Control> notice_panel{this, "NoticePanel", platform::Need::Optional};
  platform::Bind<platform::Control> how_panel{this, "HowPanel", platform::Need::Optional};
  platform::Bind<platform::Control> menu_panel{this, "Margin/HBox/MenuPanel", platform::Need::Optional};
  platform::Bind<platform::Control> menu_col{this, "Margin/HBox/MenuPanel/MenuCol", platform::Need::Optional};
  platform::Bind<platform::Control> gap{this, "Margin/HBox/Gap", platform::Need::Optional};
  platform::Bind<platform::Control> stage_side{this, "StageSide", platform::Need::Optional};

  ComicStage* stage() const { return stage_.get(); }
  EventAnimator* animator() const { return animator_.get(); }
  platform::TextureRect* logo() const { return logo_.get(); }
  // The showcase kind playing or played last ("" before the first).
  const std::string& last_showcase() const { return last_showcase_; }
  int showcases_played() const { return showcases_; }
  bool showcase_playing() const { return playing_; }

  // Sets every text of the menu from the services as they stand.
  void refresh_texts();

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;

private:
  void place_logo();
  void show_notice(std::string_view path);
  void open(std::string_view path);
  void on_new_game();
  void on_continue();
  void on_gallery();
  void on_rewards();
  void on_partner();
  void on_quit();
  platform::Task<> showcase_loop();
  platform::Task<> play_showcase(std::string kind);

  platform::NodeRef<ComicStage> stage_;
  std::unique_ptr<EventAnimator> animator_;
  platform::NodeRef<platform::TextureRect> logo_;
  std::string last_showcase_;
  int showcases_ = 0;
  bool playing_ = false;
};

}  // namespace zt::ui
