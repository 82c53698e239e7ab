#pragma once
// Mode select: the list of play modes (the four main ones, or all of them),
// the chosen mode's description, the three challenge scenarios for the
// challenge mode, and Start Life, which starts a new run of the chosen mode
// and opens the screen it plays on (the day screen for Classic Chaos, the
// main-story screen for every other mode).
#include <string>
#include <vector>

#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"

namespace zt {
struct ModeRow;
}

namespace zt::ui {

class ComicStage;

struct ChallengeRow {
  const char* id;
  const char* title;
  const char* title_th;
};

class ModeSelect : public platform::Screen {
public:
  // The challenges in the order their buttons show.
  static const std::vector<ChallengeRow>& challenges();
  // The modes of the short list.
  static bool is_primary(const std::string& mode_id);

  ModeSelect() : Screen("ModeSelect") {}

  platform::Bind<platform::VBoxContainer> mode_list{this, "ModeList"};
  platform::Bind<platform::RichTextLabel> detail{this, "Detail"};
  platform::Bind<platform::VBoxContainer> challenge_box{this, "ChallengeBox"};
  platform::Bind<platform::Label> title{this, "Margin/VBox/Title", platform::Need::Optional};
  platform::Bind<platform::Button> back_btn{this, "Margin/VBox/Buttons/BackBtn"};
  platform::Bind<platform::Button> start_btn{this, "Margin/VBox/Buttons/StartBtn"};
  platform::Bind<platform::Label> notice{this, "Notice", platform::Need::Optional};
  platform::Bind<platform::Control> notice_panel{this, "NoticePanel", platform::Need::Optional};
  platform::Bind<platform::GridContainer> body{this, "Body", platform::Need::Optional};
  platform::Bind<platform::Control> list_panel{this, "ListPanel", platform::Need::Optional};
  platform::Bind<platform::Control> buttons{this, "Margin/VBox/Buttons", platform::Need::Optional};

  const std::string& selected() const { return selected_; }
  const std::string& challenge() const { return challenge_; }
  bool all_listed() const { return show_all_; }
  ComicStage* stage() const { return stage_.get(); }

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;

private:
  void build_list();
  void select(const ModeRow& row);
  void show_detail();
  void set_texts();
  void on_start();
  void on_back();

  platform::NodeRef<ComicStage> stage_;
  platform::NodeRef<platform::Label> how_label_;
  std::string selected_ = "main_story";
  std::string challenge_ = "broke";
  bool show_all_ = false;
};

}  // namespace zt::ui
