#pragma once
// The scene library: the comic scene of every reaction kind, written as
// data in the stage's own step words (backdrop, man, wife, emote, burst,
// float, shake, says, wait ...), and the table of which kinds play which
// scene with which variant. One player (the event animator) runs them.
//
// Texts may name a value of the moment in braces ("I’m {new_name}, na."):
// the player fills them in from what it read of the deck and the other
// services when the scene started. Arguments written "a|b|c" are drawn
// with equal chances each time the step runs. A condition is one word the
// player knows ("as_wife", "has_man_line"), "!word", "variant X",
// "chance P" or "word >= N".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct LeaveRecord;

enum class StepOp {
  Backdrop,        // a: scene id
  Clear,           // the layered backdrop again
  Pose,            // a: who, b: pose
  Emote,           // a: emote id
  Prop,            // a: prop id
  Gold,            // a: gold id
  Food,            // a: dish id
  Burst,           // a: effect id at (x, y)
  Float,           // a: text, b: colour word, n: slot
  Shake,           // x: magnitude, y: seconds
  Flash,           // b: colour word, x: alpha, y: seconds
  CashRain,        // n: coins
  Bounce,          // the whole cast
  Jiggle,          // a: who, x: amount
  Stomp,           // a: who
  Hop,             // a: who, x: height, y: seconds
  Lean,            // a: who, x: distance, y: seconds
  BuffaloSpin,
  BuffaloZoom,
  BuffaloMyth,     // the deck's myth onto the buffalo
  ChanceCard,      // a: "good" or "bad"
  DriveBy,
  BeachMode,       // n: on (1) or off (0)
  BossMode,        // n: on (1) or off (0)
  SecondWoman,     // a: cast, b: pose
  SecondWomanOff,
  WifeCast,        // a: cast (nothing for an empty one)
  WifePresent,     // n: present (1) or hidden (0)
  LeaveForProspect,  // a: cast of the woman taking the wife's place
  Reaction,        // the still look of the kind played
  Sound,           // a: sound id, x: pitch
  Clip,            // a: voice id
  Says,            // a: who, b: English, c: Thai, x: hold, voice: clip ("-": none)
  ComedyLine,      // a: who, b: themes, x: hold
  Bubble,          // a: who, x: hold: a saying of the wife for the kind's tag
  Wait,            // x: seconds
  When,            // a: condition; then, otherwise
  OneOf,           // one of `options`, equal chances
  Let,             // a: name, b: value (braces filled in)
  Play,            // a: another scene, played whole here
  LeaveStory,      // the break-up story of the deck's last partner change
  StampKerb,       // stamps a story-less record as a kerb story
  ClearLeave,      // the deck's last partner change is staged: forget it
};

struct Step {
  StepOp op = StepOp::Wait;
  std::string a, b, c;
  std::string voice;
  double x = 0, y = 0;
  int n = 0;
  std::vector<Step> then, otherwise;
  std::vector<std::vector<Step>> options;
};

struct SceneScript {
  std::string name;
  std::vector<Step> steps;
};

// One row of the vocabulary: a kind, its scene and the variant it selects.
struct SceneKind {
  std::string kind;
  std::string scene;
  std::string variant;
};

struct SceneScripts {
  // The scene by name; nullptr for an unknown one.
  static const SceneScript* scene(std::string_view name);
  // The row of a kind that has a scene of its own; nullptr for any other.
  static const SceneKind* kind(std::string_view kind);
  // Every kind with a scene of its own, in the vocabulary's order.
  static const std::vector<SceneKind>& kinds();
  // Every scene, the comedy exchange and the generic scene included.
  static const std::vector<SceneScript>& all();
  // The staging of a break-up story (an empty record: the one line
  // "Bye bye…"). The new woman takes the wife's place at the first beat
  // whose caption carries a swap cue.
  static std::vector<Step> leave_story(const LeaveRecord& record);
  // Calls `fn` on each step and on every step nested in it, in order.
  static void walk(const std::vector<Step>& steps, const std::function<void(const Step&)>& fn);
  // The choices of an argument written "a|b|c" (the argument alone when it
  // offers none).
  static std::vector<std::string> choices(std::string_view arg);
  // The tint of a caption or flash colour word (white for an unknown one).
  struct Tint {
    float r = 1, g = 1, b = 1;
  };
  static Tint colour(std::string_view word);
  static bool is_colour(std::string_view word);
};

}  // namespace zt
