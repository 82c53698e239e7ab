/*
 * Builds a cartoon stage in layers (backdrop, beach shade, flash, cast, floating captions and
 * tokens) and animates it through tweens. Nothing exists until ready() runs build(), so most
 * operations begin with a null check on a sprite or layer and do nothing before that. Sprite
 * motions mostly go through motion(), which holds one tween per control and channel and kills the
 * one it replaces; tokens, captions and coins use loose tweens and free themselves when done.
 * process() adds what runs without a call: the shake or the idle bobbing, the buffalo's tint and
 * the stream of mood tokens. Looks, beach mode and boss mode are kept as state, because later
 * poses, pops and tints are computed from them.
 */
#include "ui/ComicStage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "autoload/Art.hpp"
#include "autoload/AudioBus.hpp"
#include "autoload/DeckCard.hpp"
#include "autoload/DemandDeck.hpp"
#include "autoload/DevMode.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "minigames/MiniGameChrome.hpp"
#include "platform/Label.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Widgets.hpp"
#include "platform/task/NodeTasks.hpp"
#include "platform/task/TweenProps.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/BackdropPlate.hpp"

namespace zt::ui {

using namespace platform;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1.0f, 0.95f, 0.55f, 1};
constexpr Color kBeachBuffalo{1.0f, 0.75f, 0.45f, 1};
constexpr Color kPaleBlue{0.75f, 0.85f, 1.0f, 1};
constexpr Color kCashGold{1.0f, 0.85f, 0.25f, 1};

constexpr Vec2 kBuffaloHome{0.88f, 0.46f};
constexpr Vec2 kBuffaloBox{170, 170};
constexpr Vec2 kBossAnchor{0.5f, 0.42f};
constexpr Vec2 kBossBox{260, 260};
constexpr Vec2 kWifeAnchor{0.46f, 0.38f};
constexpr Vec2 kWifeBox{230, 270};
constexpr Vec2 kPropBox{140, 100};
// Shared by the mood tokens in the float layer and by the buffalo in the cast layer while boss
// mode is on; leaving boss mode puts the buffalo back to rank 0.
constexpr int kTokenRank = 20;

// Linear blend of all four channels, alpha included: f = 0 gives a, f = 1 gives b. f is not
// clamped, so callers keep it within 0 to 1.
Color mix(Color a, Color b, float f) {
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The top edge of a box, moved with its height kept.
Prop<float> top_edge_of(Control* c) {
  // The control is held by a checked reference, so a tween that outlives it reads 0 and writes
  // nothing.
  NodeRef<Control> ref(c);
  return {[ref] { return ref ? ref->offset(Side::Top) : 0.f; },
          [ref](const float& v) {
            if (Control* k = ref.get()) {
              // The height is measured anew on each write, so the box keeps the size it has at
              // that moment. A box from -135 to 135 moved to -150 ends at 120.
              float h = k->offset(Side::Bottom) - k->offset(Side::Top);
              k->set_offset(Side::Top, v);
              k->set_offset(Side::Bottom, v + h);
            }
          }};
}

// The left edge of a box, moved with its width kept.
Prop<float> left_edge_of(Control* c) {
  NodeRef<Control> ref(c);
  return {[ref] { return ref ? ref->offset(Side::Left) : 0.f; },
          [ref](const float& v) {
            if (Control* k = ref.get()) {
              float w = k->offset(Side::Right) - k->offset(Side::Left);
              k->set_offset(Side::Left, v);
              k->set_offset(Side::Right, v + w);
            }
          }};
}

// The left edge alone: the box widens or narrows.
Prop<float> left_side_of(Control* c) { return offset_of(c, Side::Left); }

void ignore_pointer(Control* c) { c->set_mouse_filter(MouseFilter::Ignore); }

}  // namespace

ComicStage::ComicStage() : Control("ComicStage") {
  set_mouse_filter(MouseFilter::Ignore);
  // Rain coins start above the stage and captions can rise past its top; clipping cuts them off at
  // the edge.
  set_clip_contents(true);
}

ComicStage::~ComicStage() = default;

// Looked up through the tree on each call, so this and sched() need the stage to be inside a tree
// that has services.
Art& ComicStage::art() const { return tree()->services()->get<Art>(); }
Scheduler& ComicStage::sched() const { return tree()->services()->get<Scheduler>(); }

Vec2 ComicStage::stage_size() const { return size(); }

void ComicStage::ready() {
  // The sprites must exist before play_reaction(), which would otherwise return at its null check
  // and leave the stage without its first poses.
  build();
  set_processing(true);
  play_reaction("idle");
}

TextureRect* ComicStage::add_sprite(const char* name, Vec2 anchor, Vec2 box) {
  auto* s = cast_->add<TextureRect>(name);
  s->set_expand(true);
  s->set_stretch_mode(StretchMode::KeepAspectCentered);
  s->set_pivot_centered(true);
  ignore_pointer(s);
  place_box(s, anchor, box);
  return s;
}

// All four anchors sit on one point and the offsets reach half the box to each side, so the box is
// centred there at a fixed pixel size. On a 1000 by 500 stage, anchor {0.88, 0.46} with a 170 by
// 170 box gives a centre at (880, 230) and offsets of -85 to 85.
void ComicStage::place_box(Control* c, Vec2 anchor, Vec2 box) {
  c->set_anchors(anchor.x, anchor.y, anchor.x, anchor.y);
  c->set_offsets(-box.x / 2, -box.y / 2, box.x / 2, box.y / 2);
}

