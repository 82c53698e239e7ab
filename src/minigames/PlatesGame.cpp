/*
 * Runs a round in which four plates lose spin and the player taps them back up. begin resets the
 * state, builds the UI and starts a task that holds processing off until the teaching step is
 * over; process then counts down and, from the next frame, plays. Taps, SPIN buttons and keys all
 * go through boost, which raises a plate's spin, while process lowers it and turns it into
 * colours, texts and progress in hold_. A full hold_ wins and a plate at the fail limit loses;
 * both go through end, which reports once.
 */
#include "minigames/PlatesGame.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "platform/Widgets.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/text/Fonts.hpp"

namespace zt {

using namespace platform;

namespace {

constexpr const char* kFoods[PlatesGame::PLATE_COUNT] = {"rice", "fish", "dessert", "pizza"};
constexpr const char* kSpinText = "SPIN  ▶";

std::shared_ptr<StyleBox> flat_box(Color bg, float radius) {
  auto s = std::make_shared<StyleBox>();
  s->bg = bg;
  s->set_radius(radius);
  return s;
}

void tint_text(Label* l, Color c) {
  if (l) l->add_color_override("font_color", c);
}

}  // namespace

void PlatesGame::begin(const Json&) {
  over_ = false;
  hold_ = 0;
  counting_ = true;
  countdown_ = READY_SECS;
  running_ = false;
  pulse_ = 0;
  Rng& rng = services().rng();
  for (Plate& p : plates_) {
    // Each plate starts a little below full and at its own value, so they don't all slow down in
    // step.
    p.spin = rng.randf_range(0.8, 0.96);
    p.angle = rng.randf_range(0, 2 * std::numbers::pi);
  }
  set_mouse_filter(MouseFilter::Stop);
  set_process_mode(ProcessMode::Always);
  // The mark keeps a second begin in the same round from adding another listener, which would
  // boost twice for one key press.
  if (!keys_on_) {
    keys_on_ = true;
    if (Input* input = services().find<Input>())
      input->listen_keys(this, [this](const InputEvent& e) {
        if (!e.is_key_press()) return false;
        return on_key(e.digit_1_to_4());
      });
  }
  build_ui();
  start(start_play());
}

Task<> PlatesGame::start_play() {
  // Processing stays off during the teaching step; otherwise the countdown would run out behind
  // it.
  set_processing(false);
  // (named first: gcc cannot keep string literals in a coroutine frame)
  const std::string title = "SPINNING PLATES", goal = "Keep all four plates spinning", keys = "Keys 1–4";
  const std::vector<std::string> steps = {"Tap a slowing plate", "Or press its key 1 to 4", "Fill the green bar"};
  co_await MiniGameTeach::show_and_wait(this, title, goal, steps, keys);
  // If the round ended during the wait, processing must stay off.
  if (over_) co_return;
  set_processing(true);
  services().get<AudioBus>().play_sfx("ui_open");
}

// Answers false during the countdown and after the end, so the key is left to other listeners. A
// digit below 1 means the key is not one of the four.
bool PlatesGame::on_key(int digit) {
  if (digit < 1 || !keys_on_ || over_ || !running_) return false;
  boost(digit);
  return true;
}

void PlatesGame::build_ui() {
  const bool compact = MiniGameChrome::is_compact();
  Fonts& fonts = services().get<Fonts>();
  Art& art = services().get<Art>();

  // Old children go first, so building again does not stack a second set of plates on the first.
  MiniGameChrome::clear(this);
  MiniGameChrome::dress_backdrop(this, "condo");
  VBoxContainer* root = MiniGameChrome::root_box(this, 10);
  MiniGameChrome::goal_banner(root, "Tap plates (keys 1–4) to keep them spinning",
                              "Fill the green bar — if any plate hits zero, you lose", {1.0f, 0.78f, 0.2f, 1});
  MiniGameChrome::how_to(root, "DO THIS",
                         {"Tap / click a slowing plate", "Or press its KEY 1 · 2 · 3 · 4",
                          "Keep ALL spinning until the green bar fills"},
                         "One job: don’t let a plate fall");
  status_ = MiniGameChrome::status_label(root, "Get ready — then TAP plates to keep them spinning");
  // The bar's range is WIN_HOLD, so process can hand it hold_ directly as its value.
  meter_ = MiniGameChrome::meter(root, WIN_HOLD, "RUSH SURVIVED  0%", {0.25f, 0.95f, 0.5f, 1});

  auto* table = root->add<PanelContainer>("Table");
  table->add_style_override("panel", MiniGameChrome::panel_style({0.32f, 0.16f, 0.08f, 0.92f}, {1.0f, 0.7f, 0.3f, 1}, 22));
  table->set_v_size_flags(SizeExpandFill);
  // The decoration here and below ignores the pointer, so that clicks reach the Tap button lying
  // over each plate.
  table->set_mouse_filter(MouseFilter::Ignore);
  auto* row = table->add<HBoxContainer>("Plates");
  row->set_alignment(BoxAlign::Center);
  row->add_constant_override("separation", compact ? 10 : 28);
  row->set_mouse_filter(MouseFilter::Ignore);

  // The discs keep their sizes on a wide table; on a phone's narrow columns
  // they shrink to fit their column instead of covering the next plate.
  const float disc = compact ? 68.f : 132.f;
  const float glow = compact ? 72.f : 140.f;
  const float food = compact ? 48.f : 96.f;

  for (int i = 0; i < PLATE_COUNT; ++i) {
    Plate& p = plates_[i];
    auto* col = row->add<VBoxContainer>("Plate" + std::to_string(i + 1));
    col->add_constant_override("separation", compact ? 4 : 8);
    col->set_custom_minimum_size({compact ? 72.f : 168.f, 0});
    col->set_h_size_flags(SizeExpandFill);
    col->set_mouse_filter(MouseFilter::Ignore);

    auto* badge = col->add<PanelContainer>("KeyBadge");
    auto badge_look = flat_box({1.0f, 0.75f, 0.2f, 1}, 12);
    badge_look->set_margins(12, 6);
    badge->add_style_override("panel", badge_look);
    badge->set_mouse_filter(MouseFilter::Ignore);
    auto* key = badge->add<Label>("Key", "KEY  " + std::to_string(i + 1));
    key->set_h_align(HAlign::Center);
    key->add_font_size_override("font_size", compact ? 14 : 20);
    tint_text(key, {0.12f, 0.08f, 0.04f, 1});
    key->set_mouse_filter(MouseFilter::Ignore);
    fonts.apply_to_control(key, true);

    auto* stage = col->add<Control>("PlateStage");
    stage->set_custom_minimum_size(compact ? Vec2{72, 140} : Vec2{168, 220});
    stage->set_v_size_flags(SizeExpandFill);
    stage->set_mouse_filter(MouseFilter::Ignore);

    p.glow = stage->add<Panel>("Glow");
    p.glow->add_style_override("panel", MiniGameChrome::round_style({1.0f, 0.9f, 0.3f, 0.4f}, {1.0f, 0.8f, 0.2f, 0.55f}));
    p.glow->set_anchors(0.5f, 0, 0.5f, 0);
    // Hung from the top centre of the stage. On a wide screen the glow spans 8 to 148 and the disc
    // 12 to 144, which leaves an even rim of 4 around the plate.
    p.glow->set_offsets(-glow / 2, 8, glow / 2, 8 + glow);
    // With the pivot in the middle, the scaling in process swells the glow evenly instead of from
    // a corner.
    p.glow->set_pivot_centered(true);
    p.glow->set_mouse_filter(MouseFilter::Ignore);

    auto* stick = stage->add<ColorRect>("Stick", Color{0.5f, 0.3f, 0.14f, 1});
    if (compact) {
      // A phone's plate stage is tall: the stick holds the plate up from
      // the bottom instead of standing apart from it.
      stick->set_anchors(0.5f, 0, 0.5f, 1);
      // The top end lies at the disc's centre, 12 + 34 = 46. The stick is added before the disc,
      // so the plate covers that end.
      stick->set_offsets(-8, 12 + disc / 2, 8, -8);
    } else {
      stick->set_anchors(0.5f, 1, 0.5f, 1);
      stick->set_offsets(-8, -150, 8, -8);
    }
    stick->set_mouse_filter(MouseFilter::Ignore);

    p.disc = stage->add<Panel>("Disc");
    p.disc->add_style_override("panel", MiniGameChrome::round_style({0.97f, 0.94f, 0.86f, 1}, {0.55f, 0.35f, 0.15f, 1}));
    p.disc->set_anchors(0.5f, 0, 0.5f, 0);
    p.disc->set_offsets(-disc / 2, 12, disc / 2, 12 + disc);
    p.disc->set_pivot_centered(true);
    p.disc->set_mouse_filter(MouseFilter::Ignore);
    // As a child of the disc, the dish turns and scales with it and needs no update of its own.
    auto* dish = p.disc->add<TextureRect>("Food");
    std::string path = art.food(kFoods[i]);
    // A dish without a picture falls back to rice; if that is missing too, the plate stays bare.
    if (path.empty()) path = art.food("rice");
    if (!path.empty()) dish->set_texture_path(path);
    dish->set_stretch_mode(StretchMode::KeepAspectCentered);
    dish->set_expand(true);
    dish->set_anchors(0.5f, 0.5f, 0.5f, 0.5f);
    dish->set_offsets(-food / 2, -food / 2, food / 2, food / 2);
    dish->set_mouse_filter(MouseFilter::Ignore);

    p.state = stage->add<Label>("State", "SPINNING");
    p.state->set_anchors(0, 1, 1, 1);
    p.state->set_offsets(0, -26, 0, 0);
    p.state->set_h_align(HAlign::Center);
    p.state->set_v_align(VAlign::Center);
    // (a phone's narrow columns take the line a size smaller so that
    // "SPINNING ✓" stays inside its own column)
    p.state->add_font_size_override("font_size", compact ? 12 : 14);
    p.state->set_mouse_filter(MouseFilter::Ignore);
    fonts.apply_to_control(p.state, true);

    // Added last to the stage and stretched over it, so it lies on top and the whole area takes
    // the tap, not just the disc.
    p.tap = stage->add<Button>("Tap");
    p.tap->set_flat(true);
    p.tap->set_anchors_preset(Preset::FullRect);
    p.tap->set_cursor_shape(CursorShape::PointingHand);
    // i is captured by value because the loop variable is gone by the time of a tap. boost counts
    // plates from 1.
    p.tap->pressed.connect(lifetime().lock(), [this, i] { boost(i + 1); });

    p.energy = col->add<ProgressBar>("Energy");
    p.energy->set_range(0, 1);
    p.energy->set_value(1);
    p.energy->set_custom_minimum_size({0, 14});
    p.energy->add_style_override("background", flat_box({0.15f, 0.1f, 0.08f, 1}, 6));
    p.energy->add_style_override("fill", flat_box({0.3f, 0.95f, 0.5f, 1}, 6));
    p.energy->set_mouse_filter(MouseFilter::Ignore);

    // The button is named and styled while still owned here; add_child then takes it over, and
    // p.button refers to it inside the column.
    std::unique_ptr<Button> spin = MiniGameChrome::primary_button(kSpinText, 44);
    spin->set_name("SpinBtn" + std::to_string(i + 1));
    fonts.apply_to_control(spin.get(), true);
    if (compact) spin->add_font_size_override("font_size", 14);
    p.button = col->add_child(std::move(spin));
    p.button->pressed.connect(lifetime().lock(), [this, i] { boost(i + 1); });
  }
}

void PlatesGame::boost(int plate) {
  // Taps during the countdown or after the end do nothing, so no spin can be stored up before play
  // starts.
  if (plate < 1 || plate > PLATE_COUNT || counting_ || !running_ || over_) return;
  Plate& p = plates_[plate - 1];
  // Capped at 1: tapping a full plate builds no reserve.
  p.spin = std::min(1.0, p.spin + SPIN_BOOST);
  p.angle += 1.2;
  // The pitch rises with the plate number, from 0.95 for plate 1 to 1.07 for plate 4.
  services().get<AudioBus>().play_sfx("ui_bong", 0.95 + 0.04 * (plate - 1));
  if (p.disc) {
    p.disc->set_scale({1.18f, 1.18f});
    // The tween runs on after this call, so it holds a reference it can test instead of a pointer
    // to a disc that may be freed by then.
    NodeRef<Panel> disc(p.disc);
    tween()->tween_property(prop([disc] { return disc ? disc->scale() : Vec2{1, 1}; },
                                 [disc](const Vec2& v) {
                                   if (disc) disc->set_scale(v);
                                 }),
                            Vec2{1, 1}, 0.12);
  }
}

void PlatesGame::process(double dt) {
  if (over_) return;
  pulse_ += dt;
  if (counting_) {
    countdown_ -= dt;
    // Rounded up and never below 1: 2.3 seconds left shows 3, and the frame that passes zero does
    // not show 0.
    const int left = std::max(1, static_cast<int>(std::ceil(countdown_)));
    if (status_) {
      status_->set_text("👀  GET READY — GO in " + std::to_string(left) + "…");
      tint_text(status_, {1.0f, 0.92f, 0.4f, 1});
    }
    for (int i = 0; i < PLATE_COUNT; ++i) {
      Plate& p = plates_[i];
      p.angle += 7 * dt;
      if (p.disc) p.disc->set_rotation(static_cast<float>(p.angle));
      // Adding i shifts the phase, so the glows swell in turn, each between 0.94 and 1.06.
      const float s = static_cast<float>(1 + 0.06 * std::sin(6 * pulse_ + i));
      if (p.glow) p.glow->set_scale({s, s});
    }
    if (countdown_ <= 0) {
      counting_ = false;
      running_ = true;
      if (status_) {
        status_->set_text("GO — tap plates (1–4) so they keep spinning. Fill the green bar!");
        tint_text(status_, {0.5f, 1.0f, 0.65f, 1});
      }
      services().get<AudioBus>().play_sfx("cheer", 1.1);
    }
    // The frame that ends the countdown returns as well, so the plates first lose spin on the next
    // one.
    return;
  }
  if (!running_) return;

  Rng& rng = services().rng();
  const double now_ms = services().get<FrameClock>().now_ms();
  double lowest = 1.0;
  bool healthy = true;
  for (int i = 0; i < PLATE_COUNT; ++i) {
    Plate& p = plates_[i];
    // Loss is scaled by dt, so it doesn't depend on the frame rate. The random factor, drawn per
    // plate and frame, makes the plates drift apart.
    p.spin = std::max(0.0, p.spin - SPIN_DECAY * dt * rng.randf_range(0.9, 1.12));
    lowest = std::min(lowest, p.spin);
    // A full plate turns at 13 radians a second; a stopped one would still creep at 0.5.
    p.angle += dt * (0.5 + 12.5 * p.spin);
    // The shake grows as spin is lost: none at 1, up to 0.4 radians at 0. It is added to the shown
    // rotation alone, so it doesn't build up in p.angle.
    const double wobble = std::sin(0.02 * now_ms + i) * 0.4 * (1 - p.spin);
    const float g = static_cast<float>(0.45 + 0.55 * p.spin);
    if (p.disc) {
      p.disc->set_rotation(static_cast<float>(p.angle + wobble));
      p.disc->set_modulate({1, g, g, 1});
    }
    if (p.glow) {
      p.glow->set_alpha(static_cast<float>(0.15 + 0.7 * p.spin));
      const float s = static_cast<float>(0.85 + 0.3 * p.spin);
      p.glow->set_scale({s, s});
    }
    if (p.energy) {
      p.energy->set_value(p.spin);
      const float sp = static_cast<float>(p.spin);
      // Blends from green (0.25, 0.95, 0.3) at full spin to red (1, 0.25, 0.3) at none.
      p.energy->add_style_override("fill", flat_box({1.0f - 0.75f * sp, 0.25f + 0.7f * sp, 0.3f, 1}, 6));
    }
    if (p.state) {
      if (p.spin > SPINNING_SPIN) {
        p.state->set_text("SPINNING ✓");
        tint_text(p.state, {0.55f, 1.0f, 0.65f, 1});
      } else if (p.spin > WARN_SPIN) {
        p.state->set_text("SLOW — TAP!");
        tint_text(p.state, {1.0f, 0.85f, 0.3f, 1});
      } else {
        p.state->set_text("⚠ FALLING");
        tint_text(p.state, {1.0f, 0.35f, 0.3f, 1});
      }
    }
    if (p.button) {
      if (p.spin > WARN_SPIN) {
        p.button->set_text(kSpinText);
        p.button->set_modulate({1, 1, 1, 1});
      } else {
        p.button->set_text("CATCH IT!");
        p.button->set_modulate({1.0f, 0.5f, 0.4f, 1});
      }
    }
    // One fallen plate ends the round at once. The return skips the progress below, so this frame
    // can't also win. A hold_ of 3.7 gives score 3, unless end raises the tier.
    if (p.spin <= FAIL_SPIN) {
      end("fail", static_cast<int>(std::floor(hold_)));
      return;
    }
    if (p.spin < HEALTHY_SPIN) healthy = false;
  }

  // Progress grows only while every plate is at or above HEALTHY_SPIN. Otherwise it drains at
  // DRAIN per second down to zero, so one slow plate costs some of the bar and not all of it.
  if (healthy)
    hold_ += dt;
  else
    hold_ = std::max(0.0, hold_ - DRAIN * dt);
  // The tiny addition keeps a value such as 28.9999999999 from being shown as 28 instead of 29.
  // The min holds the text at 100%.
  const int pct = static_cast<int>(std::floor(std::min(hold_, WIN_HOLD) / WIN_HOLD * 100 + 1e-9));
  if (meter_.bar) meter_.bar->set_value(hold_);
  if (meter_.label) meter_.label->set_text("RUSH SURVIVED  " + std::to_string(pct) + "%");
  if (status_) {
    // The most urgent message wins: a falling plate first, then steady progress, then the general
    // call to tap.
    if (lowest < WARN_SPIN) {
      status_->set_text("⚠ FALLING — tap that plate NOW (keys 1–4)");
      tint_text(status_, {1.0f, 0.45f, 0.35f, 1});
    } else if (healthy) {
      status_->set_text("Keep tapping — green bar " + std::to_string(pct) + "%  (don’t stop)");
      tint_text(status_, {0.55f, 1.0f, 0.7f, 1});
    } else {
      status_->set_text("Tap the slow plates — keep every one spinning");
      tint_text(status_, {1.0f, 0.92f, 0.55f, 1});
    }
  }
  // Tested after the meter is updated, so the bar already shows 100% when the win is reported.
  if (hold_ >= WIN_HOLD) end("win", 3);
}

void PlatesGame::end(std::string tier, int score) {
  // A second call changes nothing, so the game reports one result per round.
  if (over_) return;
  over_ = true;
  running_ = false;
  counting_ = false;
  keys_on_ = false;
  set_processing(false);
  // Losing late still counts as "ok": from OK_HOLD on, a fail is raised and its score becomes 1
  // whatever the caller passed. This comes before the sound is chosen, so the player hears the
  // raised tier.
  if (tier == "fail" && hold_ >= OK_HOLD) {
    tier = "ok";
    score = 1;
  }
  AudioBus& bus = services().get<AudioBus>();
  bus.play_sfx(tier == "win" ? "cheer" : tier == "ok" ? "ui_bong" : "fail");
  // Reported last, with the state already closed, because the host reacts to the signal by ending
  // the overlay. "held" is the progress left after any drain.
  report(tier, score, Json{{"held", hold_}});
}

// The path must match the scene in the "plates" row of minigame_table, since the host loads the
// game by it.
ZT_REGISTER_SCENE("scenes/minigames/plates", PlatesGame);

}  // namespace zt
