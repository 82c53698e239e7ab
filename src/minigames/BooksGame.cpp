/*
 * Plays a memory-match round as a small state machine driven by taps, a frame clock and a delayed
 * check. begin() deals the cards, builds the widgets and starts a coroutine that holds the clock
 * until the teaching card is done. A tap goes through flip(), which either parks the card in
 * waiting_ or locks the table and starts check_pair(). That check and process() both lead to
 * end(), where over_ lets the first of them report and turns the other away. look() redraws a card
 * from its flags, so the flags are changed before it is called.
 */
#include "minigames/BooksGame.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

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
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

namespace {

constexpr const char* kTapCard = "TAP a card to flip it";
constexpr Color kCream{0.95f, 0.92f, 0.75f, 1};
constexpr Color kFaceUp{1.0f, 0.98f, 0.75f, 1};
constexpr Color kMatched{0.55f, 0.95f, 0.65f, 1};

const char* face_text(BooksGame::Kind k) {
  switch (k) {
    case BooksGame::Kind::Coin: return "COIN";
    case BooksGame::Kind::Cash: return "CASH";
    case BooksGame::Kind::Love: return "HEART";
  }
  return "";
}

// An empty path means there is no picture: build_ui() then sets no texture, and look() lets the
// face text stand in for it.
std::string face_picture(Art& art, BooksGame::Kind k) {
  switch (k) {
    case BooksGame::Kind::Coin: return art.tex("gold/coin.png");
    case BooksGame::Kind::Cash: return art.emote("cash");
    case BooksGame::Kind::Love: return art.emote("love");
  }
  return {};
}

}  // namespace

void BooksGame::set_status(const std::string& text) {
  if (status_) status_->set_text(text);
}

void BooksGame::tint_status(Color c) {
  if (status_) status_->add_color_override("font_color", c);
}

void BooksGame::begin(const Json&) {
  pairs_ = 0;
  waiting_ = -1;
  locked_ = false;
  over_ = false;
  running_ = false;
  warned_ = false;
  left_ = TIME;
  std::vector<Kind> kinds = {Kind::Coin, Kind::Coin, Kind::Cash, Kind::Cash, Kind::Love, Kind::Love};
  services().rng().shuffle(kinds);
  // Dealt before build_ui(), which reads each card's kind for its picture and text. Assigning a
  // new Card also clears the flags and the old widget pointers.
  for (int i = 0; i < CARDS; ++i) cards_[i] = Card{kinds[static_cast<std::size_t>(i)]};
  set_mouse_filter(MouseFilter::Stop);
  build_ui();
  start(start_play());
}

Task<> BooksGame::start_play() {
  // The clock stands still during the teaching card: processing is off, and process() also refuses
  // to count until running_ is set below.
  set_processing(false);
  const std::string title = "THE BOOKS", goal = "Match 3 pairs before the timer", keys = "";
  const std::vector<std::string> steps = {"Tap card → it flips", "Tap its twin", "Match all 3 pairs"};
  co_await MiniGameTeach::show_and_wait(this, title, goal, steps, keys);
  if (over_) co_return;
  running_ = true;
  set_processing(true);
  set_status(kTapCard);
  services().get<AudioBus>().play_sfx("ui_open");
}