void ComicStage::build() {
  Art& a = art();
  // The scene picture or the layered sky, clouds, hills and ground (a flat
  // fill for a missing picture: sky blue for the sky, nothing for the
  // rest), under the warm wash: composed once and drawn as one picture.
  backdrop_ = add<BackdropPlate>("Backdrop");
  backdrop_->set_anchors_preset(Preset::FullRect);
  const char* ids[4] = {"sky", "clouds", "hills", "ground"};
  // The path slots are left blank here and filled in by the loop below, in the same order as ids.
  const BackdropPlate::Layer looks[4] = {
      {"", {1.05f, 0.95f, 0.85f, 1}, {0.45f, 0.78f, 0.95f, 1}},
      {"", {1.1f, 1.0f, 0.95f, 1}, {0, 0, 0, 0}},
      {"", {0.85f, 1.0f, 0.9f, 1}, {0, 0, 0, 0}},
      {"", {1.05f, 1.0f, 0.9f, 1}, {0, 0, 0, 0}},
  };
  BackdropPlate::Layer layers[4];
  for (int i = 0; i < 4; ++i) {
    layers[i] = looks[i];
    layers[i].path = a.bg(ids[i]);
  }
  backdrop_->set_layers(layers);
  backdrop_->set_wash({0.95f, 0.45f, 0.15f, 0.1f});
  auto flat = [this](const char* name, Color c) {
    auto* r = add<ColorRect>(name, c);
    r->set_anchors_preset(Preset::FullRect);
    ignore_pointer(r);
    return r;
  };
  // Both stay out of the drawing while they are see-through.
  shade_ = flat("Shade", {0.9f, 0.7f, 0.25f, 0});
  shade_->hide();
  flash_ = flat("Flash", {1, 1, 1, 0});
  flash_->hide();

  cast_ = add<Control>("CastLayer");
  cast_->set_anchors_preset(Preset::FullRect);
  ignore_pointer(cast_);
  man_ = add_sprite("Man", {0.20f, 0.40f}, {230, 270});
  wife_ = add_sprite("Wife", kWifeAnchor, kWifeBox);
  second_ = add_sprite("SecondWoman", {0.72f, 0.38f}, {210, 250});
  buffalo_ = add_sprite("Buffalo", kBuffaloHome, kBuffaloBox);
  emote_ = add_sprite("HeadEmote", {0.46f, 0.10f}, {64, 64});
  prop_ = add_sprite("Prop", {0.68f, 0.52f}, kPropBox);
  food_ = add_sprite("Food", {0.38f, 0.54f}, {80, 80});
  burst_ = add_sprite("Burst", {0.30f, 0.36f}, {120, 120});
  card_ = add_sprite("ChanceCard", {0.50f, 0.30f}, {130, 170});
  // Hidden as well as transparent: process() and play_leave_for_prospect() ask whether she is
  // visible, not what her alpha is.
  second_->hide();
  for (TextureRect* s : {second_, prop_, food_, burst_, card_}) s->set_alpha(0);
  // Taken right after the boxes are placed, as the resting heights the idle bob swings around:
  // half the box height above the anchor, so -135 for the man and the wife and -125 for the second
  // woman.
  rest_top_[0] = man_->offset(Side::Top);
  rest_top_[1] = wife_->offset(Side::Top);
  rest_top_[2] = second_->offset(Side::Top);
  show_picture(buffalo_, a.buffalo());

  float_ = add<Control>("FloatLayer");
  float_->set_anchors_preset(Preset::FullRect);
  ignore_pointer(float_);
}

bool ComicStage::scene_shown() const { return backdrop_ && backdrop_->scene_shown(); }

// ---- helpers ----

void ComicStage::show_picture(TextureRect* sprite, const std::string& path) {
  // An empty path clears the picture, and a path already showing is not set a second time.
  if (path.empty())
    sprite->set_texture(nullptr);
  else if (sprite->texture_path() != path)
    sprite->set_texture_path(path);
}

// Any name other than "zovrek" or "buffalo" lands on the wife's sprite.
TextureRect* ComicStage::who_sprite(std::string_view who) const {
  if (who == "zovrek") return man_;
  if (who == "buffalo") return buffalo_;
  return wife_;
}

Vec2 ComicStage::base_scale(std::string_view who) const { return who == "wife" ? body_scale_ : Vec2{1, 1}; }

// The wife rests at the shape apply_wife_look() gave her and the other sprites at {1, 1}. Scale
// motions must return here, or a pop would undo her look.
Vec2 ComicStage::base_scale_of(const TextureRect* sprite) const {
  return sprite == wife_ ? body_scale_ : Vec2{1, 1};
}

// Not entered in motions_, so any number can run side by side. motion() also gets its tweens here
// and adds the bookkeeping itself.
std::shared_ptr<Tween> ComicStage::loose_tween() { return tween_on(sched(), *this); }

TimerHandle ComicStage::after(double seconds, std::function<void()> fn) {
  return after_on(sched(), *this, seconds, std::move(fn));
}

// Keeps repeated relative motions from drifting. If a lean that began at -115 is started again
// while the sprite stands at -105, this returns -115, so the second lean also comes back to -115.
// Call it before motion(), which kills the running tween and overwrites the stored start.
float ComicStage::motion_start(Control* c, Channel ch, float now) const {
  auto it = motions_.find({c, ch});
  if (it != motions_.end() && it->second.tween && it->second.tween->is_running()) return it->second.start;
  return now;
}

// Killing the old tween leaves the property wherever it had got to, so callers set a starting
// value themselves when they need one. Writing motion(...).kill() just stops the channel. The
// returned tween is owned by the map entry: set it up before asking for the same control and
// channel again.
Tween& ComicStage::motion(Control* c, Channel ch, float start) {
  Motion& m = motions_[{c, ch}];
  if (m.tween) m.tween->kill();
  m.tween = loose_tween();
  m.start = start;
  return *m.tween;
}

// Jumps to 70% of the resting scale, overshoots to 106% and settles. For a wife whose body scale
// is {1.58, 0.86}, that starts at {1.106, 0.602}, peaks near {1.675, 0.912} and ends at {1.58,
// 0.86}.
void ComicStage::pop(TextureRect* sprite, double seconds) {
  Vec2 base = base_scale_of(sprite);
  sprite->set_scale(base * 0.7f);
  Tween& tw = motion(sprite, Channel::Scale);
  tw.tween_property(scale_of(sprite), base * 1.06f, seconds).set_trans(Trans::Back).set_ease(Ease::Out);
  tw.tween_property(scale_of(sprite), base, 0.1);
}

// Each step is a factor on the base, not on the step before. A list must therefore end with {1, 1}
// to bring the sprite back to its resting shape.
void ComicStage::scale_steps(TextureRect* sprite, Vec2 base, std::initializer_list<std::pair<Vec2, double>> steps) {
  Tween& tw = motion(sprite, Channel::Scale);
  for (const auto& [factor, seconds] : steps) tw.tween_property(scale_of(sprite), times(base, factor), seconds);
}

