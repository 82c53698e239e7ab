/*
 * Runs a timed pick of one true clue out of three. begin() reads the caller's settings, draws the
 * truth and a shuffled order, builds the cards and starts open_play(), which turns the clock on
 * once the teaching step is over. From then on process() counts down each frame, and either a tap
 * through pick_slot() or the clock running out calls end(). end() latches over_, shows the outcome
 * and reports it after a short wait. Letters are positions on the screen; order_ maps them to clue
 * indices, and truth_ is a clue index.
 */
#include "minigames/InvestigateGame.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "autoload/AudioBus.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

namespace {

const char* const kDefaultClues[3] = {"Vet receipt from last week", "Buffalo Instagram story — rented?",
                                      "Auntie says buffalo is fine"};
constexpr const char* kFiller = "Suspicious silence";
constexpr const char* kLetters[3] = {"A", "B", "C"};
constexpr Color kLetterColors[3] = {{0.3f, 0.75f, 1.0f, 1}, {1.0f, 0.75f, 0.3f, 1}, {0.85f, 0.45f, 1.0f, 1}};
constexpr Color kTimerColor{1.0f, 0.9f, 0.45f, 1};
constexpr int kTimerSize = 26;

// The timer line: one line, at its size where that fits, else at the
// largest size that keeps it on one line at its width (a phone's).
class TimerLine : public Label {
public:
  explicit TimerLine(std::string name) : Label(std::move(name)) { set_autowrap(true); }
  // Lets the label wrap and counts its lines at the current width, going down from 26 until one
  // line is enough or 12 is reached. It restarts from the top size each time, so the text grows
  // back when the line gets wider.
  void pre_layout() override {
    const float w = size().x;
    // There is no width to fit before the first layout, and an unchanged width and text keep the
    // size already found.
    if (w <= 0 || (w == fitted_width_ && text() == fitted_text_)) return;
    fitted_width_ = w;
    fitted_text_ = text();
    for (int font = kTimerSize;; --font) {
      add_font_size_override("font_size", font);
      if (font <= kSmallest || line_count() <= 1) break;
    }
  }

private:
  static constexpr int kSmallest = 12;
  float fitted_width_ = 0;
  std::string fitted_text_;
};

}  // namespace

// Values must be set before build_ui(), which already reads the clues, their order and the time
// left.
void InvestigateGame::begin(const Json& ctx) {
  over_ = false;
  running_ = false;
  warned_ = false;
  left_ = js::f(ctx, "seconds", DEFAULT_SECONDS);
  const std::string prompt = js::s(ctx, "prompt", "Which clue is the truth?");
  std::vector<std::string> given = js::strings(ctx, "clues");
  if (given.empty()) given.assign(std::begin(kDefaultClues), std::end(kDefaultClues));
  while (given.size() < 3) given.push_back(kFiller);
  // Only the first three clues count; extra ones are dropped.
  for (int i = 0; i < 3; ++i) clues_[i] = given[static_cast<std::size_t>(i)];

  Rng& rng = services().rng();
  // An index into clues_, not a letter. With order_ {2, 0, 1} and truth_ 0, the right answer is B,
  // since order_[1] is 0.
  truth_ = rng.below(3);
  std::vector<int> order = {0, 1, 2};
  rng.shuffle(order);
  std::copy(order.begin(), order.end(), order_.begin());

  set_mouse_filter(MouseFilter::Stop);
  build_ui(prompt);
  start(open_play());
}

Task<> InvestigateGame::open_play() {
  // Keeps the clock still until the teaching step has finished.
  set_processing(false);
  const std::string title = "INVESTIGATE", goal = "Find the ONE true clue", keys = "";
  const std::vector<std::string> steps = {"Read all three clues", "Tap A, B, or C", "Beat the timer"};
  co_await MiniGameTeach::show_and_wait(this, title, goal, steps, keys);
  // pick_slot() doesn't look at running_, so the game may already be decided here; starting the
  // clock then would undo what end() switched off.
  if (over_) co_return;
  running_ = true;
  set_processing(true);
}