void BooksGame::build_ui() {
  const bool compact = MiniGameChrome::is_compact();
  Fonts& fonts = services().get<Fonts>();
  Art& art = services().get<Art>();

  MiniGameChrome::clear(this);
  MiniGameChrome::dress_backdrop(this, "condo");
  auto* root = MiniGameChrome::root_box(this, compact ? 6 : 10);
  MiniGameChrome::goal_banner(root, "Tap cards to flip — match 3 pairs",
                              "Same face twice = cleared. Fill all 3 before the timer", {1.0f, 0.82f, 0.3f, 1});
  MiniGameChrome::how_to(root, "DO THIS", {"Tap card → it flips", "Tap its twin", "Match all 3 pairs"},
                         "Faces: COIN · CASH · HEART");
  status_ = MiniGameChrome::status_label(root, kTapCard);

  meter_ = root->add<Label>("Meter");
  meter_->set_h_align(HAlign::Center);
  meter_->add_font_size_override("font_size", compact ? 16 : 22);
  meter_->add_color_override("font_color", {1.0f, 0.9f, 0.45f, 1});
  meter_->set_mouse_filter(MouseFilter::Ignore);
  fonts.apply_to_control(meter_, true);
  refresh_meter();

  auto* tray = root->add<PanelContainer>("Tray");
  tray->add_style_override("panel",
                           MiniGameChrome::panel_style({0.12f, 0.08f, 0.04f, 0.88f}, {1.0f, 0.78f, 0.3f, 1}, 20));
  tray->set_v_size_flags(SizeExpandFill);
  tray->set_mouse_filter(MouseFilter::Ignore);
  auto* grid = tray->add<GridContainer>("Cards", 3);
  grid->add_constant_override("h_separation", compact ? 10 : 18);
  grid->add_constant_override("v_separation", compact ? 10 : 18);
  grid->set_mouse_filter(MouseFilter::Ignore);

  // One style object serves all six cards in all four button states, so the frame looks the same
  // throughout; look() shows a card's state by tint and content instead.
  auto back = std::make_shared<StyleBox>();
  back->bg = {0.18f, 0.12f, 0.06f, 0.95f};
  back->set_border(3);
  back->border_color = {1.0f, 0.75f, 0.3f, 1};
  back->set_radius(16);
  back->set_margins(6);
  // Height kept at the foot of a card for its face text. On a 150 px card with 46 here, the
  // picture spans 8 to 104 and the text 102 to 146.
  const float pic_bottom = compact ? 30.f : 46.f;

  for (int i = 0; i < CARDS; ++i) {
    Card& card = cards_[i];
    auto* b = grid->add<Button>("Card" + std::to_string(i), "?");
    b->set_h_size_flags(SizeExpandFill);
    b->set_v_size_flags(SizeExpandFill);
    b->set_custom_minimum_size(compact ? Vec2{96, 88} : Vec2{190, 150});
    fonts.apply_to_control(b, true);
    b->add_font_size_override("font_size", compact ? 20 : 32);
    b->set_cursor_shape(CursorShape::PointingHand);
    for (const char* state : {"normal", "hover", "pressed", "disabled"}) b->add_style_override(state, back);
    for (const char* item : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"})
      b->add_color_override(item, {1.0f, 0.95f, 0.8f, 1});
    // The card turns on the press, and down_seen makes the release that completes the click do
    // nothing. Without it, a mismatched second card held for 0.5 s would be turned back by the
    // check at 0.4 s and then flipped again on release. A pressed signal with no button_down
    // before it still flips.
    b->button_down.connect(lifetime().lock(), [this, i] {
      cards_[i].down_seen = true;
      flip(i);
    });
    b->pressed.connect(lifetime().lock(), [this, i] {
      if (cards_[i].down_seen) {
        cards_[i].down_seen = false;
        return;
      }
      flip(i);
    });
    card.button = b;

    card.picture = b->add<TextureRect>("Picture");
    card.picture->set_anchors(0, 0, 1, 1);
    card.picture->set_offsets(10, 8, -10, -pic_bottom);
    card.picture->set_stretch_mode(StretchMode::KeepAspectCentered);
    card.picture->set_expand(true);
    // The picture and the text lie over the button, so both ignore the mouse and leave the tap to
    // it.
    card.picture->set_mouse_filter(MouseFilter::Ignore);
    if (std::string path = face_picture(art, card.kind); !path.empty()) card.picture->set_texture_path(path);

    card.face = b->add<Label>("Face", face_text(card.kind));
    card.face->set_anchors(0, 1, 1, 1);
    card.face->set_offsets(4, -pic_bottom - 2, -4, -4);
    card.face->set_h_align(HAlign::Center);
    card.face->set_v_align(VAlign::Center);
    card.face->add_font_size_override("font_size", compact ? 16 : 26);
    card.face->add_color_override("font_color", {1.0f, 0.95f, 0.8f, 1});
    card.face->set_mouse_filter(MouseFilter::Ignore);
    fonts.apply_to_control(card.face, true);
    look(i);
  }
}

void BooksGame::look(int index) {
  Card& c = cards_[index];
  if (!c.button) return;
  // Matched counts as shown by itself, and its green tint takes precedence over the face-up one.
  const bool shown = c.up || c.matched;
  c.button->set_text(shown ? "" : "?");
  c.button->set_modulate(c.matched ? kMatched : shown ? kFaceUp : kCream);
  c.button->set_disabled(c.matched);
  if (c.picture) c.picture->set_visible(shown && !c.picture->texture_path().empty());
  if (c.face) {
    c.face->set_visible(shown);
    // Without a picture the face text stands alone in the middle.
    if (c.picture && c.picture->texture_path().empty()) c.face->set_anchors(0, 0, 1, 1);
  }
}

void BooksGame::refresh_meter() {
  if (!meter_) return;
  char buf[64];
  // The seconds are rounded for display: 17.6 reads 18s, and 0.4 reads 0s while the round is still
  // on. The last frame can push left_ below zero, hence the floor.
  std::snprintf(buf, sizeof buf, "Pairs %d/%d   ·   %.0fs left", pairs_, NEED, std::max(0.0, left_));
  meter_->set_text(buf);
}

void BooksGame::flip(int index) {
  if (over_ || locked_ || index < 0 || index >= CARDS) return;
  Card& c = cards_[index];
  // This also stops a card from being paired with itself: tapping the waiting card again finds it
  // up and changes nothing.
  if (c.matched || c.up) return;
  c.up = true;
  look(index);
  services().get<AudioBus>().play_sfx("ui_bong", 1.05);
  // Taps on 0 and then 4: the first sets waiting_ to 0 and returns; the second puts waiting_ back
  // to -1, locks the table and checks the pair (0, 4).
  if (waiting_ < 0) {
    waiting_ = index;
    set_status("Now tap its MATCH");
    tint_status({1.0f, 0.95f, 0.55f, 1});
    return;
  }
  locked_ = true;
  const int first = waiting_;
  waiting_ = -1;
  set_status("Checking…");
  start(check_pair(first, index));
}

Task<> BooksGame::check_pair(int first, int second) {
  co_await wait(CHECK_SECS);
  // The clock keeps running during the wait, so a time-out may already have reported; a late match
  // must not change the result.
  if (over_) co_return;
  Card& a = cards_[first];
  Card& b = cards_[second];
  if (a.kind == b.kind) {
    ++pairs_;
    a.matched = b.matched = true;
    tint_status({0.55f, 1.0f, 0.7f, 1});
    look(first);
    look(second);
    refresh_meter();
    // The winning pair leaves by end() with locked_ still set; the other outcomes fall through to
    // the unlock below.
    if (pairs_ >= NEED) {
      end("win", 3);
      co_return;
    }
  } else {
    a.up = b.up = false;
    look(first);
    look(second);
    tint_status({1.0f, 0.75f, 0.4f, 1});
  }
  locked_ = false;
  set_status(kTapCard);
}

void BooksGame::process(double dt) {
  if (over_ || !running_) return;
  left_ -= dt;
  refresh_meter();
  // warned_ makes the switch to red happen once, on the first frame at or under WARN_SECS, which
  // is 14 s into the round.
  if (left_ <= WARN_SECS && !warned_ && meter_) {
    warned_ = true;
    meter_->add_color_override("font_color", {1.0f, 0.45f, 0.35f, 1});
  }
  // A pair still being checked does not count here: with one pair matched and a second turned 0.3
  // s before time runs out, the score is 1.
  if (left_ <= 0) end("fail", pairs_);
}

void BooksGame::end(const std::string& tier, int score) {
  if (over_) return;
  // Set before anything else, so that a pending check or a further frame finds the round closed
  // and the result is reported once.
  over_ = true;
  locked_ = true;
  running_ = false;
  set_processing(false);
  services().get<AudioBus>().play_sfx(tier == "win" ? "coins" : "fail");
  report(tier, score, Json{{"matched", pairs_}});
}

ZT_REGISTER_SCENE("scenes/minigames/books", BooksGame);

}  // namespace zt