// ---- backdrop ----

void ComicStage::set_scene(std::string_view id) {
  if (!backdrop_) return;
  // The id is checked before it becomes part of a picture name. A bad id and a scene without a
  // picture both give an empty path, which falls back to the layered backdrop.
  std::string path = Art::valid_id(id) ? art().bg("scene_" + std::string(id)) : std::string();
  if (path.empty()) {
    clear_scene();
    return;
  }
  // The new scene goes in fully transparent, so it fades up over 0.25 seconds instead of flashing
  // in.
  backdrop_->set_scene(path, 0);
  NodeRef<BackdropPlate> ref(backdrop_);
  motion(backdrop_, Channel::Fade).tween_method<float>(
      [ref](const float& a) {
        if (BackdropPlate* b = ref.get()) b->set_scene_alpha(a);
      },
      0.0f, 1.0f, 0.25);
}

void ComicStage::clear_scene() {
  if (!backdrop_) return;
  // A fade still running would go on writing its alpha after the scene has been taken away.
  motion(backdrop_, Channel::Fade).kill();
  backdrop_->set_scene("", 1);
}

void ComicStage::set_beach_mode(bool on) {
  if (!shade_) return;
  // Set before tint_buffalo() runs, since that reads it. Turning the mode on also brings in the
  // beach scene; turning it off hides the shade and leaves the scene to set_scene() or
  // clear_scene().
  beach_ = on;
  shade_->set_color({0.9f, 0.7f, 0.25f, on ? 0.28f : 0.f});
  shade_->set_visible(on);
  if (on) set_scene("beach");
  tint_buffalo();
}

// ---- cast ----

void ComicStage::set_pose(std::string_view who, std::string_view pose) {
  // build() creates all the sprites together, so the man's pointer stands for the others too.
  if (!man_) return;
  if (who == "zovrek") {
    show_picture(man_, art().zovrek(pose));
    pop(man_, 0.12);
  } else if (who == "wife") {
    // A pose given while the wife is hidden is dropped, and wife_pose_ keeps its old value.
    if (!wife_->is_visible()) return;
    wife_pose_ = std::string(pose);
    show_picture(wife_, art().wife(pose, wife_cast_));
    pop(wife_, 0.12);
  } else if (who == "buffalo") {
    // The buffalo has a single picture, so the pose name is ignored and there is no pop.
    show_picture(buffalo_, art().buffalo());
  }
}

void ComicStage::show_emote(std::string_view id) {
  if (!emote_) return;
  std::string path = art().emote(id);
  // An id without a picture shows the "dots" emote rather than an empty space.
  if (path.empty()) path = art().emote("dots");
  show_picture(emote_, path);
  emote_->set_alpha(1);
  pop(emote_, 0.18);
}

void ComicStage::show_item(TextureRect* sprite, const std::string& path) {
  if (!sprite) return;
  if (path.empty()) {
    sprite->set_alpha(0);
    return;
  }
  show_picture(sprite, path);
  motion(sprite, Channel::Fade).kill();
  sprite->set_alpha(1);
  pop(sprite, 0.18);
}

// Props and gold share one sprite, so showing either replaces the other.
void ComicStage::show_prop(std::string_view id) {
  if (prop_) show_item(prop_, art().prop(id));
}

void ComicStage::show_gold(std::string_view id) {
  if (prop_) show_item(prop_, art().gold(id));
}

void ComicStage::show_food(std::string_view id) {
  if (food_) show_item(food_, art().food(id));
}

void ComicStage::set_wife_present(bool present) {
  if (!wife_) return;
  wife_->set_visible(present);
  // Visibility and alpha change together, and the colour comes from the current look. Any dimming
  // she had, such as that of boss mode, is replaced by full alpha.
  wife_->set_modulate(look_tint_.with_alpha(present ? 1.f : 0.f));
}

void ComicStage::set_wife_cast(std::string_view cast) {
  if (!wife_) return;
  // Names are compared trimmed and in lower case, so " Ploy " and "ploy" are the same cast, and an
  // empty name means "ploy".
  std::string id = utf8::to_lower(utf8::trim(cast));
  if (id.empty()) id = "ploy";
  // The same cast asked for again causes no new pop. The texture test still lets the first call
  // through when no picture has been loaded yet.
  if (id == wife_cast_ && !wife_->texture_path().empty()) return;
  wife_cast_ = id;
  set_pose("wife", wife_pose_.empty() ? "idle" : wife_pose_);
}

void ComicStage::apply_wife_look(const WifeLook& look) {
  if (!wife_) return;
  // A look the deck never filled in counts as the fresh one.
  const bool absent = look.id.empty() && look.beauty == 0 && look.plump == 0;
  const float beauty = absent ? 100.f : static_cast<float>(std::clamp(look.beauty, 0, 100));
  const float plump = absent ? 0.f : static_cast<float>(std::clamp(look.plump, 0, 100));
  // Runs opposite to beauty: 0 at 100 and 1 at 0. With beauty 50 it is 0.5, the tint is {0.94,
  // 0.86, 0.81}, and the blend a fifth of the way to grey-brown makes it about {0.896, 0.824,
  // 0.772}.
  const float fade = 1.f - beauty / 100.f;
  Color tint{1 - 0.12f * fade, 1 - 0.28f * fade, 1 - 0.38f * fade, 1};
  look_tint_ = mix(tint, {0.72f, 0.68f, 0.62f, 1}, 0.4f * fade);
  // Plumpness widens and slightly flattens, while lost beauty stretches a little upwards. Plump 50
  // with beauty 50 gives {1.29, 0.97}.
  body_scale_ = {1 + 0.58f * plump / 100.f, 1 - 0.14f * plump / 100.f + 0.08f * fade};
  // A running pop or bounce is aimed at the old body scale and would end there, so it is stopped
  // before the new one is set. The alpha is carried over below, so a dimmed or transparent wife
  // stays so.
  motion(wife_, Channel::Scale).kill();
  wife_->set_modulate(look_tint_.with_alpha(wife_->modulate().a));
  wife_->set_scale(body_scale_);
}

