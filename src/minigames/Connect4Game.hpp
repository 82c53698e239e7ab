#pragma once
// Connect four against the landlord: the player drops green discs, the
// landlord red ones, four in a row wins the deal. The player always moves
// first; the landlord answers 0.4 s later by a fixed rule (win now, else
// block the player's four, the leftmost column first; else any open column
// at random). A full board without four is a draw.
#include <array>
#include <cstdint>

#include "minigames/MinigameScene.hpp"

namespace zt {
class Rng;
}

namespace zt::platform {
class Button;
class Label;
class PanelContainer;
class GridContainer;
class HBoxContainer;
class VBoxContainer;
}  // namespace zt::platform

namespace zt {

// The board and the landlord's rule, apart from the screen.
struct Connect4Board {
  static constexpr int COLS = 7;
  static constexpr int ROWS = 6;
  static constexpr int EMPTY = 0;
  static constexpr int HUMAN = 1;
  static constexpr int AI = 2;

  // cells[col][row]; row 0 is the bottom.
  std::array<std::array<uint8_t, ROWS>, COLS> cells{};

  void clear() { cells = {}; }
  bool column_full(int col) const { return cells[col][ROWS - 1] != EMPTY; }
  bool full() const;
  // The row the disc landed in, or -1 when the column is full.
  int drop(int col, int side);
  // Four (or more) consecutive discs of `side` in a row, column or diagonal.
  bool has_four(int side) const;
  // The landlord's column: its own four first, then a block of the
  // player's, each leftmost first; else a random open column. -1 when the
  // board is full.
  int ai_pick(Rng& rng);
};

class Connect4Game : public MinigameScene {
public:
  static constexpr double THINK_SECS = 0.4;
  static constexpr double END_SECS = 0.75;

  Connect4Game() : MinigameScene("Connect4Game") {}
  void begin(const Json& ctx) override;
  bool fits_board() const override { return true; }
  void fit_board() override;

  // A drop by the player into `col` (ignored while the landlord thinks or
  // after the end).
  void on_col(int col);

  // ---- for tests and the screen ----
  Connect4Board& board() { return board_; }
  bool over() const { return over_; }
  bool thinking() const { return thinking_; }
  int hole_side() const { return side_; }
  platform::Label* status() const { return status_; }
  platform::Button* drop_button(int col) const { return drops_[col]; }
  platform::Control* hole(int col, int row) const { return holes_[col][row]; }
  platform::PanelContainer* frame() const { return frame_; }
  void paint();

private:
  platform::Task<> settle();
  platform::Task<> landlord_turn();
  platform::Task<> finish_after(std::string tier, int score);
  void build_ui();
  void end(const std::string& tier, int score, const std::string& text, const platform::Color* tint,
           const char* sound);
  void set_status(const std::string& text, platform::Color tint);

  Connect4Board board_;
  bool over_ = false;
  bool thinking_ = false;
  bool refit_queued_ = false;
  int side_ = 14;
  platform::VBoxContainer* root_ = nullptr;
  platform::Label* status_ = nullptr;
  platform::HBoxContainer* drop_row_ = nullptr;
  platform::PanelContainer* frame_ = nullptr;
  platform::GridContainer* grid_ = nullptr;
  std::array<platform::Button*, Connect4Board::COLS> drops_{};
  std::array<std::array<platform::Control*, Connect4Board::ROWS>, Connect4Board::COLS> holes_{};
};

}  // namespace zt
