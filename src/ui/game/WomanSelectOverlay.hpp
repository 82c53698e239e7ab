#pragma once
// The woman picker: laid over the main-story screen when the deck offers a
// choice of women instead of a demand card. One panel per candidate side by
// side (the strip scrolls sideways when they do not fit), a SELECT button on
// each and "CHOOSE HER / เลือกเธอ" to confirm, which announces `picked` with
// the chosen position. What the pick does is the deck's business; the screen
// that hears `picked` hides the picker with dismiss().
//
// The frame (backdrop, title, hint, strip, confirm button) is the scene
// scenes/game/woman_picker; the panels are built in code by present(). It
// stops every click and touch from reaching the screen beneath and takes
// that screen's theme for everything it gives no look of its own.
#include <string>
#include <vector>

#include "core/Json.hpp"
#include "core/Signal.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/Widgets.hpp"

namespace zt::ui {

class WomanSelectOverlay : public platform::Screen {
public:
  static constexpr const char* kScene = "scenes/game/woman_picker";

  WomanSelectOverlay();

  platform::Bind<platform::ColorRect> backdrop{this, "Backdrop"};
  platform::Bind<platform::Label> title{this, "PickTitle"};
  platform::Bind<platform::Label> hint{this, "PickHint"};
  platform::Bind<platform::ScrollContainer> strip{this, "Strip"};
  platform::Bind<platform::HBoxContainer> row{this, "Panels"};
  platform::Bind<platform::Button> confirm{this, "ChooseBtn"};

  // Shows the picker for these candidates (WomanRecord records; anything
  // else shows as a record with every value missing), with the title and
  // hint of the context ("bar_scout", "beach_recover", anything else).
  void present(const std::vector<Json>& candidates, const std::string& context = "bar_meet");
  // Hides the picker and clears the selection.
  void dismiss();
  // What SELECT on the panel at `index` does.
  void select(int index);

  int selected() const { return selected_; }
  int panel_count() const { return static_cast<int>(panels_.size()); }
  platform::PanelContainer* panel(int i) const;

  // The position of the confirmed candidate.
  Signal<int> picked;

  // Texts of a context: the title, and the hint in English and Thai.
  struct Texts {
    std::string title, hint_en, hint_th;
  };
  static Texts texts_for(const std::string& context);
  // Colour of the rating line (clamped to 1..5).
  static platform::Color rating_color(int rating);

protected:
  void on_ready() override;

private:
  struct Shown {
    platform::NodeRef<platform::PanelContainer> panel;
    int index = 0;
  };
  platform::PanelContainer* build_panel(const Json& w, int index);
  void restyle();
  void on_confirm();

  int selected_ = -1;
  std::vector<Shown> panels_;
};

}  // namespace zt::ui