void ComicStage::show_bar_prospect(std::string_view cast, std::string_view pose) {
  if (!second_) return;
  std::string id = utf8::to_lower(utf8::trim(cast));
  if (id.empty()) {
    hide_bar_prospect();
    return;
  }
  show_picture(second_, art().wife(pose, id));
  second_->show();
  // The entrance in play_leave_for_prospect() runs her scale as well as her alpha on this channel.
  // Stopping it keeps the scale from being pulled two ways once the pop starts.
  motion(second_, Channel::Fade).kill();
  second_->set_modulate(kWhite);
  pop(second_, 0.16);
}

void ComicStage::hide_bar_prospect() {
  if (!second_) return;
  motion(second_, Channel::Fade).kill();
  second_->hide();
  second_->set_alpha(0);
}

void ComicStage::set_buffalo_myth(int strength) {
  if (!buffalo_) return;
  const float s = std::clamp(strength / 100.f, 0.f, 1.f);
  // Even strength 0 leaves a faint 0.12. Strength 25 gives an alpha of 0.34 and a colour three
  // quarters of the way to pale blue, about {0.81, 0.89, 1}. Boss gold comes before the beach
  // tint, and unlike the others it is fully opaque.
  const float a = 0.12f + 0.88f * s;
  Color tint = mix(kWhite, kPaleBlue, 1 - s).with_alpha(a);
  if (boss_)
    tint = kGold;
  else if (beach_)
    tint = kBeachBuffalo.with_alpha(a);
  buffalo_->set_modulate(tint);
  buffalo_->show();
}

// Called on every processed frame, so in boss mode any other tint or alpha lasts only until the
// next one. On the beach just the colour is replaced, and the alpha from set_buffalo_myth() is
// kept.
void ComicStage::tint_buffalo() {
  if (boss_)
    buffalo_->set_modulate(kGold);
  else if (beach_ && buffalo_->modulate().a > 0.05f)
    buffalo_->set_modulate(kBeachBuffalo.with_alpha(buffalo_->modulate().a));
}

void ComicStage::play_reaction(std::string_view kind) {
  if (!man_) return;
  ReactionRow row = Art::reaction_for(kind);
  // Old scale motions are stopped and the resting scales put back first. The poses come
  // afterwards, because they start pops on this same channel that a later kill would cut short.
  motion(man_, Channel::Scale).kill();
  motion(buffalo_, Channel::Scale).kill();
  motion(wife_, Channel::Scale).kill();
  man_->set_scale({1, 1});
  buffalo_->set_scale({1, 1});
  wife_->set_scale(body_scale_);
  wife_->set_modulate(look_tint_.with_alpha(wife_->modulate().a));
  // Blank fields have defaults: "idle" for either pose and "dots" for the emote. A blank prop or
  // food makes that sprite transparent.
  set_pose("zovrek", row.zovrek.empty() ? "idle" : row.zovrek);
  set_pose("wife", row.wife.empty() ? "idle" : row.wife);
  show_picture(buffalo_, art().buffalo());
  show_emote(row.emote.empty() ? "dots" : row.emote);
  if (row.prop.empty())
    prop_->set_alpha(0);
  else
    show_prop(row.prop);
  if (row.food.empty())
    food_->set_alpha(0);
  else
    show_food(row.food);
}

// ---- every frame ----

void ComicStage::process(double dt) {
  if (!cast_) return;
  // The clock runs on through a shake, so the bobbing resumes at the phase it would have reached
  // anyway.
  clock_ += dt;
  const double t = clock_;
  if (shake_left_ > 0) {
    Rng& rng = tree()->services()->rng();
    const float m = static_cast<float>(shake_mag_);
    const float dx = static_cast<float>(rng.randf_range(-m, m));
    const float dy = static_cast<float>(rng.randf_range(-m, m));
    // Each jitter is measured from the rest position, not from the last frame, so the layer does
    // not wander. Shifting all four offsets alike keeps its size.
    cast_->set_offsets(shake_rest_.x + dx, shake_rest_.y + dy, shake_rest_.x + dx, shake_rest_.y + dy);
    shake_left_ -= dt;
    if (shake_left_ <= 0) {
      shake_left_ = 0;
      // Without this the layer would stay at the last random offset.
      cast_->set_offsets(shake_rest_.x, shake_rest_.y, shake_rest_.x, shake_rest_.y);
    }
  } else {
    auto bob = [](TextureRect* s, float top) {
      float h = s->offset(Side::Bottom) - s->offset(Side::Top);
      s->set_offset(Side::Top, top);
      s->set_offset(Side::Bottom, top + h);
    };
    // Different speeds and phases keep the figures from moving in step. The man's top swings
    // between -137.5 and -132.5 about every 2.9 seconds.
    bob(man_, rest_top_[0] + 2.5f * static_cast<float>(std::sin(2.2 * t)));
    bob(wife_, rest_top_[1] + 2.5f * static_cast<float>(std::sin(2.0 * t + 1.2)));
    if (second_->is_visible()) bob(second_, rest_top_[2] + 3.0f * static_cast<float>(std::sin(2.4 * t + 0.6)));
    buffalo_->set_rotation(static_cast<float>(boss_ ? 0.09 * std::sin(2.2 * t) : 0.04 * std::sin(1.4 * t)));
  }
  tint_buffalo();
  tick_mood(dt);
}

// ---- mood ----

std::string ComicStage::mood_emote() const {
  // Anger is tested first and wins: love 90 with chaos 60 still gives "mad". Love 55, chaos 25 and
  // a wish for money give "cash".
  if (chaos_ >= 60 || love_ <= 28) return "mad";
  if (love_ >= 70) return "love";
  if (wants_money_) return "cash";
  return "dots";
}

void ComicStage::set_emotion(int love, int chaos, bool wants_money) {
  love_ = std::clamp(love, 0, 100);
  chaos_ = std::clamp(chaos, 0, 100);
  wants_money_ = wants_money;
  mood_on_ = true;
  std::string head = mood_emote();
  // Only a change of emote is shown, so repeated calls with a similar mood do not make the head
  // emote pop each time.
  if (head != mood_head_) {
    mood_head_ = head;
    show_emote(head);
  }
}

