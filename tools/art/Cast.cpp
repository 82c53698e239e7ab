// The cast: the zovrek, the six women and the shared wife, and the family
// buffalo. One look per character, one skeleton per pose.
#include <map>

#include "Figure.hpp"
#include "Pictures.hpp"

namespace art {

Look zovrek_look() {
  Look k;
  k.id = "zovrek";
  k.man = true;
  k.skin = "#f4a385";  // a foreigner who forgot the sunscreen
  k.hair = "#d9822b";
  k.lips = "#c0504d";
  k.top = "#2b8fd6";
  k.top_accent = "#ffd447";
  k.bottom = "#c8a66b";
  k.shoes = "#7a4a24";
  k.hair_style = Hair::Bald;
  k.top_style = Top::Aloha;
  k.bottom_style = Bottom::CargoShorts;
  k.shoe_style = Shoes::SocksSandals;
  return k;
}

Look woman_look(const std::string& id) {
  Look k;
  k.id = id;
  if (id == "ploy") {  // sweet and classic: long straight hair, pink
    k.skin = "#f3c7a0"; k.hair = "#1f1a24"; k.lips = "#e0485f";
    k.top = "#ff7eb0"; k.bottom = "#fbf3ea"; k.bottom_accent = "#ff7eb0"; k.shoes = "#f2b134";
    k.hair_style = Hair::LongStraight; k.top_style = Top::OffShoulder; k.bottom_style = Bottom::MiniSkirt;
    k.shoe_style = Shoes::Strappy; k.necklace = true; k.studs = true; k.accent = "#ff7eb0";
    k.eyes = Eyes::Almond; k.brow_w = 2.4; k.lips_w = 0.95;
    k.bag = "#e8453c";
  } else if (id == "mint") {  // the office girl: bob, glasses, mint shirt dress
    k.skin = "#f6d3b3"; k.hair = "#2b2d42"; k.lips = "#d9576b";
    k.top = "#7fd8be"; k.top_accent = "#2f8f7a"; k.bottom = "#7fd8be"; k.bottom_accent = "#4fb89c";
    k.shoes = "#2f8f7a"; k.hair_style = Hair::Bob; k.top_style = Top::ShirtDress;
    k.bottom_style = Bottom::DressSkirt; k.shoe_style = Shoes::Sneakers; k.glasses = true; k.accent = "#2f8f7a";
    k.eyes = Eyes::Bright; k.brow_w = 2.8; k.lips_w = 0.9;
    k.bag = "#8d6e63";
  } else if (id == "fern") {  // sporty: high ponytail, crop top, denim shorts
    k.skin = "#d79f72"; k.hair = "#3b2417"; k.lips = "#c4475a";
    k.top = "#ff8a3d"; k.top_accent = "#fff3d6"; k.bottom = "#4a78c2"; k.bottom_accent = "#8fb3ea";
    k.shoes = "#ff8a3d"; k.hair_style = Hair::Ponytail; k.top_style = Top::CropTank;
    k.bottom_style = Bottom::DenimShorts; k.shoe_style = Shoes::Sneakers; k.headband = true; k.accent = "#3fc1c9";
    k.eyes = Eyes::Round; k.brow_w = 3.6; k.lips_w = 1.15; k.freckles = true;
    k.bag = "#3fc1c9";
  } else if (id == "namwan") {  // sugar-sweet: wavy hair, big bow, polka dots
    k.skin = "#f5cfa9"; k.hair = "#7a4a2a"; k.lips = "#ff6f91";
    k.top = "#ffe28a"; k.top_accent = "#ffffff"; k.bottom = "#ffe28a"; k.bottom_accent = "#ffffff";
    k.shoes = "#ff8fb1"; k.hair_style = Hair::WavyBow; k.top_style = Top::PuffDress;
    k.bottom_style = Bottom::PuffSkirt; k.shoe_style = Shoes::Flats; k.bow = true; k.studs = true;
    k.eyes = Eyes::Big; k.brow_w = 2.2; k.lips_w = 0.8;
    k.accent = "#ff8fb1"; k.bag = "#ff8fb1";
  } else if (id == "fa") {  // traditional: hair in a bun with jasmine, sabai and pha sin
    k.skin = "#e2ad80"; k.hair = "#231a1f"; k.lips = "#c8405a";
    k.top = "#5bb8e8"; k.top_accent = "#3d7fc4"; k.bottom = "#6b3fa0"; k.bottom_accent = "#d4a017";
    k.shoes = "#d4a017"; k.hair_style = Hair::Bun; k.top_style = Top::Sabai; k.bottom_style = Bottom::PhaSin;
    k.shoe_style = Shoes::Flats; k.flower = true; k.studs = true; k.accent = "#ffffff";
    k.eyes = Eyes::Soft; k.brow_w = 2.3; k.lips_w = 0.95;
    k.bag = "#d4a017";
  } else if (id == "may") {  // the party girl: auburn waves, red dress, gold hoops
    k.skin = "#eab58c"; k.hair = "#7b2d26"; k.lips = "#d11f3c";
    k.top = "#e63946"; k.bottom = "#e63946"; k.bottom_accent = "#b52a35"; k.shoes = "#2b2b2b";
    k.hair_style = Hair::WavyLong; k.top_style = Top::Bodycon; k.bottom_style = Bottom::TightSkirt;
    k.shoe_style = Shoes::Heels; k.hoops = true; k.necklace = true; k.accent = "#e63946";
    k.eyes = Eyes::Cat; k.brow_w = 3.0; k.lips_w = 1.25; k.mole = true;
    k.bag = "#f2c14e";
  } else {  // the shared wife: orange tee, purple sarong, flip-flops
    k.skin = "#e8b088"; k.hair = "#2a1d1a"; k.lips = "#d0506a";
    k.top = "#ff9f43"; k.top_accent = "#ffffff"; k.bottom = "#2e9e8f"; k.bottom_accent = "#ffb347";
    k.shoes = "#2ecc71"; k.hair_style = Hair::LowTail; k.top_style = Top::Tee; k.bottom_style = Bottom::Sarong;
    k.shoe_style = Shoes::FlipFlops; k.studs = true; k.accent = "#8e44ad";
  }
  return k;
}

namespace {

// Arms hang clear of the body, so the figure reads as a figure at stage size.
HandGoal hang(bool man) { return man ? HandGoal{Anchor::Shoulder, 26, 58, 1, 0.2} : HandGoal{Anchor::Shoulder, 20, 60, 1, 0.2}; }
HandGoal on_hip() { return {Anchor::Hip, 5, -2, 1, 0.1}; }
constexpr Hand OPEN = Hand::Open, POINT = Hand::Point;

}  // namespace

// One skeleton per pose. Where a pose means a gesture the arms stand away
// from the body and the hands say it: an open hand waves, shows or talks, a
// finger points, fists cheer or shake. The wife's versions differ where she
// would stand differently (a hand on her hip, a purse instead of banknotes).
Pose pose_for(const std::string& id, bool man) {
  Pose p;
  p.id = id;
  p.hand[0] = p.hand[1] = hang(man);
  if (id == "idle") {
    if (!man) p.hand[1] = on_hip();
    p.face = Face::Smile;
  } else if (id == "cheer") {
    p.hand[0] = p.hand[1] = {Anchor::Shoulder, 24, -60, 1, 0};
    p.dy = -5;
    p.foot[0] = p.foot[1] = {0, -6, 1, 0};
    p.face = Face::Grin;
    p.extras = Sparkle | Bounce;
  } else if (id == "cheer0") {
    p.hand[0] = p.hand[1] = {Anchor::Shoulder, 22, -30, 0.6, 1, OPEN};
    p.dy = 4;
    p.foot[0] = p.foot[1] = {5, 0, 1, 0};
    p.face = Face::Excited;
  } else if (id == "hold") {
    // Holding it up and out: the banknotes fanned, the purse dangling.
    p.hand[1] = man ? HandGoal{Anchor::Shoulder, 40, 4, 0.6, 1} : HandGoal{Anchor::Shoulder, 34, 30, 1, 0.4};
    p.hand[0] = man ? HandGoal{Anchor::HeadSide, -4, 2, 1, 0.6, OPEN} : on_hip();
    p.head_tilt = man ? -6 : 4;
    p.face = man ? Face::Sheepish : Face::Smug;
    p.held = man ? Held::Notes : Held::Purse;
    if (man) p.extras = Sweat;
  } else if (id == "hurt") {
    if (man) {
      // Oh no: a hand to his head, the other flung out.
      p.lean = -7;
      p.dy = 3;
      p.head_tilt = -10;
      p.hand[1] = {Anchor::HeadSide, -6, 6, 1, 0.5, OPEN};
      p.hand[0] = {Anchor::Shoulder, 40, 26, 1, 0, OPEN};
      p.foot[0] = {-1, 0, 1, 0};
      p.foot[1] = {4, -4, 1, 0};
      p.extras = Tears | Sweat;
    } else {
      // Upset: stiff arms, fists clenched down at her sides, a stamp of the
      // foot, tears of rage and steam.
      p.dy = 2;
      p.head_sink = 3;
      p.hand[0] = p.hand[1] = {Anchor::Shoulder, 30, 52, 1, 0};
      p.foot[0] = {2, 0, 1, 0};
      p.foot[1] = {6, -12, 1, 0};
      p.extras = Tears | Steam;
    }
    p.face = Face::Hurt;
  } else if (id == "interact") {
    // A wave, high and clear of the head.
    p.hand[1] = {Anchor::Shoulder, 38, -58, 1, 0.6, OPEN};
    if (!man) p.hand[0] = on_hip();
    p.head_tilt = 4;
    p.face = Face::Excited;
    p.extras = WaveArcs;
  } else if (id == "talk") {
    // He explains with open hands; she makes her point with a finger.
    p.hand[1] = {Anchor::Shoulder, 46, -4, 0.3, 1, man ? OPEN : POINT};
    p.hand[0] = man ? HandGoal{Anchor::Shoulder, 34, 30, 1, 0.3, OPEN} : on_hip();
    p.head_tilt = 5;
    p.face = Face::Talk;
    p.extras = Speech;
  } else if (id == "think") {
    p.hand[1] = {Anchor::Chin, 9, 12, 0, 1};  // a fist under the chin
    p.hand[0] = on_hip();
    p.lean = -6;  // leaning back on it, weighing it up
    p.dx = -4;
    p.head_tilt = 12;
    p.face = Face::Think;
    p.extras = Hmm;
  } else if (id == "walk0" || id == "walk1") {
    // A stride: one foot planted, the other lifted behind it, the arms
    // swinging against the legs, the body riding on the planted leg.
    const int a = id == "walk0" ? 0 : 1, b = 1 - a;
    p.lean = a == 0 ? -4 : 4;
    p.dx = a == 0 ? -6 : 6;
    p.dy = -4;
    p.hand[b] = {Anchor::Shoulder, man ? 20.0 : 14.0, 44, 1, 0.6};  // swung forward, bent
    p.hand[a] = {Anchor::Shoulder, man ? 28.0 : 20.0, 60, 1, 0.1};  // swung back, straight
    p.foot[a] = {0, -26, 1, 0, 0.62};                              // lifted, its knee toward us
    p.foot[b] = {8, 0, 1, 0};                                      // planted
    p.extras = Dust;
    p.face = Face::Smile;
  } else if (id == "wide") {
    p.hand[0] = p.hand[1] = {Anchor::Shoulder, 44, -20, 0, 1, OPEN};
    p.foot[0] = p.foot[1] = {8, 0, 1, 0};
    p.face = Face::Wide;
    p.extras = Shock | Sweat;
  } else if (id == "show") {
    // Showing it off: an open hand held out, palm up.
    p.hand[0] = on_hip();
    p.hand[1] = {Anchor::Shoulder, 56, 4, 0, 1, OPEN};
    p.foot[0] = {-12, -2, -1, 0};
    p.lean = 4;
    p.head_tilt = -6;
    p.face = Face::Smug;
    p.extras = Sparkle;
  } else if (id == "duck") {
    p.dy = 34;
    p.head_sink = 10;
    p.hand[0] = p.hand[1] = {Anchor::HeadSide, -2, -4, 1, 0.4, OPEN};
    p.foot[0] = p.foot[1] = {14, 0, 1, 0};
    p.face = Face::Shut;
    p.extras = Sweat;
  } else if (id == "fall") {
    p.rot = -24;
    p.dx = 26;
    p.hand[0] = {Anchor::Shoulder, 26, -52, 1, 0, OPEN};
    p.hand[1] = {Anchor::Shoulder, 46, -26, 0, 1, OPEN};
    p.foot[1] = {22, -44, 1, -0.3};
    p.foot[0] = {-2, 0, 1, 0};
    p.face = Face::Scream;
    p.extras = Shock | SpeedRight;
  } else if (id == "fallDown") {
    p.lying = true;
    p.hand[0] = {Anchor::Shoulder, 40, -28, 1, 0, OPEN};
    p.hand[1] = {Anchor::Shoulder, 46, 6, 1, 0, OPEN};
    p.foot[0] = {12, 0, 1, 0};
    p.foot[1] = {18, -4, 1, 0};
    p.face = Face::Dizzy;
    p.extras = DizzyStars;
  } else if (id == "jump") {
    // A star jump: arms and legs flung wide.
    p.dy = -12;
    p.foot[0] = p.foot[1] = {20, -24, 1, 0};
    p.hand[0] = p.hand[1] = {Anchor::Shoulder, 50, -36, 1, 0, OPEN};
    p.face = Face::Grin;
    p.extras = Sparkle | Bounce;
  } else if (id == "run0") {
    p.lean = 12;
    p.dy = -4;
    p.hand[0] = {Anchor::Shoulder, 30, 10, 0, 1};
    p.hand[1] = {Anchor::Shoulder, 8, 36, 1, 0};
    p.foot[0] = {-8, -30, 1, -0.5};
    p.foot[1] = {10, 0, 1, 0};
    p.face = Face::Excited;
    p.extras = SpeedLeft | Dust;
  } else if (id == "slide") {
    p.lean = -22;
    p.dy = 26;
    p.foot[0] = {46, -6, 0, -1};
    p.foot[1] = {-6, 0, 1, -1};
    p.hand[0] = {Anchor::Shoulder, 40, -30, 0, 1, OPEN};
    p.hand[1] = {Anchor::Shoulder, 44, -10, 0, 1, OPEN};
    p.face = Face::Whoa;
    p.extras = Dust | SpeedRight;
  }
  return p;
}

namespace {

const std::vector<std::string> kManPoses = {"idle", "cheer", "cheer0", "duck", "fall",  "fallDown",
                                            "hold", "hurt",  "interact", "jump", "run0", "slide",
                                            "talk", "think", "walk0",  "walk1", "wide"};
const std::vector<std::string> kWifePoses = {"idle", "cheer", "cheer0", "hold",  "hurt",  "interact",
                                             "show", "talk",  "think",  "walk0", "walk1", "wide"};
const std::vector<std::string> kCasts = {"ploy", "mint", "fern", "namwan", "fa", "may"};

constexpr double CW = 230, CH = 270, FEET = 262, MARGIN = 3;

Svg figure(const Body& b, const Look& k, const std::string& pose_id, bool man) {
  Svg s(CW, CH);
  s.comment(k.id + " " + pose_id);
  draw_figure(s, b, k, pose_for(pose_id, man));
  return s;
}

// How far a drawing must shrink about the feet to stay inside the canvas.
double shrink_needed(const Box& r) {
  double k = std::min(1.0, (CW - 2 * MARGIN) / r.w());
  if (r.y0 < MARGIN) k = std::min(k, (FEET - MARGIN) / (FEET - r.y0));
  return k;
}

// Every pose of one character, kept inside its picture: the character
// shrinks as one, by as much as its standing poses need, so its size holds
// from pose to pose; a flung-out pose shrinks a little more on its own, and
// a pose that only leans out is moved back in.
void add_character(std::vector<Picture>& out, const std::string& prefix, const Body& b, const Look& k,
                   const std::vector<std::string>& poses, bool man) {
  std::vector<Svg> drawn;
  double k_all = 1;
  for (const auto& p : poses) {
    drawn.push_back(figure(b, k, p, man));
    const bool flung = p == "fall" || p == "fallDown" || p == "slide" || p == "jump";
    if (!flung) k_all = std::min(k_all, shrink_needed(drawn.back().bounds().grown(1)));
  }
  for (std::size_t i = 0; i < poses.size(); ++i) {
    Svg& s = drawn[i];
    const Box reach = s.bounds().grown(1);
    s.set_outer(fit_into(reach, CW, CH, MARGIN, {CW / 2, FEET}, std::min(k_all, shrink_needed(reach))));
    out.push_back({prefix + poses[i] + ".svg", s.str()});
  }
}

}  // namespace

// The family buffalo: a grey water buffalo with sweeping horns and a
// marigold garland, facing the family on the left.
void draw_buffalo(Svg& s) {
  const std::string hide = "#7d7680", dark = "#5d5660", belly = "#9a929c", horn = "#efe3c8";
  s.ellipse(88, 158, 62, 7, flat("#2a1a10", "opacity=\"0.18\""));
  // Far legs.
  for (double x : {62.0, 128.0}) s.tube({{x, 108}, {x + 2, 150}}, 15, dark);
  for (double x : {62.0, 128.0}) s.rect(x - 7, 148, 18, 8, 3, inked("#3f3a40"));
  // Tail.
  s.path(Path().M(146, 84).Q(162, 100, 156, 126), line(INK, 7));
  s.path(Path().M(146, 84).Q(162, 100, 156, 126), line(hide, 3.5));
  s.path(Path().M(156, 124).L(152, 136).L(160, 134).Z(), inked("#3f3a40", 2));
  // Body.
  s.path(Path()
             .M(50, 70)
             .C(60, 52, 128, 50, 146, 70)
             .C(158, 86, 152, 118, 136, 122)
             .C(112, 128, 74, 128, 56, 118)
             .C(42, 108, 40, 84, 50, 70)
             .Z(),
         inked(hide));
  s.path(Path().M(66, 116).C(90, 124, 118, 124, 134, 114).Q(104, 130, 66, 116).Z(), flat(belly));
  s.path(Path().M(84, 60).Q(106, 54, 128, 62), line(tint(hide, 0.35), 4, "opacity=\"0.7\""));
  // Near legs.
  for (double x : {74.0, 138.0}) s.tube({{x, 110}, {x - 2, 150}}, 16, hide);
  for (double x : {74.0, 138.0}) s.rect(x - 11, 148, 19, 9, 3, inked("#3f3a40"));
  // Head, turned toward the viewer.
  s.ellipse(40, 62, 15, 9, inked(hide), -20);  // ear
  s.path(Path()
             .M(30, 50)
             .C(34, 36, 66, 34, 70, 50)
             .C(74, 66, 66, 90, 58, 100)
             .C(52, 108, 36, 108, 32, 100)
             .C(24, 88, 26, 64, 30, 50)
             .Z(),
         inked(hide));
  s.ellipse(78, 62, 15, 9, inked(hide), 20);  // ear
  // Horns sweep out and back.
  s.path(Path().M(34, 48).C(14, 44, 4, 30, 12, 12).C(16, 28, 26, 36, 40, 40).Z(), inked(horn));
  s.path(Path().M(66, 48).C(86, 44, 96, 30, 88, 12).C(84, 28, 74, 36, 60, 40).Z(), inked(horn));
  s.path(Path().M(16, 30).L(22, 26).M(84, 30).L(78, 26), line(shade(horn, 0.75), 2));
  // Muzzle and face.
  s.ellipse(45, 96, 17, 12, inked("#c9a4a9"));
  s.ellipse(39, 96, 3, 4, flat(INK));
  s.ellipse(51, 96, 3, 4, flat(INK));
  s.ellipse(40, 66, 5, 6, flat(INK));
  s.ellipse(60, 66, 5, 6, flat(INK));
  s.circle(41.5, 64, 1.8, flat("#ffffff"));
  s.circle(61.5, 64, 1.8, flat("#ffffff"));
  s.path(Path().M(33, 57).Q(40, 54, 46, 58).M(54, 58).Q(60, 54, 67, 57), line(INK, 2.6));
  s.path(Path().M(42, 104).Q(45, 107, 48, 104), line(INK, 2));
  // A marigold garland: the buffalo is sacred, after all.
  s.path(Path().M(30, 100).Q(48, 124, 70, 96), line(INK, 12));
  for (int i = 0; i <= 7; ++i) {
    double t = i / 7.0;
    Pt a{30, 100}, c{48, 124}, b{70, 96};
    Pt p = lerp(lerp(a, c, t), lerp(c, b, t), t);
    s.circle(p, 6.2, inked(i % 2 ? "#ffb627" : "#ff8c1a", 1.8));
    s.circle(p, 2, flat("#c0561a"));
  }
  s.path(Path().M(50, 118).L(46, 136).M(50, 118).L(55, 135), line("#e74c3c", 3));
  s.circle(50, 118, 5, inked("#fff3e0", 1.8));
}

void add_cast(std::vector<Picture>& out) {
  const Body mb = man_body();
  const Look man = zovrek_look();
  add_character(out, "cast/zovrek_", mb, man, kManPoses, true);
  add_character(out, "cast/wife_", woman_body(), woman_look("wife"), kWifePoses, false);
  for (const auto& c : kCasts)
    add_character(out, "cast/women/" + c + "/wife_", woman_body(c), woman_look(c), kWifePoses, false);
  // Drawn on its 170 box, shown up to 300 wide (the buffalo boss game).
  Svg b(170, 170);
  b.set_size(300, 300);
  draw_buffalo(b);
  out.push_back({"cast/buffalo.svg", b.str()});
}

}  // namespace art
