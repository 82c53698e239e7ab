#pragma once
// Buffalo boss: the buffalo that has watched the whole run makes one move at
// a time and the player answers each with BELIEVE, DODGE or PAY. Four right
// answers calm the boss; three wrong ones let the myth collapse. An answer
// stands for 0.55 s before the next move; the end stands for 0.85 s.
#include <array>
#include <string_view>

#include "minigames/MinigameScene.hpp"

namespace zt::platform {
class Button;
class Label;
class TextureRect;
}  // namespace zt::platform

namespace zt {

class BuffaloBossGame : public MinigameScene {
public:
  static constexpr int NEED_HITS = 4;
  static constexpr int MAX_MISS = 3;
  static constexpr double ANSWER_SECS = 0.55;
  static constexpr double END_SECS = 0.85;

  enum class Answer { Believe, Dodge, Pay };
  struct Move {
    std::string_view id, en, th;
    Answer right;
    std::string_view hint;
  };
  static const std::array<Move, 5>& moves();

  BuffaloBossGame() : MinigameScene("BuffaloBossGame") {}
  void begin(const Json& ctx) override;
  void process(double dt) override;

  void on_answer(Answer a);

  // ---- for tests and the screen ----
  int hits() const { return hits_; }
  int misses() const { return misses_; }
  // The move on show (-1 before the first).
  int move() const { return move_; }
  bool locked() const { return locked_; }
  bool over() const { return over_; }
  platform::Label* status() const { return status_; }
  platform::Label* meter() const { return meter_; }
  platform::Label* caption() const { return caption_; }
  platform::TextureRect* picture() const { return picture_; }
  platform::Button* button(Answer a) const { return buttons_[static_cast<int>(a)]; }

private:
  platform::Task<> open_play();
  platform::Task<> next_after_pause();
  platform::Task<> finish_after(std::string tier, int score);
  void build_ui();
  void next_move();
  void refresh_meter();
  void set_status(const std::string& text, platform::Color tint);
  void end(bool won);

  int hits_ = 0;
  int misses_ = 0;
  int move_ = -1;
  bool locked_ = false;
  bool over_ = false;
  platform::Label* status_ = nullptr;
  platform::Label* meter_ = nullptr;
  platform::Label* caption_ = nullptr;
  platform::TextureRect* picture_ = nullptr;
  std::array<platform::Button*, 3> buttons_{};
};

}  // namespace zt
