#pragma once
// The character rig: one body (proportions), one look (face, hair, outfit)
// per character and one skeleton per pose. Arms and legs are solved from
// where the hands and feet should be, so one pose table serves every body.
#include <string>
#include <vector>

#include "Svg.hpp"

namespace art {

struct Body {
  double torso = 62;          // pelvis to shoulders
  double shoulder = 26;       // half the shoulder width
  double chest = 24, waist = 17, hip = 22;  // half widths down the torso
  double belly = 0;           // extra bulge at the belly
  double hip_joint = 14;      // half the distance between the hip joints
  double thigh = 44, shin = 42;
  double upper_arm = 34, forearm = 32;
  double arm_w = 12, leg_w = 14, hand_r = 8;
  double head_rx = 36, head_ry = 40, neck = 8;
};

enum class Hair { LongStraight, Bob, Ponytail, WavyBow, Bun, WavyLong, LowTail, Bald };
enum class Top { OffShoulder, ShirtDress, CropTank, PuffDress, Sabai, Bodycon, Tee, Aloha };
enum class Bottom { MiniSkirt, DressSkirt, DenimShorts, PuffSkirt, PhaSin, TightSkirt, Sarong, CargoShorts };
enum class Shoes { Flats, Sneakers, Heels, FlipFlops, SocksSandals, Strappy };

// How a woman's eyes are drawn when they are open and at ease.
enum class Eyes { Round, Almond, Cat, Big, Soft, Bright };

struct Look {
  std::string id;
  Eyes eyes = Eyes::Round;
  double brow_w = 2.6;     // how heavy her brows are
  double lips_w = 1;       // how wide her mouth is
  bool freckles = false, mole = false;
  bool man = false;
  std::string skin, hair, lips;
  std::string top, top_accent, bottom, bottom_accent, shoes;
  Hair hair_style = Hair::LongStraight;
  Top top_style = Top::Tee;
  Bottom bottom_style = Bottom::MiniSkirt;
  Shoes shoe_style = Shoes::Flats;
  bool glasses = false, hoops = false, necklace = false, studs = false;
  bool flower = false, bow = false, headband = false;
  std::string accent;  // bow, headband, flower colour
  std::string bag = "#b5651d";  // the purse she holds
};

enum class Face { Smile, Grin, Excited, Sheepish, Hurt, Talk, Think, Wide, Shut, Scream, Dizzy, Smug, Whoa, Pout };
enum class Anchor { Shoulder, Chin, Chest, Belly, Hip, HeadSide, Mouth };
enum class Held { None, Notes, Purse, Phone };

// What a hand does: a fist, an open hand (fingers spread along the
// forearm: a wave, a show, a gesture) or a pointing finger.
enum class Hand { Fist, Open, Point };
// Where a hand should go: an anchor of the torso plus an offset whose x
// points away from the body on that hand's own side, and which way the
// elbow should bend (x likewise mirrored).
struct HandGoal {
  Anchor at = Anchor::Shoulder;
  double ox = 8, oy = 58;
  double hint_x = 1, hint_y = 0.3;
  Hand shape = Hand::Fist;
};
// Where a foot should go, from its standing spot on the ground; which way
// the knee should bend.
struct FootGoal {
  double ox = 0, oy = 0;
  double hint_x = 1, hint_y = -0.1;
  double fore = 1;  // how long the thigh looks: under 1 when its knee comes toward us
};

enum Extra : unsigned {
  NoExtra = 0,
  Sparkle = 1u << 0,
  Sweat = 1u << 1,
  Tears = 1u << 2,
  SpeedLeft = 1u << 3,   // lines trailing to the left (moving right)
  SpeedRight = 1u << 4,
  Speech = 1u << 5,
  DizzyStars = 1u << 6,
  Dust = 1u << 7,
  WaveArcs = 1u << 8,
  Shock = 1u << 9,       // jagged lines around the head
  Bounce = 1u << 10,     // little lift lines under the feet
  Steam = 1u << 11,
  Hmm = 1u << 12,        // thought dots
};

struct Pose {
  std::string id;
  double lean = 0;      // degrees, top of the torso toward the right
  double dx = 0, dy = 0;
  double head_tilt = 0;
  double head_sink = 0;  // pulls the head down into the shoulders
  double rot = 0;        // whole figure, about its feet (or pelvis when lying)
  bool lying = false;
  HandGoal hand[2];      // [0] the hand on the picture's left, [1] on its right
  FootGoal foot[2];
  Face face = Face::Smile;
  Held held = Held::None;  // carried between or in the hands
  unsigned extras = NoExtra;
};

// The cast's proportions: the man's, and each woman's own build (any other
// id: the shared wife's).
Body man_body();
Body woman_body(const std::string& cast = "");

// Draws one character in one pose onto a 230 x 270 canvas (or into a group
// placed on a bigger one).
void draw_figure(Svg& s, const Body& b, const Look& look, const Pose& pose);

// The cast, for pictures that show them together.
Look zovrek_look();
Look woman_look(const std::string& cast);  // any other id: the shared wife
Pose pose_for(const std::string& id, bool man);
// The family buffalo on a 170 x 170 canvas.
void draw_buffalo(Svg& s);

}  // namespace art
