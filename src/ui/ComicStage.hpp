#pragma once
// The comic stage: the cartoon set every story step is played on. A
// backdrop (one scene picture, or the layered sky, clouds, hills and ground),
// a warm wash, the beach shade and a flash overlay; over them the cast layer
// (the man, the wife or whoever stands in her place, a second woman, the
// buffalo, the head emote, a prop, a food item, a burst and a chance card);
// on top the float layer of captions, mood tokens and rain coins.
//
// Built in code when it enters a tree; the screen stretches it over its
// stage area. It never takes the pointer: taps go through to the screen.
// Positions are fractions of the stage's size, boxes keep their pixel size;
// every sprite scales and turns about its centre.
//
// Every operation returns at once. What it starts plays out on the stage's
// own tweens and timers, which pause with it and end with it: a stage freed
// with its screen leaves nothing running. A motion started again on the same
// sprite replaces the one still running instead of adding to it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Control.hpp"
#include "platform/task/Scheduler.hpp"

namespace zt {
struct DeckCard;
struct WifeLook;
struct MeterDeltas;
class Art;
}  // namespace zt

namespace zt::platform {
class ColorRect;
class Label;
class TextureRect;
}  // namespace zt::platform

namespace zt::ui {

class BackdropPlate;

class ComicStage : public platform::Control {
public:
  using Color = platform::Color;
  using Vec2 = platform::Vec2;

  ComicStage();
  ~ComicStage() override;
  const char* type_name() const override { return "ComicStage"; }

  // ---- backdrop ----
  // (The operations a scene steps through are virtual so that a check can
  // listen in on them.)
  virtual void set_scene(std::string_view id);
  virtual void clear_scene();
  virtual void set_beach_mode(bool on);

  // ---- cast and looks ----
  virtual void set_pose(std::string_view who, std::string_view pose);
  virtual void show_emote(std::string_view id);
  virtual void show_prop(std::string_view id);
  virtual void show_gold(std::string_view id = "baht2");
  virtual void show_food(std::string_view id);
  virtual void set_wife_present(bool present);
  virtual void set_wife_cast(std::string_view cast);
  virtual void apply_wife_look(const WifeLook& look);
  virtual void show_bar_prospect(std::string_view cast, std::string_view pose = "cheer");
  virtual void hide_bar_prospect();
  virtual void set_buffalo_myth(int strength);
  virtual void play_reaction(std::string_view kind);

  // ---- mood ----
  virtual void set_emotion(int love, int chaos, bool wants_money = true);
  virtual void clear_emotion();
  virtual void pulse_emotion(const DeckCard& card);
  virtual void pulse_emotion();

  // ---- captions and the spoken line ----
  virtual void float_text(std::string_view text, Color color = {1, 1, 1, 1}, int slot = 0);
  virtual void float_deltas(const MeterDeltas& deltas);
  virtual void speech_bubble(std::string_view th, std::string_view en = "", std::string_view who = "wife",
                             double hold = 3.6);
  void clear_speech() {}

  // ---- effects ----
  virtual void flash(Color color, double seconds = 0.3);
  virtual void shake(double magnitude = 12, double seconds = 0.35);
  virtual void show_fx(std::string_view id, Vec2 anchor = {0.35f, 0.5f});
  // "good" or "bad".
  virtual void show_chance_card(std::string_view kind);
  virtual void money_rain(int count = 12);
  virtual void buffalo_spin();
  virtual void buffalo_zoom();
  virtual void prop_drive_by();

  // ---- small motions of the cast ----
  virtual void cast_bounce();
  virtual void jiggle(std::string_view who = "wife", double amount = 0.14);
  virtual void stomp(std::string_view who = "wife");
  virtual void lean(std::string_view who, double distance = 14, double seconds = 0.22);
  virtual void hop(std::string_view who, double height = 18, double seconds = 0.28);

  // ---- composite moves ----
  virtual void set_buffalo_boss_mode(bool on);
  virtual void play_leave_for_prospect(std::string_view cast);

  // ---- what it shows (screens and checks read these) ----
  const std::string& wife_cast() const { return wife_cast_; }
  const std::string& wife_pose() const { return wife_pose_; }
  Vec2 wife_body_scale() const { return body_scale_; }
  Color wife_look_tint() const { return look_tint_; }
  bool beach_mode() const { return beach_; }
  bool boss_mode() const { return boss_; }
  bool mood_enabled() const { return mood_on_; }
  bool bursting() const { return bursting_; }
  const std::string& mood_head() const { return mood_head_; }
  double clock() const { return clock_; }
  bool shaking() const { return shake_left_ > 0; }
  // The head emote the mood asks for now.
  std::string mood_emote() const;

