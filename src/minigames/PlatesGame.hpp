#pragma once
// Spinning plates, the dinner-rush game: four plates lose spin on their own
// and the player keeps every one spinning (a tap on the plate, its SPIN
// button, or keys 1 to 4) until the survival meter fills after 5.5 s of
// healthy spinning. A plate that runs down ends the game at once.
#include <array>

#include "minigames/MiniGameChrome.hpp"
#include "minigames/MinigameScene.hpp"

namespace zt::platform {
class Button;
class Label;
class Panel;
class ProgressBar;
}  // namespace zt::platform

namespace zt {

class PlatesGame : public MinigameScene {
public:
  static constexpr int PLATE_COUNT = 4;
  static constexpr double SPIN_DECAY = 0.11;
  static constexpr double SPIN_BOOST = 0.5;
  static constexpr double WIN_HOLD = 5.5;
  static constexpr double FAIL_SPIN = 0.04;
  static constexpr double WARN_SPIN = 0.34;
  static constexpr double READY_SECS = 1.6;
  static constexpr double HEALTHY_SPIN = 0.4;
  static constexpr double SPINNING_SPIN = 0.55;
  static constexpr double DRAIN = 0.28;
  static constexpr double OK_HOLD = 0.4 * WIN_HOLD;

  PlatesGame() : MinigameScene("PlatesGame") {}
  void begin(const Json& ctx) override;
  void process(double dt) override;

  // Boosts plate 1 to 4 (nothing during the countdown, after the end or
  // for another number).
  void boost(int plate);

  // ---- for tests and the screen ----
  double spin(int index) const { return plates_[index].spin; }
  void set_spin(int index, double s) { plates_[index].spin = s; }
  double hold() const { return hold_; }
  void set_hold(double h) { hold_ = h; }
  bool counting_down() const { return counting_; }
  bool running() const { return running_; }
  bool over() const { return over_; }
  platform::Label* status() const { return status_; }
  platform::Label* meter_label() const { return meter_.label; }
  platform::Label* state_line(int index) const { return plates_[index].state; }
  platform::Button* spin_button(int index) const { return plates_[index].button; }

private:
  struct Plate {
    double spin = 1;
    double angle = 0;
    platform::Panel* glow = nullptr;
    platform::Panel* disc = nullptr;
    platform::Label* state = nullptr;
    platform::ProgressBar* energy = nullptr;
    platform::Button* button = nullptr;
    platform::Button* tap = nullptr;
  };

  platform::Task<> start_play();
  void build_ui();
  void end(std::string tier, int score);
  bool on_key(int digit);

  std::array<Plate, PLATE_COUNT> plates_{};
  double hold_ = 0;
  double countdown_ = READY_SECS;
  double pulse_ = 0;
  bool counting_ = false;
  bool running_ = false;
  bool over_ = false;
  bool keys_on_ = false;
  platform::Label* status_ = nullptr;
  MiniGameChrome::Meter meter_;
};

}  // namespace zt
