/*
 * Runs a boss fight in turns, with coroutines supplying the pauses between them. begin() resets
 * the counters, builds the widgets and starts open_play(), which draws the first move. on_answer()
 * judges a button against the current row of moves(), then either calls end() or starts the pause
 * that leads to next_move(). locked_ is set by an answer and cleared by the next move, so one move
 * takes one answer. Nothing here is timed against the player; process() merely fits the caption
 * band to its text.
 */
#include "minigames/BuffaloBossGame.hpp"

#include <algorithm>
#include <cstdio>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Widgets.hpp"
#include "platform/task/TweenProps.hpp"
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

// The array order has no meaning beyond being what move_ indexes. Believe and Dodge are each right
// for two moves, Pay for one. The texts are views of string literals, so they stay valid for the
// whole run.
const std::array<BuffaloBossGame::Move, 5>& BuffaloBossGame::moves() {
  static const std::array<Move, 5> table = {{
      {"stare", "LOCKS EYES", "จ้องตา", Answer::Believe, "Believe. Don’t blink first."},
      {"charge", "CHARGES", "พุ่งใส่", Answer::Dodge, "Dodge. Myth has horns."},
      {"gold", "DEMANDS GOLD", "ทวงทอง", Answer::Pay, "Pay the myth tax."},
      {"judge", "JUDGES YOU", "ตัดสินคุณ", Answer::Believe, "Nod. The buffalo was always watching."},
      {"yawn", "YAWNS", "หาว", Answer::Dodge, "Don’t poke a yawning boss."},
  }};
  return table;
}

namespace {

struct AnswerButton {
  BuffaloBossGame::Answer answer;
  const char* name;
  const char* text;
};
// The answer value also serves as the index into buttons_, which has three slots; a further Answer
// needs a larger array there as well as a row here.
constexpr AnswerButton kAnswers[] = {
    {BuffaloBossGame::Answer::Believe, "BelieveBtn", "BELIEVE\nเชื่อ"},
    {BuffaloBossGame::Answer::Dodge, "DodgeBtn", "DODGE\nหลบ"},
    {BuffaloBossGame::Answer::Pay, "PayBtn", "PAY\nจ่าย"},
};

}  // namespace

void BuffaloBossGame::set_status(const std::string& text, Color tint) {
  if (!status_) return;
  status_->set_text(text);
  status_->add_color_override("font_color", tint);
}

void BuffaloBossGame::begin(const Json&) {
  hits_ = 0;
  misses_ = 0;
  // With no move drawn yet, on_answer() turns answers away until next_move() has set a real index.
  move_ = -1;
  locked_ = false;
  over_ = false;
  set_mouse_filter(MouseFilter::Stop);
  set_clip_contents(true);
  build_ui();
  set_processing(true);
  start(open_play());
}

Task<> BuffaloBossGame::open_play() {
  co_await next_frame();
  // The first move is drawn before the teaching card is awaited. No step follows that wait,
  // because this game has no clock to start.
  next_move();
  const std::string title = "BUFFALO BOSS", goal = "4 hits before 3 fails", keys = "";
  const std::vector<std::string> steps = {"Read the move", "BELIEVE, DODGE or PAY", "Four right answers win"};
  co_await MiniGameTeach::show_and_wait(this, title, goal, steps, keys);
}