  platform::TextureRect* man() const { return man_; }
  platform::TextureRect* wife() const { return wife_; }
  platform::TextureRect* second_woman() const { return second_; }
  platform::TextureRect* buffalo() const { return buffalo_; }
  platform::TextureRect* head_emote() const { return emote_; }
  platform::TextureRect* prop() const { return prop_; }
  platform::TextureRect* food() const { return food_; }
  platform::TextureRect* burst() const { return burst_; }
  platform::TextureRect* chance_card() const { return card_; }
  BackdropPlate* backdrop() const { return backdrop_; }
  // Whether a scene picture stands in for the layered backdrop.
  bool scene_shown() const;
  platform::Control* cast_layer() const { return cast_; }
  platform::Control* float_layer() const { return float_; }
  platform::ColorRect* flash_overlay() const { return flash_; }
  platform::ColorRect* shade() const { return shade_; }
  // Whether the layered backdrop (sky, clouds, hills, ground) shows.
  bool layered_backdrop_shown() const { return !scene_shown(); }

  void process(double dt) override;

protected:
  void ready() override;

private:
  enum class Channel { Scale, Turn, Top, Left, Fade, Place };
  enum class Token { Cash, Heart, Anger };
  struct Motion {
    std::shared_ptr<platform::Tween> tween;
    float start = 0;  // where a relative motion began (hop, lean, spin)
  };

  void build();
  platform::TextureRect* add_sprite(const char* name, Vec2 anchor, Vec2 box);
  platform::TextureRect* who_sprite(std::string_view who) const;
  Vec2 base_scale(std::string_view who) const;
  Vec2 base_scale_of(const platform::TextureRect* sprite) const;
  // A fresh tween for one channel of one sprite, replacing the one there.
  platform::Tween& motion(platform::Control* c, Channel ch, float start = 0);
  // The start of a relative motion: the running one's, else `now`.
  float motion_start(platform::Control* c, Channel ch, float now) const;
  std::shared_ptr<platform::Tween> loose_tween();
  platform::TimerHandle after(double seconds, std::function<void()> fn);
  void pop(platform::TextureRect* sprite, double seconds = 0.18);
  void scale_steps(platform::TextureRect* sprite, Vec2 base, std::initializer_list<std::pair<Vec2, double>> steps);
  static void show_picture(platform::TextureRect* sprite, const std::string& path);
  // A prop, gold or dish shown opaque with a pop; transparent with no picture.
  void show_item(platform::TextureRect* sprite, const std::string& path);
  void place_box(platform::Control* c, Vec2 anchor, Vec2 box);
  void tint_buffalo();
  void spawn_token(Token kind, double delay);
  void tick_mood(double dt);
  bool card_wants_cash(const DeckCard& card) const;
  Art& art() const;
  platform::Scheduler& sched() const;
  Vec2 stage_size() const;

  // Layers.
  BackdropPlate* backdrop_ = nullptr;
  platform::ColorRect* shade_ = nullptr;
  platform::ColorRect* flash_ = nullptr;
  platform::Control* cast_ = nullptr;
  platform::Control* float_ = nullptr;
  // Sprites.
  platform::TextureRect* man_ = nullptr;
  platform::TextureRect* wife_ = nullptr;
  platform::TextureRect* second_ = nullptr;
  platform::TextureRect* buffalo_ = nullptr;
  platform::TextureRect* emote_ = nullptr;
  platform::TextureRect* prop_ = nullptr;
  platform::TextureRect* food_ = nullptr;
  platform::TextureRect* burst_ = nullptr;
  platform::TextureRect* card_ = nullptr;
  float rest_top_[3] = {};  // man, wife, second woman

  // Stage state.
  std::string wife_cast_ = "ploy";
  std::string wife_pose_ = "idle";
  Vec2 body_scale_{1, 1};
  Color look_tint_{1, 1, 1, 1};
  bool beach_ = false;
  bool boss_ = false;
  double clock_ = 0;

  // Shake.
  double shake_left_ = 0;
  double shake_mag_ = 0;
  Vec2 shake_rest_;

  // Mood.
  int love_ = 55;
  int chaos_ = 25;
  bool wants_money_ = true;
  bool mood_on_ = true;
  double ticker_wait_ = 0.35;
  bool bursting_ = false;
  std::string mood_head_;
  platform::TimerHandle burst_timer_;

  std::map<std::pair<const platform::Control*, Channel>, Motion> motions_;
  std::shared_ptr<platform::Tween> flash_tween_;
  std::shared_ptr<platform::Tween> swap_tween_;
  int token_serial_ = 0;
};

}  // namespace zt::ui