void ComicStage::clear_emotion() {
  mood_on_ = false;
  // Forgetting the head makes the next set_emotion() show its emote even if it is the same as
  // before. The emote now on the stage is left alone.
  mood_head_.clear();
}

// A card can add the wish for money but not take it away: with no match the answer is
// wants_money_. The words match anywhere in the id, so "old_bills" counts through "bill", and so
// does any choice that costs cash.
bool ComicStage::card_wants_cash(const DeckCard& card) const {
  if (card.id.empty()) return wants_money_;
  for (std::string_view word : {"gold", "gamble", "land", "buffalo", "bill", "broke"})
    if (card.id.find(word) != std::string::npos) return true;
  for (const CardChoice& c : card.choices)
    if (c.cash < 0) return true;
  return wants_money_;
}

void ComicStage::pulse_emotion() { pulse_emotion(DeckCard{}); }

void ComicStage::pulse_emotion(const DeckCard& card) {
  if (!mood_on_ || !cast_) return;
  bursting_ = true;
  const int cash = wants_money_ || card_wants_cash(card) ? 5 : 3;
  int others = 0;
  Token kind = Token::Heart;
  // These limits are wider than those of mood_emote(). With chaos 57, love 50 and a wish for
  // money, the burst is five cash and three anger tokens while the head still shows "cash".
  if (chaos_ >= 55 || love_ <= 32) {
    kind = Token::Anger;
    others = chaos_ >= 75 || love_ <= 20 ? 5 : 3;
  } else if (love_ >= 62) {
    others = love_ >= 80 ? 5 : 3;
  }
  // The delays spread the burst out: five cash tokens start 0 to 0.2 seconds in, and five of the
  // other kind 0.08 to 0.32 seconds in.
  for (int i = 0; i < cash; ++i) spawn_token(Token::Cash, 0.05 * i);
  for (int i = 0; i < others; ++i) spawn_token(kind, 0.08 + 0.06 * i);
  mood_head_ = mood_emote();
  show_emote(mood_head_);
  // The earlier timer must go, or a second burst 0.5 seconds after the first would be declared
  // over 0.35 seconds in. While bursting_ is set, tick_mood() sends nothing.
  burst_timer_.cancel();
  burst_timer_ = after(0.85, [this] { bursting_ = false; });
}

void ComicStage::tick_mood(double dt) {
  if (!mood_on_ || bursting_ || !wife_->is_visible()) return;
  // The wait stands still while the mood is off, a burst is running or the wife is hidden.
  ticker_wait_ -= dt;
  if (ticker_wait_ > 0) return;
  Rng& rng = tree()->services()->rng();
  double gap = 0.75;
  if (chaos_ >= 60 || love_ <= 30) {
    spawn_token(Token::Anger, 0);
    if (rng.chance(0.55)) spawn_token(Token::Cash, 0.08);
    gap = 0.45;
  } else if (love_ >= 68) {
    spawn_token(Token::Heart, 0);
    if (rng.chance(0.7)) spawn_token(Token::Cash, 0.1);
    gap = 0.55;
  } else {
    spawn_token(Token::Cash, 0);
    // A failed heart roll still leaves the anger roll open. With love 55 and chaos 45, a heart
    // comes 35% of the time and anger 40% of the remaining 65%, which is 26%.
    if (love_ >= 50 && rng.randf() < 0.35)
      spawn_token(Token::Heart, 0.12);
    else if (chaos_ >= 40 && rng.randf() < 0.4)
      spawn_token(Token::Anger, 0.12);
  }
  // The wait is set afresh rather than added to the overshoot, so a long frame sends one batch and
  // not several to catch up. An angry mood waits 0.45 to 0.7 seconds.
  ticker_wait_ = gap + rng.randf_range(0, 0.25);
}

void ComicStage::spawn_token(Token kind, double delay) {
  Services& svc = *tree()->services();
  Rng& rng = svc.rng();
  Control* token = nullptr;
  // The counter is shared with the rain coins and keeps the node names distinct.
  const std::string serial = std::to_string(token_serial_++);
  if (kind == Token::Cash) {
    auto* label = float_->add<Label>("CashToken" + serial, "$");
    svc.get<Fonts>().apply_to_control(label, true);
    label->add_font_size_override("font_size", rng.randi_range(28, 40));
    label->add_color_override("font_color", kCashGold);
    label->add_color_override("font_outline_color", {0.15f, 0.1f, 0.05f, 0.85f});
    label->add_constant_override("outline_size", 4);
    token = label;
  } else {
    auto* pic = float_->add<TextureRect>((kind == Token::Heart ? "HeartToken" : "AngerToken") + serial);
    pic->set_expand(true);
    pic->set_stretch_mode(StretchMode::KeepAspectCentered);
    std::string path = art().emote(kind == Token::Heart ? "love" : "mad");
    if (path.empty()) path = art().emote("dots");
    show_picture(pic, path);
    token = pic;
  }
  ignore_pointer(token);
  token->set_rank(kTokenRank);
  token->set_pivot_centered(true);
  const Vec2 sz = stage_size();
  // The floor gives the tokens room to scatter while the stage is tiny or not yet sized.
  const float w = std::max(sz.x, 320.f), h = std::max(sz.y, 240.f);
  const float x = w * static_cast<float>(rng.randf_range(0.38, 0.58));
  const float y = h * static_cast<float>(rng.randf_range(0.04, 0.14));
  const float box = kind == Token::Cash ? 0.f : 46.f;
  token->set_offsets(x, y, x + box, y + box);
  // The token stays invisible until its delay has passed and the fade-in starts.
  token->set_alpha(0);

  const float dx = static_cast<float>(rng.randf_range(-36, 36));
  const float rise = static_cast<float>(rng.randf_range(70, 130));
  const double flight = 1.05 + rng.randf_range(0, 0.35);
  const float angle = static_cast<float>(rng.randf_range(-0.35, 0.35));
  auto tw = loose_tween();
  tw->tween_property(alpha_of(token), 1.0f, 0.12).set_delay(delay);
  tw->parallel().tween_property(left_edge_of(token), x + dx, flight).set_delay(delay)
      .set_trans(Trans::Sine).set_ease(Ease::Out);
  tw->parallel().tween_property(top_edge_of(token), y - rise, flight).set_delay(delay)
      .set_trans(Trans::Sine).set_ease(Ease::Out);
  tw->parallel().tween_property(rotation_of(token), angle, 1.0).set_delay(delay);
  // Follows the whole parallel group, whose longest part is the flight of 1.05 to 1.4 seconds. An
  // undelayed token is therefore freed after about 1.33 to 1.68 seconds.
  tw->tween_property(alpha_of(token), 0.0f, 0.28);
  NodeRef<Control> ref(token);
  tw->tween_callback([ref] {
    if (Control* c = ref.get()) c->queue_free();
  });
}

