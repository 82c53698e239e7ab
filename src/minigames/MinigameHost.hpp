#pragma once
// The minigame overlay: a full-screen UI layer (order 120, above every
// screen and below the subtitle bar) that frames a game with its title, a
// hint, the brand logo, a mood backdrop and a SKIP button, loads the game's
// scene into its stage and reports the game's result once.
//
// The first finish wins: the game's report, SKIP (the button, or Escape,
// Space or the main Enter key that nothing else handled), or a host error.
// It emits `game_finished` and the overlay frees itself at the end of that
// frame. The overlay is made for one run and never reused.
#include <string>
#include <string_view>

#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "platform/Node.hpp"
#include "platform/UiLayer.hpp"
#include "platform/task/Task.hpp"

namespace zt::platform {
class Button;
class ColorRect;
class Control;
class Label;
class PanelContainer;
class TextureRect;
class VBoxContainer;
}  // namespace zt::platform

namespace zt {

class Services;

struct MinigameTableRow {
  std::string_view id;
  std::string_view scene;
  std::string_view title;
  std::string_view hint;
};
// The row of a game id; any id outside the table gets the stub's row.
const MinigameTableRow& minigame_row(std::string_view id);
// Every row, the stub's last.
const std::vector<MinigameTableRow>& minigame_table();

class MinigameHost : public platform::UiLayer {
public:
  static constexpr const char* kScene = "scenes/minigames/minigame_host";
  static constexpr int kLayer = 120;

  MinigameHost();
  ~MinigameHost() override;

  // Starts the game `id` with the options `ctx` (called once, one frame
  // after the overlay is mounted).
  void start_game(const std::string& id, const Json& ctx = Json::object());

  // {tier, score, payload}, once per overlay.
  Signal<const Json&> game_finished;

  bool finished_once() const { return done_; }
  platform::Control* stage() const;
  // The game's root on the stage (nullptr before start_game or once gone).
  platform::Control* game() const;

protected:
  void enter_tree() override;
  void exit_tree() override;

private:
  Services* services() const;
  void look_up();
  void set_up();
  void ensure_layers();
  void lay_out();
  void set_mood(std::string_view mood);
  void dress_skip();
  void skip();
  void finish(Json result);
  platform::Task<> settle_in(platform::NodeRef<platform::Control> game);

  platform::NodeRef<platform::PanelContainer> panel_;
  platform::NodeRef<platform::VBoxContainer> vbox_;
  platform::NodeRef<platform::Label> title_;
  platform::NodeRef<platform::Label> hint_;
  platform::NodeRef<platform::Control> stage_;
  platform::NodeRef<platform::Button> skip_btn_;
  platform::NodeRef<platform::TextureRect> backdrop_;
  platform::NodeRef<platform::ColorRect> wash_;
  platform::NodeRef<platform::TextureRect> logo_;
  platform::NodeRef<platform::Control> game_;
  bool done_ = false;
  bool started_ = false;
  bool wired_ = false;
};

}  // namespace zt
