#pragma once
// The shared look of the minigames, built in code: backdrop layers, the root
// column, panel and round styles, the goal banner, the how-to line, the
// status line, the meter and the primary button, plus the mood of a game id
// and how much room the window gives.
//
// Every builder makes new nodes each time it is called; one that takes a
// parent adds them to it (the parent owns them). "Compact" is read when the
// builder runs; nothing is rebuilt when the window changes later. Text lines
// use the bold UI font and are set as given.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.hpp"
#include "platform/Theme.hpp"
#include "platform/task/Task.hpp"

namespace zt::platform {
class Node;
class Control;
class Label;
class Button;
class PanelContainer;
class ProgressBar;
class VBoxContainer;
}  // namespace zt::platform

namespace zt {

class MiniGameChrome {
public:
  // ---- how much room the window gives ----
  // The visible size of the program's root window in UI pixels;
  // 1280 x 720 when there is no scene tree or no window.
  static platform::Vec2 viewport_size();
  // Taller than 1.05 times its width.
  static bool is_portrait();
  // Portrait, or narrower than 780, or lower than 520.
  static bool is_compact();

  // ---- builders ----
  // Frees every child of `node` at once (not at the end of the frame).
  static void clear(platform::Node* node);
  // Sky, Hills, Backdrop, Wash and Vignette, all ignoring the pointer.
  static void dress_backdrop(platform::Control* parent, std::string_view mood = "condo");
  // The vertical box RootUI stretched over the parent.
  static platform::VBoxContainer* root_box(platform::Control* parent, int spacing = 10);
  static std::shared_ptr<platform::StyleBox> panel_style(platform::Color bg, platform::Color border, float radius = 16);
  static platform::PanelContainer* goal_banner(platform::Control* parent, const std::string& do_this,
                                               const std::string& win_by,
                                               platform::Color accent = {1.0f, 0.85f, 0.25f, 1});
  // nullptr (and nothing added) in compact layouts.
  static platform::PanelContainer* how_to(platform::Control* parent, const std::string& title,
                                          const std::vector<std::string>& steps, const std::string& keys = "");
  static platform::Label* status_label(platform::Control* parent, const std::string& text = "");
  struct Meter {
    platform::ProgressBar* bar = nullptr;
    platform::Label* label = nullptr;
    platform::VBoxContainer* wrap = nullptr;
  };
  static Meter meter(platform::Control* parent, double max_value, const std::string& label,
                     platform::Color fill = {0.3f, 0.95f, 0.55f, 1});
  // Not added to any parent.
  static std::unique_ptr<platform::Button> primary_button(const std::string& text, float min_height = 52);
  static std::shared_ptr<platform::StyleBox> round_style(platform::Color color,
                                                         platform::Color border = {0.2f, 0.15f, 0.1f, 1});
  // "condo", "night", "temple" or "beach".
  static std::string scene_for_game(std::string_view game_id);
  // The wash colour of a game's own backdrop for a mood.
  static platform::Color backdrop_wash(std::string_view mood);
};

// The teaching step every game awaits after building its UI and before play.
// It shows nothing and answers at once, so play starts in the same frame.
class MiniGameTeach {
public:
  static platform::Task<> show_and_wait(platform::Node* game, const std::string& title, const std::string& goal,
                                        const std::vector<std::string>& steps, const std::string& controls);
};

}  // namespace zt