// ---- captions and the spoken line ----

void ComicStage::float_text(std::string_view text, Color color, int slot) {
  if (!float_) return;
  Services& svc = *tree()->services();
  const bool compact = MiniGameChrome::is_compact();
  auto* label = float_->add<Label>("Caption", Fonts::safe_text(text));
  ignore_pointer(label);
  svc.get<Fonts>().apply_to_control(label, true);
  label->add_font_size_override("font_size", compact ? 48 : 40);
  label->add_color_override("font_color", color);
  label->add_color_override("font_outline_color", {0, 0, 0, 0.85f});
  label->add_constant_override("outline_size", compact ? 8 : 5);
  slot = std::max(slot, 0);
  const Vec2 sz = stage_size();
  // Measured after the font, size and outline are set, since the placement below depends on the
  // real width and height.
  const Vec2 need = label->minimum_size();
  // Four columns at 18, 34, 50 and 66% of the width, with rows 5% of the height apart. Slot 5 is
  // the second column of the second row, at 34% across and 11% down.
  float x = sz.x * (0.18f + 0.16f * static_cast<float>(slot % 4));
  float y = sz.y * (0.06f + 0.05f * static_cast<float>(slot / 4));
  // An upright stage is too narrow for four captions side by side: there
  // each slot takes a line of its own, under the one before.
  if (MiniGameChrome::is_portrait()) {
    x = sz.x * 0.18f;
    y = sz.y * 0.06f + need.y * 0.8f * static_cast<float>(slot);
  }
  // A caption that would run past the right edge moves left until it ends
  // there, never past the left edge.
  x = std::max(0.f, std::min(x, sz.x - need.x));
  label->set_offsets(x, y, x, y);
  auto tw = loose_tween();
  // The caption rises and fades over the same 1.15 seconds, then removes itself.
  tw->tween_property(top_edge_of(label), y - (compact ? 120.f : 100.f), 1.15).set_trans(Trans::Sine);
  tw->parallel().tween_property(alpha_of(label), 0.0f, 1.15);
  NodeRef<Control> ref(label);
  tw->tween_callback([ref] {
    if (Control* c = ref.get()) c->queue_free();
  });
}

void ComicStage::float_deltas(const MeterDeltas& d) {
  struct Row {
    int value;
    const char* label;
    Color color;
  };
  const Row rows[] = {
      {d.love, "LOVE", {1.0f, 0.45f, 0.7f, 1}},
      {d.cash, "CASH", {1.0f, 0.85f, 0.25f, 1}},
      {d.chaos, "CHAOS", {1.0f, 0.4f, 0.35f, 1}},
      {d.buffalo, "MYTH", {0.55f, 0.9f, 0.45f, 1}},
  };
  int slot = 0;
  for (const Row& r : rows) {
    // A zero takes up no slot, so the captions close ranks: love +5, cash 0 and chaos -3 show
    // "LOVE +5" in slot 0 and "CHAOS -3" in slot 1. The minus sign comes from the number itself.
    if (r.value == 0) continue;
    float_text(std::string(r.label) + " " + (r.value > 0 ? "+" : "") + std::to_string(r.value), r.color, slot++);
  }
}

void ComicStage::speech_bubble(std::string_view th, std::string_view en, std::string_view who, double hold) {
  if (!tree() || !tree()->services()) return;
  Services& svc = *tree()->services();
  const std::string t = utf8::trim(th), e = utf8::trim(en);
  if (t.empty() && e.empty()) return;
  const bool english = svc.get<DevMode>().spoken_caption_en();
  // English is used when the setting asks for it and there is an English text, otherwise Thai, and
  // English again if there is no Thai. One of the two is known to be non-empty here.
  const std::string& caption = english && !e.empty() ? e : (!t.empty() ? t : e);
  const bool he = who == "zovrek";
  const char* tag = english ? (he ? "HE SAYS" : "SHE SAYS") : (he ? "เขาพูด" : "เธอพูด");
  // The line is handed to the AudioBus service rather than drawn on the stage, and a hold shorter
  // than 3.2 seconds is raised to that.
  svc.get<AudioBus>().show_spoken_front(caption, tag, std::max(hold, 3.2), false);
}

// ---- effects ----

void ComicStage::flash(Color color, double seconds) {
  if (!flash_) return;
  // An older flash would keep writing its own colour over the new one.
  if (flash_tween_) flash_tween_->kill();
  flash_->set_color(color);
  flash_->set_visible(color.a > 0);
  flash_tween_ = loose_tween();
  NodeRef<ColorRect> ref(flash_);
  flash_tween_->tween_method<float>(
      [ref, color](const float& a) {
        if (ColorRect* f = ref.get()) {
          f->set_color(color.with_alpha(a));
          // Hides the overlay as soon as it reaches zero, so it drops out of the drawing again.
          f->set_visible(a > 0);
        }
      },
      color.a, 0.0f, seconds);
}

void ComicStage::shake(double magnitude, double seconds) {
  if (!cast_) return;
  // The rest position is read only when no shake is running. Read during one, it would pick up a
  // jittered offset and leave the layer displaced for good.
  if (shake_left_ <= 0) shake_rest_ = {cast_->offset(Side::Left), cast_->offset(Side::Top)};
  // Magnitudes above 10 count as 10. A new shake replaces both the strength and the time left of
  // the old one.
  shake_mag_ = std::min(magnitude, 10.0);
  shake_left_ = seconds;
}