void InvestigateGame::build_ui(const std::string& prompt) {
  const bool compact = MiniGameChrome::is_compact();
  Fonts& fonts = services().get<Fonts>();

  MiniGameChrome::clear(this);
  // The old cards were freed by clear(), so the stored pointers are dropped with them.
  slots_ = {};
  MiniGameChrome::dress_backdrop(this, "temple");
  auto* root = MiniGameChrome::root_box(this, compact ? 6 : 12);
  MiniGameChrome::goal_banner(root, "Find the ONE true clue. The other two are buffalo stories.",
                              "Tap the truth before the timer hits zero", {1.0f, 0.55f, 0.35f, 1});
  MiniGameChrome::how_to(root, "CONTROLS",
                         {"Read all three clues", "Tap A, B, or C — only one is real",
                          "Wrong or too slow = she keeps the myth"},
                         "Comedy lies are designed to sound true");
  status_ = MiniGameChrome::status_label(root, Fonts::safe_text(prompt));

  auto* timer_panel = root->add<PanelContainer>("TimerPanel");
  timer_panel->add_style_override(
      "panel", MiniGameChrome::panel_style({0.22f, 0.08f, 0.06f, 0.92f}, {1.0f, 0.45f, 0.3f, 1}, 14));
  timer_panel->set_mouse_filter(MouseFilter::Ignore);
  timer_ = timer_panel->add<TimerLine>("Timer");
  timer_->set_h_align(HAlign::Center);
  fonts.apply_to_control(timer_, true);
  timer_->add_font_size_override("font_size", kTimerSize);
  timer_->add_color_override("font_color", kTimerColor);
  timer_->set_mouse_filter(MouseFilter::Ignore);
  // Gives the label its text before the first tick; left_ is already set by begin().
  refresh_timer();

  for (int slot = 0; slot < 3; ++slot) {
    auto* card = root->add<PanelContainer>(std::string("Clue") + kLetters[slot]);
    card->add_style_override("panel",
                             MiniGameChrome::panel_style({0.08f, 0.14f, 0.18f, 0.9f}, kLetterColors[slot], 18));
    card->set_v_size_flags(SizeExpandFill);
    card->set_mouse_filter(MouseFilter::Ignore);
    const std::string text = std::string(kLetters[slot]) + "\n" + Fonts::safe_text(clues_[order_[slot]]);
    auto* b = card->add<Button>(std::string("Clue") + kLetters[slot] + "Btn", text);
    b->set_flat(true);
    b->set_autowrap(true);
    b->set_custom_minimum_size({0, 88});
    fonts.apply_to_control(b, true);
    b->add_font_size_override("font_size", 22);
    // The buttons are disabled after a pick, so the disabled colour is set like the others to keep
    // the clues readable.
    for (const char* item : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"})
      b->add_color_override(item, {0.95f, 0.98f, 1.0f, 1});
    b->pressed.connect(lifetime().lock(), [this, slot] { pick_slot(slot); });
    slots_[slot] = {card, b};
  }
}

void InvestigateGame::refresh_timer() {
  if (!timer_) return;
  char buf[96];
  // Rounds to whole seconds, so 9.6 reads as 10 and 0.4 as 0 while time is still left. The last
  // tick can take left_ below zero, hence the clamp.
  std::snprintf(buf, sizeof buf, "⏱  %.0f seconds left — PICK ONE", std::max(0.0, left_));
  timer_->set_text(buf);
}

// Disables all three buttons and tints only the chosen card; the true one isn't pointed out after
// a wrong pick. A wrong pick scores -1, lower than the 0 for running out of time.
void InvestigateGame::pick_slot(int slot) {
  if (over_ || slot < 0 || slot > 2) return;
  for (const Slot& s : slots_)
    if (s.button) s.button->set_disabled(true);
  const bool right = order_[slot] == truth_;
  if (PanelContainer* card = slots_[slot].card)
    card->set_modulate(right ? Color{0.55f, 1.0f, 0.65f, 1} : Color{1.0f, 0.45f, 0.4f, 1});
  end(right ? "win" : "fail", right ? 2 : -1);
}

void InvestigateGame::process(double dt) {
  if (over_ || !running_) return;
  left_ -= dt;
  refresh_timer();
  // warned_ makes the colour change happen once. A game given 3 seconds or less turns red on its
  // first tick.
  if (left_ <= WARN_SECS && !warned_ && timer_) {
    warned_ = true;
    timer_->add_color_override("font_color", {1.0f, 0.4f, 0.35f, 1});
  }
  if (left_ <= 0) end("fail", 0);
}

// The text and sound depend on the tier alone, so a wrong pick and a timeout look the same. After
// a timeout the buttons stay enabled, but over_ makes pick_slot() ignore them.
void InvestigateGame::end(const std::string& tier, int score) {
  if (over_) return;
  over_ = true;
  running_ = false;
  set_processing(false);
  if (status_) {
    const bool won = tier == "win";
    status_->set_text(won ? "★ Got her — the lie cracked." : "Inconclusive… buffalo mythology continues.");
    status_->add_color_override("font_color", won ? Color{0.6f, 1.0f, 0.7f, 1} : Color{1.0f, 0.7f, 0.5f, 1});
  }
  services().get<AudioBus>().play_sfx(tier == "win" ? "cheer" : "fail");
  start(finish_after(tier, score));
}

Task<> InvestigateGame::finish_after(std::string tier, int score) {
  co_await wait(END_SECS);
  // Sends the index in the clue list, not the letter the player saw.
  report(tier, score, Json{{"truth_idx", truth_}});
}

ZT_REGISTER_SCENE("scenes/minigames/investigate", InvestigateGame);

}  // namespace zt