void BuffaloBossGame::build_ui() {
  const bool compact = MiniGameChrome::is_compact();
  Fonts& fonts = services().get<Fonts>();

  MiniGameChrome::clear(this);
  // The old pointers are dropped along with the old widgets, before the loop at the end fills in
  // the new ones.
  buttons_ = {};
  MiniGameChrome::dress_backdrop(this, "temple");
  auto* root = MiniGameChrome::root_box(this, compact ? 6 : 10);
  root->set_clip_contents(true);
  MiniGameChrome::goal_banner(root, "BUFFALO BOSS — survive the judgment", "Read the move. 4 hits before 3 fails.",
                              {0.55f, 0.95f, 0.45f, 1});
  status_ = MiniGameChrome::status_label(root, "It has been watching every scene.");
  status_->add_color_override("font_color", {0.75f, 1.0f, 0.55f, 1});

  meter_ = root->add<Label>("Meter");
  meter_->set_h_align(HAlign::Center);
  meter_->add_font_size_override("font_size", compact ? 15 : 20);
  meter_->add_color_override("font_color", {1.0f, 0.92f, 0.45f, 1});
  meter_->set_mouse_filter(MouseFilter::Ignore);
  fonts.apply_to_control(meter_, true);
  refresh_meter();

  auto* area = root->add<Control>("StageArea");
  area->set_v_size_flags(SizeExpandFill);
  area->set_custom_minimum_size({0, compact ? 160.f : 220.f});
  // The clipping matters for the jump in next_move(): a 300 px picture scaled by 1.18 measures 354
  // px, while the stage may be as low as 220 px.
  area->set_clip_contents(true);
  area->set_mouse_filter(MouseFilter::Ignore);

  const float side = compact ? 220.f : 300.f;
  picture_ = area->add<TextureRect>("Buffalo");
  // All four anchors sit at the centre, so the offsets alone give the size: 300 px runs from -150
  // to 150 both ways.
  picture_->set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
  picture_->set_offsets(-side / 2, -side / 2, side / 2, side / 2);
  picture_->set_stretch_mode(StretchMode::KeepAspectCentered);
  picture_->set_expand(true);
  picture_->set_mouse_filter(MouseFilter::Ignore);
  if (std::string path = services().get<Art>().buffalo(); !path.empty())
    picture_->set_texture_path(path);
  else
    picture_->hide();

  caption_ = area->add<Label>("Caption");
  caption_->set_anchors(0, 1, 1, 1);
  caption_->set_offsets(0, -48, 0, 0);
  caption_->set_h_align(HAlign::Center);
  caption_->set_v_align(VAlign::Center);
  caption_->set_autowrap(true);
  caption_->add_font_size_override("font_size", compact ? 18 : 26);
  caption_->add_color_override("font_color", {1.0f, 0.95f, 0.55f, 1});
  // (a dark rim keeps the words readable where they cross the buffalo)
  caption_->add_color_override("font_outline_color", {0.12f, 0.07f, 0.03f, 0.9f});
  caption_->add_constant_override("outline_size", compact ? 3 : 4);
  caption_->set_mouse_filter(MouseFilter::Ignore);
  fonts.apply_to_control(caption_, true);

  auto* row = root->add<HBoxContainer>("Answers");
  row->add_constant_override("separation", compact ? 8 : 14);
  row->set_mouse_filter(MouseFilter::Ignore);
  for (const AnswerButton& a : kAnswers) {
    std::unique_ptr<Button> b = MiniGameChrome::primary_button(a.text, compact ? 44.f : 56.f);
    // Named while the local pointer still owns the button; add_child() then takes ownership, and
    // the returned raw pointer is what the signal and buttons_ use.
    b->set_name(a.name);
    b->set_h_size_flags(SizeExpandFill);
    Button* added = row->add_child(std::move(b));
    const Answer answer = a.answer;
    added->pressed.connect(lifetime().lock(), [this, answer] { on_answer(answer); });
    buttons_[static_cast<int>(a.answer)] = added;
  }
}

void BuffaloBossGame::process(double) {
  // The band across the foot of the stage is 48 px, taller when the two
  // caption lines need it, so the Thai line is never cut off.
  if (!caption_) return;
  // The band grows upwards from the foot: a caption needing 62 px gives a top offset of -62, one
  // needing 40 px keeps -48. This goes on after the end, since end() puts up a two-line caption of
  // its own.
  const float band = std::max(48.f, caption_->minimum_size().y);
  caption_->set_offset(Side::Top, -band);
}