void ComicStage::show_fx(std::string_view id, Vec2 anchor) {
  if (!burst_) return;
  std::string path = art().fx(id);
  if (path.empty()) return;
  show_picture(burst_, path);
  place_box(burst_, anchor, {120, 120});
  burst_->set_alpha(1);
  burst_->set_scale({0.4f, 0.4f});
  // Growth and fade share one tween, so a new burst ends both halves of the last one. A fade left
  // over would dim the new picture.
  Tween& tw = motion(burst_, Channel::Scale);
  tw.tween_property(scale_of(burst_), Vec2{1.7f, 1.7f}, 0.4);
  tw.parallel().tween_property(alpha_of(burst_), 0.0f, 0.5);
}

void ComicStage::show_chance_card(std::string_view kind) {
  if (!card_) return;
  std::string path = Art::valid_id(kind) ? art().card("chance_" + std::string(kind)) : std::string();
  if (path.empty()) return;
  show_picture(card_, path);
  card_->set_alpha(1);
  card_->set_scale({0.2f, 0.2f});
  card_->set_rotation(-0.4f);
  // Swings in for 0.28 seconds, holds for 0.45 and fades for 0.25, just under a second in all.
  // With everything in one tween, a second card restarts the whole sequence.
  Tween& tw = motion(card_, Channel::Scale);
  tw.tween_property(scale_of(card_), Vec2{1.1f, 1.1f}, 0.28).set_trans(Trans::Back).set_ease(Ease::Out);
  tw.parallel().tween_property(rotation_of(card_), 0.0f, 0.28);
  tw.tween_interval(0.45);
  tw.tween_property(alpha_of(card_), 0.0f, 0.25);
}

void ComicStage::money_rain(int count) {
  if (!float_) return;
  Rng& rng = tree()->services()->rng();
  const Vec2 sz = stage_size();
  const std::string path = art().emote("cash");
  for (int i = 0; i < count; ++i) {
    auto* coin = float_->add<TextureRect>("RainCoin" + std::to_string(token_serial_++));
    coin->set_expand(true);
    coin->set_stretch_mode(StretchMode::KeepAspectCentered);
    coin->set_pivot_centered(true);
    ignore_pointer(coin);
    show_picture(coin, path);
    // The upper bound is held at 80 or more so the range cannot turn inside out: a 100 pixel stage
    // would otherwise ask for 40 to 20.
    const float x = static_cast<float>(rng.randf_range(40, std::max(80.f, sz.x - 80.f)));
    const float y = -40.f - static_cast<float>(rng.randf_range(0, 80));
    coin->set_offsets(x, y, x + 44, y + 44);
    const float land = sz.y * 0.75f + static_cast<float>(rng.randf_range(0, 40));
    const double fall = 0.7 + rng.randf_range(0, 0.3);
    const float angle = static_cast<float>(rng.randf_range(-1, 1));
    auto tw = loose_tween();
    // Coins start 0.04 seconds apart, so the last of twelve sets off after 0.44 seconds. On a
    // stage 600 high they land with their tops between 450 and 490.
    tw->tween_interval(0.04 * i);
    tw->tween_property(top_edge_of(coin), land, fall).set_trans(Trans::Quad).set_ease(Ease::In);
    tw->parallel().tween_property(rotation_of(coin), angle, 0.8);
    NodeRef<Control> ref(coin);
    tw->tween_callback([ref] {
      if (Control* c = ref.get()) c->queue_free();
    });
  }
}

void ComicStage::buffalo_spin() {
  if (!buffalo_) return;
  // A spin started during another begins again from the first one's angle, so the target stays a
  // whole turn from there and the buffalo does not end up tilted.
  const float from = motion_start(buffalo_, Channel::Turn, buffalo_->rotation());
  buffalo_->set_rotation(from);
  Tween& tw = motion(buffalo_, Channel::Turn, from);
  tw.tween_property(rotation_of(buffalo_), from + 2 * std::numbers::pi_v<float>, 0.65)
      .set_trans(Trans::Back).set_ease(Ease::Out);
}

void ComicStage::buffalo_zoom() {
  if (!buffalo_) return;
  Tween& tw = motion(buffalo_, Channel::Scale);
  tw.tween_property(scale_of(buffalo_), Vec2{1.55f, 1.55f}, 0.25).set_trans(Trans::Back).set_ease(Ease::Out);
  tw.tween_property(scale_of(buffalo_), Vec2{1, 1}, 0.25);
}

void ComicStage::prop_drive_by() {
  if (!prop_) return;
  if (prop_->modulate().a < 0.1f) show_prop("motorcycle_red");
  const float top = prop_->anchor(Side::Top);
  // The box rides on its left edge's anchor, as a fraction of the width.
  prop_->set_anchors(-0.1f, top, -0.1f, top);
  prop_->set_offsets(0, -kPropBox.y / 2, kPropBox.x, kPropBox.y / 2);
  NodeRef<Control> ref(prop_);
  Tween& tw = motion(prop_, Channel::Place);
  tw.tween_method<float>(
        [ref](const float& v) {
          if (Control* c = ref.get()) {
            // Both side anchors move together, which keeps the box 140 pixels wide. On a stage
            // 1000 wide, the left edge travels from -100 to 350.
            c->set_anchor(Side::Left, v);
            c->set_anchor(Side::Right, v);
          }
        },
        -0.1f, 0.35f, 0.55)
      .set_trans(Trans::Cubic).set_ease(Ease::Out);
  tw.tween_interval(0.15);
  tw.tween_property(alpha_of(prop_), 0.0f, 0.3);
}

// ---- small motions ----

void ComicStage::cast_bounce() {
  if (!man_) return;
  for (TextureRect* s : {man_, wife_}) {
    // Each figure bounces around its own resting shape, so a wife of {1.58, 0.86} first goes to
    // about {1.9, 0.77} and finally back.
    Vec2 base = base_scale_of(s);
    scale_steps(s, base, {{{1.2f, 0.9f}, 0.1}, {{1.05f, 1.1f}, 0.15}, {{1, 1}, 0.12}});
  }
}

