#pragma once
// The event animator: turns a reaction kind into a short comic scene on a
// comic stage. Every story step reports a reaction kind (`react` of a
// card, a choice or a turn's result, of a minigame's settlement, of a life
// manager's event, or one a screen picks itself), and the screen awaits
// `play` with it:
//
//   platform::Task<> MyScreen::answer() {
//     ...
//     co_await animator_->play(result.react);
//   }
//
// Each screen that shows story scenes makes its own animator right after
// its own stage and keeps it as long as it keeps the stage. The animator
// holds the stage and its host screen weakly and nothing else; it has no
// state between scenes.
//
// A scene is a script of steps (the scene library, SceneScripts) run by one
// player: stage operations, sounds and voice clips, which return at once,
// and spoken lines and waits, which hold the scene. Every hold is paced by
// the speed power-up (`pace()`, read afresh at every wait); the stage's
// motions, the captions and the delayed voices keep real time.
//
// Ending: the waits are the awaiting task's own, so a scene awaited from a
// task the screen owns ends where it stands when the screen is freed (no
// task, timer or tween of it is left, and nothing freed is touched). A
// scene whose stage or host has gone stops at its next step.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Node.hpp"
#include "platform/task/Task.hpp"

namespace zt {
class Services;
}

namespace zt::ui {

class ComicStage;

// What just happened in the story, as a snake_case string ("fart",
// "gold_demand", "punish_kerb"). A kind without a scene of its own plays
// the generic scene.
using ReactionKind = std::string;

class EventAnimator {
public:
  // The factor of every hold while the speed power-up runs (else 1).
  static constexpr double kSpeedPace = 0.28;
  // No paced wait is shorter than this.
  static constexpr double kMinWait = 0.05;
  // A spoken line holds the scene at least this long (before pacing).
  static constexpr double kLineHold = 2.6;

  // `host` is the screen that made the animator (its tree gives the
  // services and the timers); `stage` is that screen's stage.
  EventAnimator(ComicStage* stage, platform::Node* host);
  ~EventAnimator();
  EventAnimator(const EventAnimator&) = delete;
  EventAnimator& operator=(const EventAnimator&) = delete;

  // Plays the scene of `kind` and ends when its last step has run. Without
  // a stage or a host it ends at once, silent. The kind's sound cue plays
  // first; an ask kind while the deck's card carries a spoken exchange plays
  // that exchange instead of the kind's scene.
  platform::Task<> play(ReactionKind kind);

  // The pace factor now: kSpeedPace while the speed power-up runs, else 1
  // (1 without the power-up service).
  double pace() const;

  // Whether the kind has a scene of its own.
  static bool has_scene(std::string_view kind);
  // Every kind with a scene of its own, in the library's order.
  static const std::vector<std::string>& kinds();
  // The twelve kinds that may stand for a request of the wife.
  static bool is_ask_kind(std::string_view kind);

  ComicStage* stage() const { return stage_.get(); }

private:
  struct Player;
  Services* services() const;

  platform::NodeRef<ComicStage> stage_;
  platform::NodeRef<platform::Node> host_;
};

}  // namespace zt::ui