void BuffaloBossGame::refresh_meter() {
  if (!meter_) return;
  char buf[96];
  std::snprintf(buf, sizeof buf, "HITS %d/%d   ·   FAILS %d/%d   ·   MYTH BOSS", hits_, NEED_HITS, misses_, MAX_MISS);
  meter_->set_text(buf);
}

void BuffaloBossGame::next_move() {
  if (over_) return;
  // Reopens the buttons that the last answer closed; on_answer() leaves them locked for the whole
  // pause.
  locked_ = false;
  // The draw does not look at the previous move, so the same one can come up twice in a row.
  move_ = services().rng().below(static_cast<int>(moves().size()));
  const Move& m = moves()[static_cast<std::size_t>(move_)];
  if (caption_) caption_->set_text(std::string(m.en) + "\n" + std::string(m.th));
  set_status(std::string(m.hint), {0.85f, 1.0f, 0.7f, 1});
  refresh_meter();
  if (picture_) {
    auto tw = tween();
    // The two steps make a jump: up to 1.18 with a slight overshoot, then back to the normal size,
    // 0.4 s in all.
    tw->tween_property(scale_of(picture_), Vec2{1.18f, 1.18f}, 0.18).set_trans(Trans::Back).set_ease(Ease::Out);
    tw->tween_property(scale_of(picture_), Vec2{1, 1}, 0.22);
  }
  services().get<AudioBus>().play_sfx("buffalo");
}

void BuffaloBossGame::on_answer(Answer a) {
  // Answers are dropped during the pause after an earlier one, so a quick double tap counts once.
  if (over_ || locked_ || move_ < 0) return;
  locked_ = true;
  AudioBus& bus = services().get<AudioBus>();
  if (a == moves()[static_cast<std::size_t>(move_)].right) {
    ++hits_;
    set_status("The buffalo accepts… for now.", {0.55f, 1.0f, 0.65f, 1});
    bus.play_sfx("cheer");
    refresh_meter();
    // Both limits return before the pause is started, so no further move follows the end. At worst
    // 3 hits and 2 misses leave the sixth answer to decide.
    if (hits_ >= NEED_HITS) return end(true);
  } else {
    ++misses_;
    set_status("Wrong read. Horns closer.", {1.0f, 0.45f, 0.4f, 1});
    bus.play_sfx("fail");
    refresh_meter();
    if (misses_ >= MAX_MISS) return end(false);
  }
  start(next_after_pause());
}

Task<> BuffaloBossGame::next_after_pause() {
  co_await wait(ANSWER_SECS);
  next_move();
}

void BuffaloBossGame::end(bool won) {
  if (over_) return;
  // Closes on_answer() and next_move() for good, so hits_ and misses_ keep their final values
  // through the delay before the report.
  over_ = true;
  for (Button* b : buttons_)
    if (b) b->set_disabled(true);
  if (caption_) caption_->set_text(won ? "BOSS CALMED\nตำนานยอม" : "MYTH COLLAPSES\nตำนานพัง");
  if (won)
    set_status("You survived the watching buffalo. Myth holds.", {0.55f, 1.0f, 0.7f, 1});
  else
    set_status("The buffalo was never impressed.", {1.0f, 0.4f, 0.35f, 1});
  if (picture_) picture_->set_modulate(won ? Color{0.7f, 1.0f, 0.65f, 1} : Color{0.5f, 0.55f, 0.7f, 0.45f});
  services().get<AudioBus>().play_sfx(won ? "cheer" : "fail");
  start(finish_after(won ? "win" : "fail", won ? 3 : -2));
}

// The tier is taken by value so that the coroutine holds its own copy; the caller's temporary
// string is gone long before the wait is over.
Task<> BuffaloBossGame::finish_after(std::string tier, int score) {
  co_await wait(END_SECS);
  report(tier, score, Json{{"hits", hits_}, {"miss", misses_}});
}

ZT_REGISTER_SCENE("scenes/minigames/buffalo_boss", BuffaloBossGame);

}  // namespace zt
