/*
 * Plays four in a row on a plain board struct and shows it as a grid of round panels. begin()
 * resets the state, builds the nodes and starts settle(), which refits the board over the first
 * frames. A tap on a drop button or a hole reaches on_col(), which places the player's disc and
 * starts landlord_turn(); that waits, places the reply, then hands the turn back or ends the
 * match. over_ and thinking_ gate input across those waits, and end() leads to one delayed
 * report(). The discs live in board_ alone, so paint() must follow a change to it.
 */
#include "minigames/Connect4Game.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "autoload/AudioBus.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Widgets.hpp"
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

// ---- the board ----

bool Connect4Board::full() const {
  for (int c = 0; c < COLS; ++c)
    if (!column_full(c)) return false;
  return true;
}

int Connect4Board::drop(int col, int side) {
  // A column off the board gives the same -1 as a full one.
  if (col < 0 || col >= COLS) return -1;
  // The scan from row 0 upwards is what makes discs stack. column_full() relies on it: it looks at
  // the top cell only, which is right as long as no disc has a gap below it.
  for (int r = 0; r < ROWS; ++r)
    if (cells[col][r] == EMPTY) {
      cells[col][r] = static_cast<uint8_t>(side);
      return r;
    }
  return -1;
}

// Each disc of `side` is tried as the first end of a line, so the opposite directions need no
// entry: a row on columns 2 to 5 is found from column 2 going right.
bool Connect4Board::has_four(int side) const {
  // Right, up, up-right, down-right.
  static constexpr int kDirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (int c = 0; c < COLS; ++c)
    for (int r = 0; r < ROWS; ++r) {
      if (cells[c][r] != side) continue;
      for (const auto& d : kDirs) {
        // n counts the starting disc too, and reaches 4 only if none of the next three cells broke
        // the run.
        int n = 1;
        for (; n < 4; ++n) {
          const int cc = c + d[0] * n, rr = r + d[1] * n;
          if (cc < 0 || cc >= COLS || rr < 0 || rr >= ROWS || cells[cc][rr] != side) break;
        }
        if (n == 4) return true;
      }
    }
  return false;
}

// Each candidate is tried on the real board and taken back. The AI pass covers all columns before
// the HUMAN pass starts, so a win on column 6 beats a block on column 0. It expects a board
// without a four: has_four() looks at all cells, so an existing line would make the first open
// column look like a hit.
int Connect4Board::ai_pick(Rng& rng) {
  for (int who : {AI, HUMAN})
    for (int c = 0; c < COLS; ++c) {
      const int r = drop(c, who);
      if (r < 0) continue;
      const bool four = has_four(who);
      // Undo comes before the return, as the caller makes the real drop itself. With landlord
      // discs on the bottom of columns 0 to 2, the trial in column 3 lands in row 0, is erased,
      // and 3 is returned.
      cells[c][r] = EMPTY;
      if (four) return c;
    }
  std::vector<int> open;
  for (int c = 0; c < COLS; ++c)
    if (!column_full(c)) open.push_back(c);
  if (open.empty()) return -1;
  return open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))];
}

// ---- the screen ----

namespace {

constexpr Color kGreenText{0.55f, 1.0f, 0.75f, 1};
constexpr Color kOrange{1.0f, 0.7f, 0.4f, 1};
constexpr Color kPink{1.0f, 0.65f, 0.65f, 1};
constexpr Color kWinTint{0.55f, 1.0f, 0.7f, 1};
constexpr Color kFailTint{1.0f, 0.45f, 0.4f, 1};
const char* const kYourTurn = "YOUR TURN — tap ▼";

// A hole of the grid: a left press or a tap on it drops into its column.
class Hole : public Panel {
public:
  explicit Hole(std::string name, std::function<void()> on_press)
      : Panel(std::move(name)), on_press_(std::move(on_press)) {}
  bool pointer_pressed(Vec2, int button) override {
    if (button != 1) return false;
    if (on_press_) on_press_();
    return true;
  }

private:
  std::function<void()> on_press_;
};

}  // namespace

void Connect4Game::set_status(const std::string& text, Color tint) {
  // status_ is null until build_ui() has run.
  if (!status_) return;
  status_->set_text(text);
  status_->add_color_override("font_color", tint);
}

void Connect4Game::begin(const Json&) {
  board_.clear();
  over_ = false;
  thinking_ = false;
  refit_queued_ = false;
  set_mouse_filter(MouseFilter::Stop);
  set_clip_contents(true);
  build_ui();
  fit_board();
  listen(resized, [this] {
    // A burst of resizes queues one refit. The flag is cleared before fit_board() runs, so a
    // resize caused by the fit itself can queue another.
    if (over_ || !is_inside_tree() || refit_queued_) return;
    refit_queued_ = true;
    call_deferred([this] {
      refit_queued_ = false;
      fit_board();
    });
  });
  start(settle());
}

