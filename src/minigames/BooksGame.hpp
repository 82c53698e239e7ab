#pragma once
// The books: balancing the till as a memory match. Six cards lie face down,
// three pairs (coin, cash, heart); the player turns two at a time and must
// match all three pairs within 18 s. A pair is compared for 0.4 s with
// every card closed; a time-out fails with the pairs matched as the score.
#include <array>

#include "minigames/MinigameScene.hpp"

namespace zt::platform {
class Button;
class Label;
class TextureRect;
}  // namespace zt::platform

namespace zt {

class BooksGame : public MinigameScene {
public:
  static constexpr int NEED = 3;
  static constexpr int CARDS = 2 * NEED;
  static constexpr double TIME = 18.0;
  static constexpr double CHECK_SECS = 0.4;
  static constexpr double WARN_SECS = 4.0;

  enum class Kind { Coin, Cash, Love };

  BooksGame() : MinigameScene("BooksGame") {}
  void begin(const Json& ctx) override;
  void process(double dt) override;

  // Turns card `index` (ignored after the end, during a check, outside the
  // six, and for a matched or face-up card).
  void flip(int index);

  // ---- for tests and the screen ----
  Kind kind(int index) const { return cards_[index].kind; }
  bool face_up(int index) const { return cards_[index].up; }
  bool matched(int index) const { return cards_[index].matched; }
  int pairs() const { return pairs_; }
  int waiting() const { return waiting_; }
  bool locked() const { return locked_; }
  bool over() const { return over_; }
  double seconds_left() const { return left_; }
  platform::Label* status() const { return status_; }
  platform::Label* meter() const { return meter_; }
  platform::Button* card(int index) const { return cards_[index].button; }

private:
  struct Card {
    Kind kind = Kind::Coin;
    bool up = false;
    bool matched = false;
    bool down_seen = false;  // this click's press already turned it
    platform::Button* button = nullptr;
    platform::TextureRect* picture = nullptr;
    platform::Label* face = nullptr;
  };

  platform::Task<> start_play();
  platform::Task<> check_pair(int first, int second);
  void build_ui();
  void look(int index);
  void refresh_meter();
  void set_status(const std::string& text);
  void tint_status(platform::Color c);
  void end(const std::string& tier, int score);

  std::array<Card, CARDS> cards_{};
  int pairs_ = 0;
  int waiting_ = -1;
  bool locked_ = false;
  bool over_ = false;
  bool running_ = false;
  bool warned_ = false;
  double left_ = TIME;
  platform::Label* status_ = nullptr;
  platform::Label* meter_ = nullptr;
};

}  // namespace zt