void ComicStage::jiggle(std::string_view who, double amount) {
  if (!man_) return;
  const float a = static_cast<float>(amount);
  // Wide and flat, then narrow and tall, then a weaker echo. With amount 0.14 the factors are
  // {1.14, 0.923}, {0.951, 1.063}, {1.028, 0.979} and {1, 1}.
  scale_steps(who_sprite(who), base_scale(who),
              {{{1 + a, 1 - 0.55f * a}, 0.07},
               {{1 - 0.35f * a, 1 + 0.45f * a}, 0.09},
               {{1 + 0.2f * a, 1 - 0.15f * a}, 0.08},
               {{1, 1}, 0.1}});
}

void ComicStage::stomp(std::string_view who) {
  if (!man_) return;
  scale_steps(who_sprite(who), base_scale(who), {{{1.15f, 0.82f}, 0.08}, {{0.95f, 1.12f}, 0.1}, {{1, 1}, 0.12}});
}

void ComicStage::lean(std::string_view who, double distance, double seconds) {
  if (!man_) return;
  TextureRect* s = who_sprite(who);
  const float from = motion_start(s, Channel::Left, s->offset(Side::Left));
  // Puts the sprite back on its starting edge, so a lean that interrupts another covers the full
  // distance again. The whole move takes twice the given seconds, and a negative distance goes
  // left.
  left_edge_of(s).set(from);
  Tween& tw = motion(s, Channel::Left, from);
  tw.tween_property(left_edge_of(s), from + static_cast<float>(distance), seconds).set_trans(Trans::Sine);
  tw.tween_property(left_edge_of(s), from, seconds).set_trans(Trans::Sine);
}

void ComicStage::hop(std::string_view who, double height, double seconds) {
  if (!man_) return;
  TextureRect* s = who_sprite(who);
  const float from = motion_start(s, Channel::Top, s->offset(Side::Top));
  // Offsets grow downwards, so the rise subtracts the height. The rise takes 45% of the time and
  // the bouncing fall 55%: 0.126 and 0.154 seconds of the default 0.28.
  Tween& tw = motion(s, Channel::Top, from);
  tw.tween_property(top_edge_of(s), from - static_cast<float>(height), 0.45 * seconds)
      .from(from)
      .set_trans(Trans::Quad)
      .set_ease(Ease::Out);
  tw.tween_property(top_edge_of(s), from, 0.55 * seconds).set_trans(Trans::Bounce).set_ease(Ease::Out);
}

// ---- composite moves ----

void ComicStage::set_buffalo_boss_mode(bool on) {
  if (!buffalo_) return;
  // Must change before the rest: set_buffalo_myth() at the end of the off branch would still
  // choose boss gold if this were true.
  boss_ = on;
  if (on) {
    place_box(buffalo_, kBossAnchor, kBossBox);
    buffalo_->set_rank(kTokenRank);
    buffalo_->set_modulate(kGold);
    buffalo_->show();
    wife_->set_alpha(0.35f);
    man_->set_alpha(0.45f);
    buffalo_zoom();
    float_text("BUFFALO BOSS", {0.7f, 1.0f, 0.45f, 1}, 0);
  } else {
    place_box(buffalo_, kBuffaloHome, kBuffaloBox);
    buffalo_->set_rank(0);
    // A zoom still running would go on scaling the buffalo after the reset on the next line.
    motion(buffalo_, Channel::Scale).kill();
    buffalo_->set_scale({1, 1});
    wife_->set_alpha(1);
    man_->set_alpha(1);
    set_buffalo_myth(tree()->services()->get<DemandDeck>().buffalo);
  }
}

void ComicStage::play_leave_for_prospect(std::string_view cast) {
  if (!wife_) return;
  std::string id = utf8::to_lower(utf8::trim(cast));
  if (id.empty()) id = "ploy";

  // The wife walks off: she fades while her box's left edge slides away.
  Tween& exit = motion(wife_, Channel::Fade);
  exit.tween_property(alpha_of(wife_), 0.0f, 0.3);
  // Only the left side moves, so the box widens by 70 pixels and its centre, where the picture
  // sits, drifts 35 to the left. The swap below has to restore the width.
  exit.parallel().tween_property(left_side_of(wife_), wife_->offset(Side::Left) - 70, 0.35);
  if (second_->is_visible()) {
    Tween& in = motion(second_, Channel::Fade);
    in.tween_property(scale_of(second_), Vec2{1.05f, 1.05f}, 0.35).set_trans(Trans::Back).set_ease(Ease::Out);
    in.parallel().tween_property(alpha_of(second_), 1.0f, 0.2);
  }
  float_text("NEW WOMAN", {1.0f, 0.75f, 0.9f, 1}, 0);
  show_emote("love");

  // A second call before the swap cancels the first, so only the latest cast steps in.
  if (swap_tween_) swap_tween_->kill();
  swap_tween_ = loose_tween();
  // As long as the slower part of the exit, so the swap comes when the wife has faded out.
  swap_tween_->tween_interval(0.35);
  swap_tween_->tween_callback([this, id] {
    // Both fades are stopped first, or their last steps could write over the alpha, edge and scale
    // set below.
    motion(wife_, Channel::Fade).kill();
    motion(second_, Channel::Fade).kill();
    // Written directly rather than through set_pose(), which would ignore the change if the wife
    // were hidden.
    wife_cast_ = id;
    wife_pose_ = "cheer";
    show_picture(wife_, art().wife("cheer", id));
    wife_->set_modulate(look_tint_);
    // Only the sides go back to their home values. The current top is kept, so her idle bob does
    // not jump.
    const float top = wife_->offset(Side::Top);
    wife_->set_offset(Side::Left, -kWifeBox.x / 2);
    wife_->set_offset(Side::Right, kWifeBox.x / 2);
    wife_->set_offset(Side::Top, top);
    wife_->set_offset(Side::Bottom, top + kWifeBox.y);
    wife_->set_scale(body_scale_);
    pop(wife_, 0.18);
    second_->hide();
    second_->set_alpha(0);
    // Her entrance scaled her up to 1.05, so she is reset for the next time she is shown.
    second_->set_scale({1, 1});
  });
}

}  // namespace zt::ui