// fit_board() reads sizes that layout has yet to settle, so it is repeated after each of two
// frames and once more after a short wait.
Task<> Connect4Game::settle() {
  co_await next_frame();
  fit_board();
  co_await next_frame();
  fit_board();
  co_await wait(0.05);
  fit_board();
  const std::string title = "CONNECT 4", goal = "Four greens in a row", keys = "";
  const std::vector<std::string> steps = {"Tap ▼ over a column", "Block red's fours", "Make four first"};
  co_await MiniGameTeach::show_and_wait(this, title, goal, steps, keys);
}

void Connect4Game::build_ui() {
  const bool compact = MiniGameChrome::is_compact();
  Fonts& fonts = services().get<Fonts>();

  MiniGameChrome::clear(this);
  // clear() has just freed the old nodes, so these pointers would dangle until the loops below
  // fill them again.
  std::fill(drops_.begin(), drops_.end(), nullptr);
  for (auto& col : holes_) std::fill(col.begin(), col.end(), nullptr);

  MiniGameChrome::dress_backdrop(this, "night");
  root_ = MiniGameChrome::root_box(this, compact ? 6 : 8);
  root_->set_clip_contents(true);
  MiniGameChrome::goal_banner(root_, "GREEN · four in a row", "Beat red landlord", {0.35f, 0.95f, 0.65f, 1});
  status_ = MiniGameChrome::status_label(root_, kYourTurn);
  status_->add_color_override("font_color", kGreenText);
  status_->add_font_size_override("font_size", compact ? 14 : 18);

  drop_row_ = root_->add<HBoxContainer>("DropRow");
  drop_row_->set_alignment(BoxAlign::Center);
  drop_row_->set_mouse_filter(MouseFilter::Ignore);
  for (int c = 0; c < Connect4Board::COLS; ++c) {
    auto* b = drop_row_->add<Button>("Drop" + std::to_string(c), "▼");
    fonts.apply_to_control(b, true);
    b->pressed.connect(lifetime().lock(), [this, c] { on_col(c); });
    drops_[c] = b;
  }

  frame_ = root_->add<PanelContainer>("BoardFrame");
  frame_->add_style_override(
      "panel", MiniGameChrome::panel_style({0.08f, 0.22f, 0.5f, 0.92f}, {0.55f, 0.85f, 1.0f, 1}, compact ? 12 : 16));
  frame_->set_v_size_flags(SizeExpandFill);
  frame_->set_clip_contents(true);
  frame_->set_mouse_filter(MouseFilter::Ignore);
  auto* center = frame_->add<CenterContainer>("Center");
  center->set_mouse_filter(MouseFilter::Ignore);
  grid_ = center->add<GridContainer>("Grid", Connect4Board::COLS);
  grid_->set_mouse_filter(MouseFilter::Ignore);
  // The grid fills from the top left, while row 0 is the bottom of the board, so the rows are
  // added from 5 down to 0.
  for (int r = Connect4Board::ROWS - 1; r >= 0; --r)
    for (int c = 0; c < Connect4Board::COLS; ++c) {
      auto hole = std::make_unique<Hole>("Hole" + std::to_string(c) + std::to_string(r), [this, c] { on_col(c); });
      hole->set_mouse_filter(MouseFilter::Stop);
      holes_[c][r] = grid_->add_child(std::move(hole));
    }
  paint();
}

void Connect4Game::paint() {
  const float rim = MiniGameChrome::is_compact() ? 2.f : 3.f;
  auto look = [rim](Color fill, Color edge) {
    auto s = MiniGameChrome::round_style(fill, edge);
    // Replaces the thicker border that round_style() sets.
    s->set_border(rim);
    return s;
  };
  const StyleRef empty = look({0.04f, 0.1f, 0.2f, 1}, {0.25f, 0.45f, 0.75f, 1});
  const StyleRef human = look({0.2f, 0.95f, 0.5f, 1}, {0.05f, 0.4f, 0.2f, 1});
  const StyleRef ai = look({1.0f, 0.3f, 0.3f, 1}, {0.5f, 0.08f, 0.08f, 1});
  for (int c = 0; c < Connect4Board::COLS; ++c)
    for (int r = 0; r < Connect4Board::ROWS; ++r) {
      Control* h = holes_[c][r];
      if (!h) continue;
      const int v = board_.cells[c][r];
      h->add_style_override("panel", v == Connect4Board::HUMAN ? human : v == Connect4Board::AI ? ai : empty);
    }
}

