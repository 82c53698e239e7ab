#pragma once
// Spot the lie: three clues, one of them true, picked by the game at random
// and shown in a random order as A, B and C. The player taps the truth
// before the timer runs out. The caller gives the time (`seconds`), the
// question (`prompt`) and the clues (`clues`, filled up to three).
#include <array>
#include <string>

#include "minigames/MinigameScene.hpp"

namespace zt::platform {
class Button;
class Label;
class PanelContainer;
}  // namespace zt::platform

namespace zt {

class InvestigateGame : public MinigameScene {
public:
  static constexpr double DEFAULT_SECONDS = 10.0;
  static constexpr double WARN_SECS = 3.0;
  static constexpr double END_SECS = 0.75;

  InvestigateGame() : MinigameScene("InvestigateGame") {}
  void begin(const Json& ctx) override;
  void process(double dt) override;

  // Picks the clue shown at position `slot` (0 = A).
  void pick_slot(int slot);

  // ---- for tests and the screen ----
  int truth() const { return truth_; }
  // The index in the clue list of the clue at each letter.
  const std::array<int, 3>& order() const { return order_; }
  const std::array<std::string, 3>& clues() const { return clues_; }
  double seconds_left() const { return left_; }
  bool over() const { return over_; }
  platform::Label* status() const { return status_; }
  platform::Label* timer() const { return timer_; }
  platform::Button* button(int slot) const { return slots_[slot].button; }
  platform::PanelContainer* card(int slot) const { return slots_[slot].card; }

private:
  struct Slot {
    platform::PanelContainer* card = nullptr;
    platform::Button* button = nullptr;
  };

  platform::Task<> open_play();
  platform::Task<> finish_after(std::string tier, int score);
  void build_ui(const std::string& prompt);
  void refresh_timer();
  void end(const std::string& tier, int score);

  std::array<std::string, 3> clues_{};
  std::array<int, 3> order_{0, 1, 2};
  std::array<Slot, 3> slots_{};
  int truth_ = 0;
  double left_ = DEFAULT_SECONDS;
  bool over_ = false;
  bool running_ = false;
  bool warned_ = false;
  platform::Label* status_ = nullptr;
  platform::Label* timer_ = nullptr;
};

}  // namespace zt