// Finds the largest whole hole side between 14 and 56 that fits, then sizes buttons, gaps and grid
// from it. After the end it does nothing, so the final board keeps its size.
void Connect4Game::fit_board() {
  if (over_) return;
  const bool compact = MiniGameChrome::is_compact();
  const float s = compact ? 3.f : 5.f;
  // Shrinks the holes first, so that their old minimum size doesn't count in the measurements
  // below.
  for (auto& col : holes_)
    for (Control* h : col)
      if (h) h->set_custom_minimum_size({12, 12});

  Vec2 area = MiniGameChrome::viewport_size();
  if (Control* parent = parent_control(); parent && parent->size().x >= 64 && parent->size().y >= 64)
    area = parent->size();
  else if (size().x >= 64 && size().y >= 64)
    area = size();

  // Height taken by everything in the column except the board frame, one gap per item; 120 stands
  // in when there is no column yet.
  float chrome = 120;
  if (root_) {
    chrome = 0;
    const float gap = static_cast<float>(root_->separation());
    for (Node* n : root_->children()) {
      auto* c = dynamic_cast<Control*>(n);
      if (!c || c == frame_) continue;
      chrome += std::max(c->combined_minimum_size().y, c->size().y) + gap;
    }
    chrome = std::max(chrome, 72.f);
  }
  const float margin = compact ? 28.f : 40.f;
  float w = std::max(120.f, area.x - 16);
  float h = std::max(120.f, area.y - chrome - margin);
  if (frame_) {
    const Vec2 f = frame_->size();
    // The frame's own size is the better measure once it has been laid out; one that is tiny or
    // larger than the area is passed over for the estimate above.
    if (f.x >= 80 && f.y >= 80 && f.x <= area.x + 2 && f.y <= area.y + 2) {
      w = std::max(120.f, f.x - margin);
      h = std::max(120.f, f.y - 16);
    }
  }
  // Seven holes have six gaps between them, six holes have five. A roomy 600 x 400 frame gives w
  // 560 and h 384, so across is 75, down is 59, and the side is capped at 56.
  const float across = std::floor((w - 6 * s) / 7);
  const float down = std::floor((h - 5 * s) / 6);
  side_ = static_cast<int>(std::clamp(std::min(across, down), 14.f, 56.f));
  const float side = static_cast<float>(side_);

  const float bw = std::clamp(across, 18.f, side + 8);
  const float bh = compact ? 30.f : 36.f;
  const int font = side_ < 28 ? 12 : compact ? 14 : 16;
  float shown = bw;  // a button is never narrower than its own label and rims
  for (Button* b : drops_)
    if (b) {
      b->set_custom_minimum_size({bw, bh});
      b->add_font_size_override("font_size", font);
      shown = std::max(shown, std::ceil(b->minimum_size().x));
    }
  // Each button sits centred over its column: the row's gaps make up for
  // the buttons being wider or narrower than the holes.
  if (drop_row_) drop_row_->add_constant_override("separation", static_cast<int>(side + s - shown));
  for (auto& col : holes_)
    for (Control* hole : col)
      if (hole) hole->set_custom_minimum_size({side, side});
  if (grid_) {
    grid_->add_constant_override("h_separation", static_cast<int>(s));
    grid_->add_constant_override("v_separation", static_cast<int>(s));
    grid_->set_custom_minimum_size({7 * side + 6 * s, 6 * side + 5 * s});
  }
  paint();
}

// Both the drop buttons and the holes lead here. The range is checked first, so a negative result
// from drop() can only mean a full column, and the turn stays with the player.
void Connect4Game::on_col(int col) {
  if (over_ || thinking_ || col < 0 || col >= Connect4Board::COLS) return;
  if (board_.drop(col, Connect4Board::HUMAN) < 0) {
    set_status("Column full — try another ▼", kOrange);
    return;
  }
  services().get<AudioBus>().play_sfx("ui_bong");
  paint();
  if (board_.has_four(Connect4Board::HUMAN)) {
    end("win", 2, "★ DEAL WON — four greens.", &kWinTint, "cheer");
    return;
  }
  // Set before the coroutine starts, so a second tap during the wait can't place another disc.
  thinking_ = true;
  set_status("Landlord thinking…", kPink);
  start(landlord_turn());
}

Task<> Connect4Game::landlord_turn() {
  co_await wait(THINK_SECS);
  if (over_) co_return;
  // The player moves first on 42 cells, so in normal play a cell is still open here and the
  // landlord places the last disc. That is why only this method checks for a draw.
  board_.drop(board_.ai_pick(services().rng()), Connect4Board::AI);
  paint();
  thinking_ = false;
  // Tested before full(), so a four made by the last disc is a loss and not a draw.
  if (board_.has_four(Connect4Board::AI)) {
    end("fail", -2, "Landlord wins — rent got worse.", &kFailTint, "fail");
  } else if (board_.full()) {
    end("ok", 0, "Draw — awkward handshake.", nullptr, "ui_bong");
  } else {
    set_status(kYourTurn, kGreenText);
  }
}

void Connect4Game::end(const std::string& tier, int score, const std::string& text, const Color* tint,
                       const char* sound) {
  // Lets the first result stand, so report() is started once per match.
  if (over_) return;
  over_ = true;
  if (status_) {
    status_->set_text(text);
    // A null tint, as for a draw, keeps the colour of the previous status.
    if (tint) status_->add_color_override("font_color", *tint);
  }
  services().get<AudioBus>().play_sfx(sound);
  start(finish_after(tier, score));
}

// `tier` is taken by value because the coroutine outlives the string that end() received.
Task<> Connect4Game::finish_after(std::string tier, int score) {
  co_await wait(END_SECS);
  report(tier, score);
}

ZT_REGISTER_SCENE("scenes/minigames/connect4", Connect4Game);

}  // namespace zt
