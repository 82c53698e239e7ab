#include "Figure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

Body man_body() {
  Body b;
  b.torso = 66;
  b.shoulder = 33;
  b.chest = 36;
  b.waist = 34;
  b.belly = 11;
  b.hip = 33;
  b.hip_joint = 17;
  b.thigh = 40;
  b.shin = 40;
  b.upper_arm = 34;
  b.forearm = 32;
  b.arm_w = 16;
  b.leg_w = 19;
  b.hand_r = 9.5;
  b.head_rx = 40;
  b.head_ry = 43;
  b.neck = 5;
  return b;
}

Body woman_body(const std::string& cast) {
  Body b;
  if (cast == "ploy") {  // slender and long-legged
    b.torso = 60, b.shoulder = 24, b.chest = 22, b.waist = 15, b.hip = 21, b.thigh = 46, b.shin = 44;
    b.head_rx = 35, b.head_ry = 40;
  } else if (cast == "mint") {  // small and neat, a round face
    b.torso = 56, b.shoulder = 23, b.chest = 22, b.waist = 17, b.hip = 21, b.thigh = 40, b.shin = 38;
    b.upper_arm = 31, b.forearm = 29, b.head_rx = 38, b.head_ry = 39;
  } else if (cast == "fern") {  // athletic: square shoulders, strong limbs
    b.torso = 62, b.shoulder = 29, b.chest = 25, b.waist = 19, b.hip = 22, b.thigh = 45, b.shin = 44;
    b.arm_w = 13.5, b.leg_w = 15.5, b.hand_r = 8.6, b.head_rx = 35, b.head_ry = 39;
  } else if (cast == "namwan") {  // short and soft, a big round head
    b.torso = 54, b.shoulder = 24, b.chest = 25, b.waist = 21, b.belly = 2, b.hip = 25, b.thigh = 37, b.shin = 35;
    b.upper_arm = 30, b.forearm = 28, b.arm_w = 12.5, b.leg_w = 15, b.head_rx = 40, b.head_ry = 40;
  } else if (cast == "fa") {  // tall and willowy, a long neck and an oval face
    b.torso = 64, b.shoulder = 24, b.chest = 22, b.waist = 15, b.hip = 21, b.thigh = 47, b.shin = 46;
    b.neck = 12, b.arm_w = 11, b.leg_w = 13, b.head_rx = 33, b.head_ry = 41;
  } else if (cast == "may") {  // curvy: full bust and hips, a small waist
    b.torso = 62, b.shoulder = 26, b.chest = 28, b.waist = 16, b.hip = 29, b.hip_joint = 16, b.thigh = 44,
    b.shin = 42, b.leg_w = 15.5, b.head_rx = 35, b.head_ry = 40;
  }
  return b;
}

namespace {

constexpr double W = 230, H = 270, GROUND = 262, FOOT_H = 6;
const char* const MOUTH = "#7d2630";
const char* const TONGUE = "#ff8d8d";
const char* const GOLD = "#ffc83d";
const char* const WHITE = "#fffdf7";

double side(int i) { return i == 0 ? -1.0 : 1.0; }

// Smooth closed (or open) curve through points (Catmull-Rom as cubics).
std::string smooth(const std::vector<Pt>& p, bool closed, double tension = 1.0) {
  Path d;
  std::size_t n = p.size();
  if (n < 2) return {};
  d.M(p[0]);
  std::size_t segs = closed ? n : n - 1;
  for (std::size_t i = 0; i < segs; ++i) {
    Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    if (!closed) {
      if (i == 0) p0 = p1;
      if (i + 2 >= n) p3 = p2;
    }
    Pt c1 = p1 + (p2 - p0) * (tension / 6.0);
    Pt c2 = p2 - (p3 - p1) * (tension / 6.0);
    d.C(c1, c2, p2);
  }
  if (closed) d.Z();
  return d.str();
}

// Two-bone reach: the joint between root and end, bending toward hint.
Pt solve_joint(Pt root, Pt target, double a, double b, Pt hint, Pt& end) {
  Pt d = target - root;
  double L = d.len();
  if (L < 1e-6) {
    d = {0, 1};
    L = 1;
  }
  Pt u = d * (1.0 / L);
  double Lc = std::clamp(L, std::fabs(a - b) + 1.0, a + b - 0.6);
  double cosA = (a * a + Lc * Lc - b * b) / (2 * a * Lc);
  double ang = std::acos(std::clamp(cosA, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  Pt e1 = root + rotate(u, ang) * a;
  Pt e2 = root + rotate(u, -ang) * a;
  auto score = [&](Pt e) { return (e - root).x * hint.x + (e - root).y * hint.y; };
  Pt joint = score(e1) >= score(e2) ? e1 : e2;
  Pt to = target - joint;
  double tl = to.len();
  end = tl < 1e-6 ? joint + Pt{0, b} : joint + to * (b / tl);
  return joint;
}

struct Rig {
  Body b;
  Pose pose;
  Pt pelvis;
  Pt shoulder[2], elbow[2], wrist[2], hip[2], knee[2], ankle[2];
  Pt neck_base, head;
  double head_angle = 0;

  Pt local(Pt p) const { return pelvis + rotate(p, pose.lean); }
  Pt anchor(Anchor a, double s) const {
    const double tl = b.torso;
    switch (a) {
      case Anchor::Shoulder: return {s * b.shoulder, -tl};
      case Anchor::Chin: return {0, -tl - b.neck + 2 + pose.head_sink};
      case Anchor::Chest: return {0, -tl * 0.7};
      case Anchor::Belly: return {0, -tl * 0.36};
      case Anchor::Hip: return {s * (b.waist + b.belly * 0.6 + 2), -tl * 0.26};
      case Anchor::HeadSide: return {s * (b.head_rx + 2), -tl - b.neck - b.head_ry + pose.head_sink};
      case Anchor::Mouth: return {0, -tl - b.neck - b.head_ry * 0.45 + pose.head_sink};
    }
    return {};
  }
};

Rig build_rig(const Body& b, const Pose& pose) {
  Rig r;
  r.b = b;
  r.pose = pose;
  r.pelvis = {W / 2 + pose.dx, GROUND - FOOT_H - (b.thigh + b.shin - 1.2) + pose.dy};
  for (int i = 0; i < 2; ++i) {
    double s = side(i);
    r.shoulder[i] = r.local({s * (b.shoulder - 4), -b.torso + 5});
    const HandGoal& h = pose.hand[i];
    Pt target = r.local(r.anchor(h.at, s) + Pt{s * h.ox, h.oy});
    Pt hint = rotate({s * h.hint_x, h.hint_y}, pose.lean);
    r.elbow[i] = solve_joint(r.shoulder[i], target, b.upper_arm, b.forearm, hint, r.wrist[i]);

    r.hip[i] = r.local({s * b.hip_joint, 2});
    const FootGoal& f = pose.foot[i];
    Pt spot{W / 2 + pose.dx + s * (b.hip_joint + 3 + f.ox), GROUND - FOOT_H + f.oy};
    r.knee[i] = solve_joint(r.hip[i], spot, b.thigh * f.fore, b.shin, {s * f.hint_x, f.hint_y}, r.ankle[i]);
  }
  r.neck_base = r.local({0, -b.torso + 2});
  r.head_angle = pose.lean + pose.head_tilt;
  r.head = r.neck_base + rotate({0, -b.neck - b.head_ry + pose.head_sink}, r.head_angle);
  return r;
}

// ---- hair ------------------------------------------------------------------

void hair_back(Svg& s, const Rig& r, const Look& k) {
  const double rx = r.b.head_rx, ry = r.b.head_ry;
  s.open(translate(r.head.x, r.head.y) + " rotate(" + num(r.head_angle) + ")");
  const std::string& c = k.hair;
  switch (k.hair_style) {
    case Hair::LongStraight: {
      Path d;
      d.M(-rx - 5, -ry * 0.2)
          .L(-rx - 9, ry + 56)
          .Q(0, ry + 64, rx + 9, ry + 56)
          .L(rx + 5, -ry * 0.2)
          .C(rx + 5, -ry * 1.4, -rx - 5, -ry * 1.4, -rx - 5, -ry * 0.2)
          .Z();
      s.path(d, inked(c));
      s.path(Path().M(-rx * 0.5, ry + 30).L(-rx * 0.55, ry + 52), line(shade(c, 0.6), 2));
      s.path(Path().M(rx * 0.5, ry + 30).L(rx * 0.55, ry + 52), line(shade(c, 0.6), 2));
      break;
    }
    case Hair::Bob:
      s.path(Path()
                 .M(-rx - 7, ry * 0.7)
                 .C(-rx - 12, -ry * 1.45, rx + 12, -ry * 1.45, rx + 7, ry * 0.7)
                 .Q(0, ry * 0.95, -rx - 7, ry * 0.7)
                 .Z(),
             inked(c));
      break;
    case Hair::Ponytail: {
      s.ellipse(0, -3, rx + 3, ry + 3, inked(c));
      Path d;
      d.M(rx * 0.3, -ry * 1.0)
          .C(rx + 40, -ry * 0.9, rx + 34, ry * 0.6, rx + 18, ry + 28)
          .C(rx + 14, ry * 0.5, rx + 10, -ry * 0.2, rx * 0.5, -ry * 0.55)
          .Z();
      s.path(d, inked(c));
      s.path(Path().M(rx + 16, -ry * 0.3).Q(rx + 26, ry * 0.2, rx + 19, ry * 0.9), line(shade(c, 0.6), 2));
      break;
    }
    case Hair::WavyBow:
    case Hair::WavyLong: {
      bool big = k.hair_style == Hair::WavyLong;
      double wx = rx + (big ? 17 : 9), len = ry + (big ? 62 : 48);
      std::vector<Pt> pts;
      // Down the left side in waves, round the bottom, up the right.
      for (int i = 0; i <= 6; ++i) {
        double t = i / 6.0;
        double y = -ry * 0.3 + (len + ry * 0.3) * t;
        double wob = (i % 2 == 0) ? 0 : 6;
        pts.push_back({-wx - wob + t * 4, y});
      }
      pts.push_back({-wx * 0.45, len + 6});
      pts.push_back({wx * 0.45, len + 6});
      for (int i = 6; i >= 0; --i) {
        double t = i / 6.0;
        double y = -ry * 0.3 + (len + ry * 0.3) * t;
        double wob = (i % 2 == 0) ? 0 : 6;
        pts.push_back({wx + wob - t * 4, y});
      }
      pts.push_back({rx * 0.7, -ry * 1.15});
      pts.push_back({-rx * 0.7, -ry * 1.15});
      s.path(smooth(pts, true), inked(c));
      for (double x : {-wx * 0.6, wx * 0.6})
        s.path(Path().M(x, ry * 0.6).Q(x + 6, ry * 0.9 + 10, x, len - 6), line(shade(c, 0.65), 2));
      break;
    }
    case Hair::Bun:
    case Hair::LowTail:
      s.ellipse(0, -3, rx + 3, ry + 3, inked(c));
      if (k.hair_style == Hair::LowTail) {
        Path d;
        d.M(rx * 0.2, ry * 0.75)
            .C(rx + 14, ry * 0.6, rx + 22, ry + 26, rx + 10, ry + 46)
            .C(rx + 2, ry + 24, rx * 0.4, ry * 1.0, rx * 0.2, ry * 0.75)
            .Z();
        s.path(d, inked(c));
      }
      break;
    case Hair::Bald:
      break;
  }
  s.close();
}

void hair_front(Svg& s, const Rig& r, const Look& k) {
  const double rx = r.b.head_rx, ry = r.b.head_ry;
  const std::string& c = k.hair;
  const std::string hi = tint(c, 0.28);
  switch (k.hair_style) {
    case Hair::LongStraight: {
      Path d;
      d.M(-rx - 4, ry * 0.42)
          .L(-rx * 0.74, ry * 0.42)
          .Q(-rx * 0.82, 0, -rx * 0.8, -ry * 0.3)
          .L(rx * 0.8, -ry * 0.3)
          .Q(rx * 0.82, 0, rx * 0.74, ry * 0.42)
          .L(rx + 4, ry * 0.42)
          .L(rx + 5, -ry * 0.3)
          .C(rx + 5, -ry * 1.42, -rx - 5, -ry * 1.42, -rx - 5, -ry * 0.3)
          .Z();
      s.path(d, inked(c));
      s.path(Path().M(-rx * 0.55, -ry * 0.82).Q(0, -ry * 1.02, rx * 0.45, -ry * 0.86), line(hi, 3));
      for (double x : {-0.4, 0.0, 0.4})
        s.path(Path().M(rx * x, -ry * 0.3).L(rx * x + 1, -ry * 0.5), line(shade(c, 0.6), 1.6));
      break;
    }
    case Hair::Bob: {
      Path d;
      d.M(-rx - 6, ry * 0.62)
          .L(-rx * 0.8, ry * 0.6)
          .Q(-rx * 0.95, -ry * 0.1, -rx * 0.7, -ry * 0.25)
          .Q(-rx * 0.1, -ry * 0.32, rx * 0.3, -ry * 0.92)
          .Q(rx * 0.6, -ry * 0.35, rx * 0.82, -ry * 0.1)
          .Q(rx * 0.9, ry * 0.3, rx * 0.8, ry * 0.6)
          .L(rx + 6, ry * 0.62)
          .C(rx + 12, -ry * 1.45, -rx - 12, -ry * 1.45, -rx - 6, ry * 0.62)
          .Z();
      s.path(d, inked(c));
      s.path(Path().M(-rx * 0.6, -ry * 0.8).Q(-rx * 0.1, -ry * 1.05, rx * 0.2, -ry * 0.95), line(hi, 3));
      break;
    }
    case Hair::Ponytail: {
      Path d;
      d.M(-rx - 3, ry * 0.1)
          .Q(-rx * 0.95, -ry * 0.5, -rx * 0.5, -ry * 0.62)
          .Q(0, -ry * 0.72, rx * 0.5, -ry * 0.62)
          .Q(rx * 0.95, -ry * 0.5, rx + 3, ry * 0.1)
          .C(rx + 6, -ry * 1.38, -rx - 6, -ry * 1.38, -rx - 3, ry * 0.1)
          .Z();
      s.path(d, inked(c));
      if (k.headband)
        s.path(Path().M(-rx - 1, -ry * 0.45).Q(0, -ry * 0.98, rx + 1, -ry * 0.45), line(k.accent, 7));
      s.circle(rx * 0.55, -ry * 0.95, 6, inked(k.accent));
      s.path(Path().M(-rx * 0.5, -ry * 0.9).Q(0, -ry * 1.02, rx * 0.2, -ry * 0.98), line(hi, 3));
      break;
    }
    case Hair::WavyBow:
    case Hair::WavyLong: {
      bool big = k.hair_style == Hair::WavyLong;
      Path d;
      if (big) {
        // Side-swept fringe across the forehead.
        d.M(-rx - 8, ry * 0.8)
            .Q(-rx * 0.9, ry * 0.1, -rx * 0.82, -ry * 0.15)
            .Q(-rx * 0.2, -ry * 0.2, rx * 0.5, -ry * 0.95)
            .Q(rx * 0.75, -ry * 0.3, rx * 0.85, ry * 0.2)
            .Q(rx * 0.95, ry * 0.6, rx * 0.8, ry * 0.9)
            .L(rx + 10, ry * 0.85)
            .C(rx + 14, -ry * 1.45, -rx - 14, -ry * 1.45, -rx - 8, ry * 0.8)
            .Z();
      } else {
        // Curtain fringe from a centre part.
        d.M(-rx - 6, ry * 0.5)
            .Q(-rx * 0.85, -ry * 0.05, -rx * 0.6, -ry * 0.35)
            .Q(-rx * 0.2, -ry * 0.55, 0, -ry * 0.95)
            .Q(rx * 0.2, -ry * 0.55, rx * 0.6, -ry * 0.35)
            .Q(rx * 0.85, -ry * 0.05, rx + 6, ry * 0.5)
            .C(rx + 10, -ry * 1.45, -rx - 10, -ry * 1.45, -rx - 6, ry * 0.5)
            .Z();
      }
      s.path(d, inked(c));
      s.path(Path().M(-rx * 0.6, -ry * 0.82).Q(-rx * 0.2, -ry * 1.04, rx * 0.1, -ry * 1.0), line(hi, 3));
      if (k.bow) {
        Pt bc{-rx * 0.55, -ry * 0.95};
        s.path(Path().M(bc).L(bc.x - 22, bc.y - 14).L(bc.x - 20, bc.y + 10).Z(), inked(k.accent));
        s.path(Path().M(bc).L(bc.x + 20, bc.y - 16).L(bc.x + 20, bc.y + 8).Z(), inked(k.accent));
        s.circle(bc, 6, inked(shade(k.accent, 0.85)));
      }
      break;
    }
    case Hair::Bun: {
      s.circle(0, -ry - 2, 14, inked(c));
      s.path(Path().M(-8, -ry - 8).Q(0, -ry - 14, 8, -ry - 8), line(hi, 2.5));
      Path d;
      d.M(-rx - 3, ry * 0.15)
          .Q(-rx * 0.9, -ry * 0.45, -rx * 0.3, -ry * 0.55)
          .Q(-rx * 0.05, -ry * 0.58, 0, -ry * 0.75)
          .Q(rx * 0.05, -ry * 0.58, rx * 0.3, -ry * 0.55)
          .Q(rx * 0.9, -ry * 0.45, rx + 3, ry * 0.15)
          .C(rx + 6, -ry * 1.38, -rx - 6, -ry * 1.38, -rx - 3, ry * 0.15)
          .Z();
      s.path(d, inked(c));
      if (k.flower)
        for (double a : {-125.0, -95.0, -65.0, 65.0, 95.0, 125.0}) {
          Pt p = Pt{0, -ry - 2} + dir(a) * 15;
          s.circle(p, 4.2, inked(k.accent, 1.5));
          s.circle(p, 1.4, flat("#f2c14e"));
        }
      s.path(Path().M(10, -ry - 12).L(26, -ry - 20), line(GOLD, 3));
      s.circle(26, -ry - 20, 3.5, inked(GOLD, 1.5));
      break;
    }
    case Hair::LowTail: {
      Path d;
      d.M(-rx - 3, ry * 0.2)
          .Q(-rx * 0.95, -ry * 0.3, -rx * 0.7, -ry * 0.3)
          .Q(-rx * 0.1, -ry * 0.35, rx * 0.45, -ry * 0.85)
          .Q(rx * 0.85, -ry * 0.45, rx + 3, ry * 0.2)
          .C(rx + 6, -ry * 1.4, -rx - 6, -ry * 1.4, -rx - 3, ry * 0.2)
          .Z();
      s.path(d, inked(c));
      s.path(Path().M(-rx * 0.6, -ry * 0.8).Q(-rx * 0.2, -ry * 1.02, rx * 0.1, -ry * 1.0), line(hi, 3));
      break;
    }
    case Hair::Bald: {
      s.ellipse(-rx * 0.35, -ry * 0.7, 11, 6, flat("#ffffff", "opacity=\"0.45\""), -25);
      for (int i = 0; i < 2; ++i) {
        double sx = side(i);
        std::vector<Pt> tuft = {{sx * (rx + 4), -ry * 0.45}, {sx * (rx + 9), -ry * 0.2}, {sx * (rx + 6), 0},
                                {sx * (rx + 10), ry * 0.2},   {sx * (rx + 3), ry * 0.35}, {sx * (rx - 4), ry * 0.1},
                                {sx * (rx - 5), -ry * 0.3}};
        s.path(smooth(tuft, true), inked(c, 2.4));
      }
      // Sunglasses pushed up on the sunburnt dome.
      s.path(Path().M(-rx * 0.62, -ry * 0.62).Q(0, -ry * 0.74, rx * 0.62, -ry * 0.62), line(INK, 3));
      s.ellipse(-rx * 0.36, -ry * 0.6, 12, 8, inked("#2c3e50", 2.4), -4);
      s.ellipse(rx * 0.36, -ry * 0.6, 12, 8, inked("#2c3e50", 2.4), 4);
      s.ellipse(-rx * 0.4, -ry * 0.64, 4, 2, flat("#9fd8ff", "opacity=\"0.8\""));
      s.ellipse(rx * 0.32, -ry * 0.64, 4, 2, flat("#9fd8ff", "opacity=\"0.8\""));
      break;
    }
  }
}

// ---- face ------------------------------------------------------------------

void eye(Svg& s, const Look& k, Face f, double x, double y, double sd) {
  // sd: -1 for the eye on the picture's left, +1 for the right one.
  auto dot = [&](double rx, double ry) {
    if (k.man) {
      s.ellipse(x, y, rx, ry, flat(INK));
      s.circle(x + 1.4, y - ry * 0.35, rx * 0.36, flat(WHITE));
      return;
    }
    // Each woman's own eyes.
    switch (k.eyes) {
      case Eyes::Round:
        s.ellipse(x, y, rx, ry, flat(INK));
        s.circle(x + 1.4, y - ry * 0.35, rx * 0.36, flat(WHITE));
        s.path(Path().M(x + sd * rx * 0.7, y - ry * 0.6).L(x + sd * (rx + 4), y - ry - 2), line(INK, 2));
        break;
      case Eyes::Almond:  // long, with a heavy upper lid and two lashes
        s.ellipse(x, y, rx * 1.25, ry * 0.78, flat(INK));
        s.circle(x + 1.6, y - ry * 0.25, rx * 0.34, flat(WHITE));
        s.path(Path().M(x - rx * 1.45, y - ry * 0.2).Q(x, y - ry * 1.25, x + rx * 1.45, y - ry * 0.2), line(INK, 2.6));
        for (double d : {0.9, 1.35})
          s.path(Path().M(x + sd * rx * d, y - ry * 0.55).L(x + sd * (rx * d + 3.5), y - ry - 1.5), line(INK, 1.8));
        break;
      case Eyes::Cat:  // tilted up at the outer corner, a winged liner
        s.ellipse(x, y, rx * 1.15, ry * 0.85, flat(INK), sd * -14);
        s.circle(x + 1.4, y - ry * 0.3, rx * 0.34, flat(WHITE));
        s.path(Path().M(x - sd * rx * 1.1, y - ry * 0.1).Q(x, y - ry * 1.2, x + sd * (rx * 1.2 + 6), y - ry * 0.95),
               line(INK, 2.8));
        break;
      case Eyes::Big:  // big and sparkling, lashes above and below
        s.ellipse(x, y, rx * 1.25, ry * 1.2, flat(INK));
        s.circle(x + 1.8, y - ry * 0.45, rx * 0.46, flat(WHITE));
        s.circle(x - 1.8, y + ry * 0.4, rx * 0.2, flat(WHITE));
        for (double d : {0.5, 0.95, 1.3})
          s.path(Path().M(x + sd * rx * d, y - ry * 1.0).L(x + sd * (rx * d + 3), y - ry * 1.55), line(INK, 1.8));
        s.path(Path().M(x + sd * rx * 1.1, y + ry * 0.7).L(x + sd * (rx * 1.1 + 3), y + ry * 1.05), line(INK, 1.5));
        break;
      case Eyes::Soft:  // calm, half under a lowered lid
        s.ellipse(x, y + ry * 0.15, rx, ry * 0.75, flat(INK));
        s.circle(x + 1.2, y, rx * 0.3, flat(WHITE));
        s.path(Path().M(x - rx * 1.35, y - ry * 0.05).Q(x, y - ry * 0.6, x + rx * 1.35, y - ry * 0.05), line(INK, 2.4));
        s.path(Path().M(x + sd * rx * 1.2, y - ry * 0.15).L(x + sd * (rx * 1.2 + 3.5), y - ry * 0.55), line(INK, 1.8));
        break;
      case Eyes::Bright:  // small and quick, a bright catch-light
        s.ellipse(x, y, rx * 0.85, ry * 0.85, flat(INK));
        s.circle(x + 1.2, y - ry * 0.3, rx * 0.4, flat(WHITE));
        break;
    }
  };
  switch (f) {
    case Face::Smile:
    case Face::Talk:
    case Face::Sheepish:
    case Face::Pout:
      dot(4.3, 5.8);
      break;
    case Face::Excited:
      dot(5.2, 6.8);
      s.circle(x - 1.6, y + 2.2, 1.1, flat(WHITE));
      break;
    case Face::Grin:
      s.path(Path().M(x - 6, y + 2).Q(x, y - 7, x + 6, y + 2), line(INK, 3));
      if (!k.man) s.path(Path().M(x + sd * 6, y + 1).L(x + sd * 9, y - 2), line(INK, 2));
      break;
    case Face::Think:
      s.ellipse(x, y, 5.5, 6.8, inked(WHITE, 1.8));
      s.circle(x + 2, y - 2.8, 3, flat(INK));
      if (!k.man) s.path(Path().M(x + sd * 4.5, y - 5).L(x + sd * 8, y - 8), line(INK, 2));
      break;
    case Face::Wide:
    case Face::Scream:
    case Face::Whoa:
      s.ellipse(x, y - 1, 7.5, 9, inked(WHITE, 2));
      s.circle(x, y, 2.8, flat(INK));
      break;
    case Face::Hurt:
    case Face::Shut: {
      // Squeezed shut: > on the left eye, < on the right.
      double in = -sd;  // toward the nose
      s.path(Path().M(x - in * 5.5, y - 5).L(x + in * 4, y).L(x - in * 5.5, y + 5), line(INK, 3));
      break;
    }
    case Face::Dizzy:
      s.path(Path().M(x - 5, y - 5).L(x + 5, y + 5).M(x + 5, y - 5).L(x - 5, y + 5), line(INK, 3));
      break;
    case Face::Smug:
      s.path(Path().M(x - 5.5, y - 0.5).A(5.5, 5.5, 0, 0, 0, x + 5.5, y - 0.5).Z(), flat(INK));
      s.path(Path().M(x - 7, y - 1).L(x + 7, y - 1.5), line(INK, 2.6));
      if (!k.man) s.path(Path().M(x + sd * 6.5, y - 1.5).L(x + sd * 10, y - 4.5), line(INK, 2));
      break;
  }
}

void brow(Svg& s, const Look& k, Face f, double x, double y, double sd) {
  const std::string c = k.man ? k.hair : shade(k.hair, 0.8);
  const double w = k.man ? 4.2 : k.brow_w;
  double in = -sd;  // the end toward the nose
  double inner_dy = 0, outer_dy = 0, lift = 0;
  switch (f) {
    case Face::Smile:
    case Face::Grin:
    case Face::Excited:
    case Face::Talk:
      lift = -2;
      break;
    case Face::Wide:
    case Face::Scream:
    case Face::Whoa:
      lift = -7;
      break;
    case Face::Hurt:
      if (!k.man) {  // upset: the brows knit down hard
        inner_dy = 5;
        outer_dy = -4;
        break;
      }
      [[fallthrough]];
    case Face::Sheepish:
    case Face::Pout:
      inner_dy = -5;
      outer_dy = 2;
      break;
    case Face::Shut:
    case Face::Dizzy:
      inner_dy = 3;
      outer_dy = -2;
      break;
    case Face::Think:
      lift = sd > 0 ? -6 : 0;
      break;
    case Face::Smug:
      lift = sd > 0 ? -5 : 1;
      break;
  }
  Pt a{x + in * 6, y + lift + inner_dy}, b{x - in * 6, y + lift + outer_dy};
  s.path(Path().M(a).Q(x, y + lift - 3 + (inner_dy + outer_dy) * 0.5, b.x, b.y), line(c, w));
}

void mouth(Svg& s, const Look& k, Face f, double y) {
  const std::string lips = k.man ? std::string(INK) : k.lips;
  switch (f) {
    case Face::Smile:
      if (k.man)
        s.path(Path().M(-10, y).Q(0, y + 9, 10, y), line(INK, 2.8));
      else
        s.path(Path().M(-8, y).Q(0, y + 9, 8, y).Q(0, y + 4, -8, y).Z(), inked(k.lips, 1.6));
      break;
    case Face::Grin:
    case Face::Excited: {
      Path d;
      d.M(-12, y - 2).Q(0, y - 4, 12, y - 2).Q(11, y + 16, 0, y + 16).Q(-11, y + 16, -12, y - 2).Z();
      s.path(d, inked(MOUTH, 2.2));
      s.path(Path().M(-10, y - 1.5).Q(0, y - 3, 10, y - 1.5).L(9, y + 3).Q(0, y + 2, -9, y + 3).Z(), flat(WHITE));
      s.ellipse(0, y + 11.5, 6, 3.2, flat(TONGUE));
      if (!k.man) s.path(d, line(k.lips, 1.6));
      break;
    }
    case Face::Talk:
      s.ellipse(0, y + 3, 7, 8.5, inked(MOUTH, 2.2));
      s.ellipse(0, y + 8, 4.5, 2.6, flat(TONGUE));
      if (!k.man) s.ellipse(0, y + 3, 7, 8.5, line(k.lips, 1.6));
      break;
    case Face::Wide:
    case Face::Whoa:
      s.ellipse(0, y + 3, 4.8, 6, inked(MOUTH, 2.2));
      break;
    case Face::Scream:
      s.ellipse(0, y + 5, 10, 13, inked(MOUTH, 2.4));
      s.ellipse(0, y + 13, 6, 3.5, flat(TONGUE));
      s.path(Path().M(-7, y - 4).Q(0, y - 7, 7, y - 4).L(6, y - 1).Q(0, y - 2, -6, y - 1).Z(), flat(WHITE));
      break;
    case Face::Hurt: {
      if (!k.man) {
        // A wail through clenched teeth: wide, square and turned down.
        Path d;
        d.M(-12, y + 9).L(-9, y).Q(0, y - 3, 9, y).L(12, y + 9).Q(0, y + 6, -12, y + 9).Z();
        s.path(d, inked(MOUTH, 2.2));
        s.path(Path().M(-9, y + 0.5).Q(0, y - 2.5, 9, y + 0.5).L(9.6, y + 3).Q(0, y + 0.5, -9.6, y + 3).Z(), flat(WHITE));
        s.path(d, line(k.lips, 1.6));
        break;
      }
      Path d;
      d.M(-11, y + 7).C(-7, y - 3, 7, y - 3, 11, y + 7).Q(0, y + 3, -11, y + 7).Z();
      s.path(d, inked(MOUTH, 2.2));
      break;
    }
    case Face::Shut:
      s.rect(-11, y - 2, 22, 11, 4, inked(WHITE, 2.2));
      s.path(Path().M(-10, y + 3.5).L(10, y + 3.5), line(INK, 1.5));
      for (double x : {-5.0, 0.0, 5.0}) s.path(Path().M(x, y - 1).L(x, y + 8), line(INK, 1.4));
      break;
    case Face::Sheepish:
      s.path(Path().M(-10, y + 1).L(-6, y + 4).L(-2, y + 1.5).L(2, y + 4.5).L(6, y + 1.5).L(10, y + 3),
             line(lips, 2.6));
      break;
    case Face::Think:
      s.path(Path().M(-3, y + 3).Q(3, y + 1, 8, y - 1), line(lips, 2.8));
      break;
    case Face::Dizzy:
      s.path(Path().M(-11, y + 2).Q(-5.5, y - 3, 0, y + 2).Q(5.5, y + 7, 11, y + 2), line(INK, 2.6));
      s.path(Path().M(1, y + 4).Q(4, y + 14, 8, y + 5).Z(), inked(TONGUE, 1.8));
      break;
    case Face::Smug:
      if (k.man)
        s.path(Path().M(-8, y + 2).Q(2, y + 7, 11, y - 3), line(INK, 2.8));
      else
        s.path(Path().M(-8, y + 2).Q(2, y + 9, 10, y - 3).Q(2, y + 4, -8, y + 2).Z(), inked(k.lips, 1.6));
      break;
    case Face::Pout:
      s.ellipse(0, y + 2, 5, 3.5, inked(k.man ? MOUTH : k.lips, 1.6));
      break;
  }
}

void head(Svg& s, const Rig& r, const Look& k) {
  const double rx = r.b.head_rx, ry = r.b.head_ry;
  const Face f = r.pose.face;
  s.open(translate(r.head.x, r.head.y) + " rotate(" + num(r.head_angle) + ")");
  // Ears, then the face.
  for (int i = 0; i < 2; ++i) {
    double sd = side(i);
    s.ellipse(sd * (rx - 1), ry * 0.12, 8, 10, inked(k.skin));
    s.path(Path().M(sd * (rx - 1), ry * 0.02).Q(sd * (rx + 3), ry * 0.14, sd * (rx - 1), ry * 0.26),
           line(shade(k.skin, 0.8), 1.8));
  }
  s.ellipse(0, 0, rx, ry, inked(k.skin));
  if (k.man) {
    // Sunburn: a redder brow and nose bridge.
    s.ellipse(0, -ry * 0.28, rx * 0.75, ry * 0.22, flat("#e8665a", "opacity=\"0.28\""));
  }
  hair_front(s, r, k);

  const double ex = rx * (k.man ? 0.38 : 0.37), ey = ry * (k.man ? 0.08 : 0.1);
  for (int i = 0; i < 2; ++i) {
    double sd = side(i);
    brow(s, k, f, sd * ex, ey - ry * 0.27, sd);
    eye(s, k, f, sd * ex, ey, sd);
  }
  if (k.glasses) {
    for (int i = 0; i < 2; ++i) s.circle(side(i) * ex, ey, 10.5, line(INK, 2.4));
    s.path(Path().M(-ex + 10, ey - 1).Q(0, ey - 5, ex - 10, ey - 1), line(INK, 2.2));
    for (int i = 0; i < 2; ++i)
      s.path(Path().M(side(i) * (ex + 10), ey - 2).L(side(i) * (rx - 1), ey - 4), line(INK, 2.2));
  }
  // Cheeks.
  bool blush = f != Face::Scream && f != Face::Dizzy;
  if (blush)
    for (int i = 0; i < 2; ++i)
      s.ellipse(side(i) * rx * 0.6, ry * 0.4, k.man ? 9 : 7, k.man ? 5 : 4,
                flat(k.man ? "#e24a3c" : "#ff7c8f", k.man ? "opacity=\"0.45\"" : "opacity=\"0.5\""));
  // Nose.
  if (k.man) {
    s.ellipse(0, ry * 0.3, 7.5, 6.5, inked("#ef6f5c", 2.2));
    s.ellipse(-2.5, ry * 0.26, 2.4, 1.6, flat("#ffffff", "opacity=\"0.6\""));
  } else {
    s.path(Path().M(-2, ry * 0.28).Q(1, ry * 0.34, 3, ry * 0.28), line(shade(k.skin, 0.7), 2));
  }
  double my = ry * (k.man ? 0.58 : 0.52);
  if (!k.man && k.lips_w != 1) s.open(scale_about(k.lips_w, 1, 0, my));
  mouth(s, k, f, my);
  if (!k.man && k.lips_w != 1) s.close();
  if (k.freckles)
    for (int i = 0; i < 2; ++i)
      for (Pt q : {Pt{-4, -2}, Pt{2, -4}, Pt{5, 1}, Pt{-1, 2}})
        s.circle(side(i) * rx * 0.55 + q.x, ry * 0.3 + q.y, 1.1, flat(shade(k.skin, 0.62)));
  if (k.mole) s.circle(rx * 0.3, my + 6, 1.6, flat(INK));
  if (k.man) {
    // Ginger moustache.
    for (int i = 0; i < 2; ++i) {
      double sd = side(i);
      Path d;
      d.M(0, my - 5)
          .C(sd * 6, my - 11, sd * 16, my - 10, sd * 19, my - 2)
          .C(sd * 13, my - 5, sd * 6, my - 4, 0, my - 5)
          .Z();
      s.path(d, inked(k.hair, 2));
    }
  }
  // Earrings.
  for (int i = 0; i < 2; ++i) {
    double sd = side(i);
    if (k.hoops) s.circle(sd * (rx + 1), ry * 0.12 + 15, 8, line(GOLD, 3));
    if (k.studs) s.circle(sd * (rx - 1), ry * 0.12 + 9, 2.6, inked(GOLD, 1.2));
  }
  s.close();
}

// ---- body ------------------------------------------------------------------

// The torso outline in torso-local coordinates (pelvis at 0,0, shoulders up).
std::vector<Pt> torso_points(const Body& b) {
  const double tl = b.torso;
  std::vector<Pt> l = {{-b.shoulder + 4, -tl - 2},
                       {-b.shoulder, -tl + 8},
                       {-b.chest, -tl * 0.68},
                       {-(b.waist + b.belly), -tl * 0.34},
                       {-b.hip, 0},
                       {-b.hip + 6, 9}};
  std::vector<Pt> pts = l;
  pts.push_back({0, 12});
  for (auto it = l.rbegin(); it != l.rend(); ++it) pts.push_back({-it->x, it->y});
  pts.push_back({0, -tl - 4});
  return pts;
}


void draw_shoe(Svg& s, const Look& k, Pt ankle, double sd) {
  Pt c = ankle + Pt{sd * 5, 3};
  switch (k.shoe_style) {
    case Shoes::Flats:
      s.ellipse(c, 12, 6.5, inked(k.shoes));
      break;
    case Shoes::Sneakers:
      s.ellipse(c, 13, 7.5, inked(WHITE));
      s.path(Path().M(c.x - 8, c.y + 3.5).L(c.x + 8, c.y + 3.5), line(k.shoes, 3));
      s.path(Path().M(c.x - 4, c.y - 3).L(c.x + 4, c.y - 3), line(k.shoes, 2.4));
      break;
    case Shoes::Heels: {
      Path d;
      d.M(c.x - sd * 10, c.y + 5).Q(c.x - sd * 12, c.y - 6, c.x, c.y - 5).L(c.x + sd * 13, c.y + 4).Q(c.x, c.y + 7,
                                                                                                     c.x - sd * 10,
                                                                                                     c.y + 5).Z();
      s.path(d, inked(k.shoes));
      s.path(Path().M(c.x - sd * 8, c.y + 5).L(c.x - sd * 9, c.y + 8.5), line(INK, 3.5));
      break;
    }
    case Shoes::FlipFlops:
      s.ellipse(c.x, c.y + 3, 13, 5, inked(k.shoes, 2.4));
      s.ellipse(c.x, c.y, 10, 5.5, inked(k.skin, 2));
      s.path(Path().M(c.x - 6, c.y + 1).L(c.x + sd * 2, c.y - 4).L(c.x + 6, c.y + 1), line(k.shoes, 2.4));
      break;
    case Shoes::SocksSandals:
      s.ellipse(c.x, c.y + 3, 14, 5.5, inked("#7a4a24", 2.4));
      s.ellipse(c.x, c.y, 11, 6, inked(WHITE, 2));
      s.path(Path().M(c.x - 9, c.y - 1).L(c.x + 9, c.y - 1), line("#8b5a2b", 3.4));
      break;
    case Shoes::Strappy:
      s.ellipse(c.x, c.y + 3, 12, 4.5, inked(k.shoes, 2.2));
      s.ellipse(c.x, c.y, 9.5, 5.5, inked(k.skin, 2));
      s.path(Path().M(c.x - 7, c.y - 1).L(c.x + 7, c.y - 1), line(k.shoes, 2.4));
      s.path(Path().M(c.x - 3, c.y - 4).L(c.x + 3, c.y + 2), line(k.shoes, 2));
      break;
  }
}

void legs(Svg& s, const Rig& r, const Look& k) {
  const Body& b = r.b;
  for (int i = 0; i < 2; ++i) {
    double sd = side(i);
    s.tube3(r.hip[i], r.knee[i], r.ankle[i], b.leg_w, k.skin);
    if (k.shoe_style == Shoes::SocksSandals)
      s.tube({lerp(r.knee[i], r.ankle[i], 0.5), r.ankle[i]}, b.leg_w + 1, WHITE, 2.4);
    draw_shoe(s, k, r.ankle[i], sd);
  }
  // Shorts: a cuff down each thigh; the seat comes with the torso.
  if (k.bottom_style == Bottom::CargoShorts || k.bottom_style == Bottom::DenimShorts) {
    bool cargo = k.bottom_style == Bottom::CargoShorts;
    double reach = cargo ? 0.8 : 0.36;
    for (int i = 0; i < 2; ++i) {
      Pt a = r.hip[i], e = lerp(r.hip[i], r.knee[i], reach);
      s.tube({a, e}, b.leg_w + (cargo ? 9 : 6), k.bottom, OUTLINE);
      if (cargo) {
        Pt m = lerp(a, e, 0.62);
        s.rect(m.x - 6, m.y - 5, 12, 10, 2, inked(shade(k.bottom, 0.88), 1.8));
      } else {
        s.path(Path().M(e + Pt{-9, 0}).L(e + Pt{9, 0}), line(tint(k.bottom, 0.5), 2));
      }
    }
  }
}

// The seat of a pair of shorts, over the hips.
void shorts_seat(Svg& s, const Rig& r, const Look& k) {
  const Body& b = r.b;
  if (k.bottom_style != Bottom::CargoShorts && k.bottom_style != Bottom::DenimShorts) return;
  bool cargo = k.bottom_style == Bottom::CargoShorts;
  double top = cargo ? -b.torso * 0.2 : -b.torso * 0.3;
  std::vector<Pt> seat = {r.local({-(b.waist + b.belly * 0.5), top}), r.local({b.waist + b.belly * 0.5, top}),
                          r.local({b.hip + 2, 6}),  r.hip[1] + Pt{0, 8}, r.local({0, 16}), r.hip[0] + Pt{0, 8},
                          r.local({-b.hip - 2, 6})};
  s.path(smooth(seat, true, 0.6), inked(k.bottom));
  if (!cargo) {
    s.path(Path().M(r.local({0, top + 6})).L(r.local({0, 12})), line(tint(k.bottom, 0.45), 2));
    s.path(Path().M(r.local({-b.waist, top + 4})).L(r.local({b.waist, top + 4})), line(tint(k.bottom, 0.45), 2));
  }
}

// Skirts follow the legs: the hem sits a fraction of the way down each leg.
void skirt(Svg& s, const Rig& r, const Look& k) {
  const Body& b = r.b;
  double reach = 0, flare = 0;
  switch (k.bottom_style) {
    case Bottom::MiniSkirt: reach = 0.34; flare = 10; break;
    case Bottom::DressSkirt: reach = 0.5; flare = 12; break;
    case Bottom::PuffSkirt: reach = 0.46; flare = 16; break;
    case Bottom::PhaSin: reach = 0.9; flare = 5; break;
    case Bottom::TightSkirt: reach = 0.44; flare = 3; break;
    case Bottom::Sarong: reach = 0.84; flare = 6; break;
    default: return;
  }
  auto along = [&](int i) {
    double total = b.thigh + b.shin, d = reach * total;
    if (d <= b.thigh) return lerp(r.hip[i], r.knee[i], d / b.thigh);
    return lerp(r.knee[i], r.ankle[i], (d - b.thigh) / b.shin);
  };
  Pt h0 = along(0), h1 = along(1);
  if (h0.x > h1.x) std::swap(h0, h1);
  double waist_y = -b.torso * 0.36;
  Pt wl = r.local({-(b.waist + 1), waist_y}), wr = r.local({b.waist + 1, waist_y});
  Pt hl = h0 + Pt{-flare, 0}, hr = h1 + Pt{flare, 0};
  Pt hipl = r.local({-b.hip - 1, 2}), hipr = r.local({b.hip + 1, 2});
  if (reach * (b.thigh + b.shin) > b.thigh) {
    // A long skirt hangs over the knees too.
    double kl = std::min(r.knee[0].x, r.knee[1].x) - b.leg_w * 0.5 - 4;
    double kr = std::max(r.knee[0].x, r.knee[1].x) + b.leg_w * 0.5 + 4;
    hipl.x = std::min(hipl.x, 2 * kl - (wl.x + hl.x) * 0.5);
    hipr.x = std::max(hipr.x, 2 * kr - (wr.x + hr.x) * 0.5);
    hipl.y = hipr.y = (r.knee[0].y + r.knee[1].y) * 0.5;
    hl.x = std::min(hl.x, kl);
    hr.x = std::max(hr.x, kr);
  }
  Path d;
  d.M(wl).Q(hipl + Pt{-2, 0}, hl).Q(lerp(hl, hr, 0.5) + Pt{0, 7}, hr).Q(hipr + Pt{2, 0}, wr).Z();
  s.path(d, inked(k.bottom));
  const std::string clip = s.uid("skirt");
  s.raw("<clipPath id=\"" + clip + "\"><path d=\"" + d.str() + "\"/></clipPath>");
  s.open("", "clip-path=\"url(#" + clip + ")\"");
  Pt mid_hem = lerp(hl, hr, 0.5) + Pt{0, 7};
  switch (k.bottom_style) {
    case Bottom::PhaSin:
    case Bottom::Sarong: {
      // Woven bands across the cloth, and a border at the hem.
      for (double t : {0.25, 0.5, 0.75}) {
        Pt a = lerp(lerp(wl, hl, t), lerp(wr, hr, t), 0.0), c = lerp(wr, hr, t);
        s.path(Path().M(a).L(c), line(k.bottom_accent, k.bottom_style == Bottom::PhaSin ? 3 : 5));
      }
      s.path(Path().M(hl + Pt{0, -6}).Q(mid_hem + Pt{0, -6}, hr + Pt{0, -6}), line(k.bottom_accent, 7));
      s.path(Path().M(hl + Pt{0, -6}).Q(mid_hem + Pt{0, -6}, hr + Pt{0, -6}), line(GOLD, 2));
      break;
    }
    case Bottom::PuffSkirt:
      for (int i = 0; i < 9; ++i) {
        Pt p = lerp(lerp(wl, hl, 0.3 + 0.3 * (i % 3)), lerp(wr, hr, 0.3 + 0.3 * (i % 3)), (i / 3 + 0.5) / 3.0);
        s.circle(p, 3.2, flat(k.bottom_accent));
      }
      break;
    case Bottom::MiniSkirt:
    case Bottom::DressSkirt:
    case Bottom::TightSkirt:
      s.path(Path().M(hl + Pt{2, -5}).Q(mid_hem + Pt{0, -5}, hr + Pt{-2, -5}),
             line(k.bottom_accent, k.bottom_style == Bottom::TightSkirt ? 2 : 3));
      s.path(Path().M(lerp(wl, hl, 0.2) + Pt{10, 4}).L(lerp(wl, hl, 0.85) + Pt{8, 0}),
             line(shade(k.bottom, 0.85), 2));
      s.path(Path().M(lerp(wr, hr, 0.2) + Pt{-10, 4}).L(lerp(wr, hr, 0.85) + Pt{-8, 0}),
             line(shade(k.bottom, 0.85), 2));
      break;
    default:
      break;
  }
  s.close();
}

void flower(Svg& s, Pt c, double r, const std::string& petal, const std::string& mid) {
  for (int i = 0; i < 5; ++i) s.circle(c + dir(i * 72.0) * r * 0.6, r * 0.55, flat(petal));
  s.circle(c, r * 0.32, flat(mid));
}

void torso(Svg& s, const Rig& r, const Look& k) {
  const Body& b = r.b;
  const double tl = b.torso;
  s.open(translate(r.pelvis.x, r.pelvis.y) + " rotate(" + num(r.pose.lean) + ")");
  // Neck.
  s.tube({{0, -tl + 6}, {0, -tl - b.neck - 6}}, k.man ? 22 : 15, k.skin);
  std::string body = smooth(torso_points(b), true);
  s.path(body, inked(k.skin));
  const std::string torso_id = s.uid("torso");
  const std::string clip = "clip-path=\"url(#" + torso_id + ")\"";
  s.raw("<clipPath id=\"" + torso_id + "\"><path d=\"" + body + "\"/></clipPath>");

  // The top covers the torso between two heights.
  auto band = [&](double y0, double y1, const std::string& fill) {
    s.open("", clip);
    s.rect(-80, y0, 160, y1 - y0, 0, flat(fill));
    s.close();
  };
  auto hem = [&](double y, const std::string& c = INK, double w = OUTLINE) {
    s.open("", clip);
    s.path(Path().M(-80, y).L(80, y), line(c, w));
    s.close();
  };
  const double waist_y = -tl * 0.36;
  switch (k.top_style) {
    case Top::Aloha: {
      band(-tl - 10, 14, k.top);
      s.open("", clip);
      // Hibiscus print.
      const std::vector<Pt> spots = {{-26, -50}, {8, -58}, {28, -36}, {-14, -24}, {18, -10},
                                     {-36, -4},  {40, -60}, {-40, -38}, {2, -36}, {34, 4}};
      for (std::size_t i = 0; i < spots.size(); ++i) {
        Pt p = spots[i];
        s.ellipse(p + Pt{7, 5}, 7, 3.5, flat("#3aa35b"), 30);
        flower(s, p, i % 2 ? 11 : 9, i % 3 == 0 ? "#ffffff" : k.top_accent, "#e0503c");
      }
      // Belly shading.
      s.path(Path().M(44, -40).Q(40, -4, 16, 8).Q(38, 2, 48, -22).Z(), flat(shade(k.top, 0.7), "opacity=\"0.3\""));
      s.close();
      // Open collar with a tuft of chest hair.
      s.path(Path().M(-12, -tl - 3).L(0, -tl + 22).L(12, -tl - 3).Z(), inked(k.skin, 2.4));
      s.path(Path().M(-4, -tl + 5).L(-1, -tl + 9).L(-4, -tl + 12).M(3, -tl + 6).L(6, -tl + 10).L(3, -tl + 13),
             line(k.hair, 1.8));
      s.path(Path().M(-16, -tl - 2).L(-4, -tl + 20).L(-20, -tl + 10).Z(), inked(tint(k.top, 0.25), 2.4));
      s.path(Path().M(16, -tl - 2).L(4, -tl + 20).L(20, -tl + 10).Z(), inked(tint(k.top, 0.25), 2.4));
      s.path(Path().M(0, -tl + 22).L(0, 12), line(shade(k.top, 0.7), 2));
      for (double y : {-tl + 34, -tl + 52, -8.0}) s.circle(4, y, 2.6, inked(WHITE, 1.4));
      break;
    }
    case Top::Tee:
      band(-tl - 10, waist_y + 4, k.top);
      s.path(Path().M(-10, -tl - 3).Q(0, -tl + 9, 10, -tl - 3), inked(k.skin, 2.4));
      hem(waist_y + 4);
      s.open("", clip);
      s.path(heart_path({-9, -tl * 0.66}, 6), inked(k.top_accent, 1.6));
      s.close();
      break;
    case Top::OffShoulder: {
      double top_y = -tl * 0.8;
      band(top_y, waist_y + 4, k.top);
      // Ruffled neckline.
      Path d;
      d.M(-b.chest - 4, top_y);
      for (int i = 0; i < 6; ++i) {
        double x0 = -b.chest - 4 + (2 * b.chest + 8) * i / 6.0, x1 = -b.chest - 4 + (2 * b.chest + 8) * (i + 1) / 6.0;
        d.Q((x0 + x1) / 2, top_y + 9, x1, top_y);
      }
      d.L(b.chest + 4, top_y - 5).L(-b.chest - 4, top_y - 5).Z();
      s.open("", clip);
      s.path(d, inked(tint(k.top, 0.35), 2.2));
      s.close();
      hem(waist_y + 4);
      if (k.necklace) {
        s.path(Path().M(-9, -tl - 1).Q(0, -tl + 12, 9, -tl - 1), line(GOLD, 2.4));
        s.circle(0, -tl + 9, 3, inked(GOLD, 1.2));
      }
      break;
    }
    case Top::ShirtDress:
      band(-tl - 10, 20, k.top);
      s.path(Path().M(-11, -tl - 3).L(-2, -tl + 10).L(-14, -tl + 6).Z(), inked(WHITE, 2.2));
      s.path(Path().M(11, -tl - 3).L(2, -tl + 10).L(14, -tl + 6).Z(), inked(WHITE, 2.2));
      for (double y : {-tl + 20, -tl + 32}) s.circle(0, y, 2.2, inked(WHITE, 1.2));
      s.open("", clip);
      s.rect(-60, waist_y - 4, 120, 7, 0, inked(k.top_accent, 2));
      s.close();
      break;
    case Top::CropTank: {
      double top_y = -tl * 0.78, bottom_y = -tl * 0.46;
      band(top_y, bottom_y, k.top);
      for (int i = 0; i < 2; ++i)
        s.path(Path().M(side(i) * (b.shoulder - 9), -tl).L(side(i) * (b.chest - 9), top_y), line(k.top, 4));
      hem(top_y, INK, 2.4);
      hem(bottom_y);
      s.open("", clip);
      s.path(Path().M(-b.chest, top_y + 9).L(b.chest, top_y + 9), line(k.top_accent, 4));
      s.close();
      s.circle(0, waist_y + 10, 1.8, flat(shade(k.skin, 0.6)));  // navel
      break;
    }
    case Top::PuffDress: {
      double top_y = -tl * 0.86;
      band(top_y, 20, k.top);
      s.open("", clip);
      for (int i = 0; i < 12; ++i) {
        Pt p{-24 + 16.0 * (i % 4), top_y + 9 + 12.0 * (i / 4) + (i % 2) * 5};
        s.circle(p, 2.8, flat(k.top_accent));
      }
      s.close();
      hem(top_y, INK, 2.4);
      s.open("", clip);
      s.rect(-60, waist_y - 3, 120, 7, 0, inked(k.accent, 2));
      s.close();
      s.path(Path().M(-2, waist_y).L(-12, waist_y + 14).L(-4, waist_y + 12).Z(), inked(k.accent, 2));
      s.path(Path().M(2, waist_y).L(12, waist_y + 14).L(4, waist_y + 12).Z(), inked(k.accent, 2));
      break;
    }
    case Top::Sabai: {
      // A fitted wrap, with the sash over one shoulder and across the chest.
      band(-tl * 0.74, waist_y + 4, k.top_accent);
      hem(-tl * 0.74, INK, 2.4);
      Path sash;
      sash.M(-b.shoulder - 2, -tl + 2)
          .L(-b.shoulder + 12, -tl - 3)
          .L(b.chest + 4, -tl * 0.44)
          .L(b.chest + 4, -tl * 0.28)
          .Z();
      s.open("", clip);
      s.path(sash, inked(k.top, 2.6));
      s.path(Path().M(-b.shoulder + 10, -tl - 1).L(b.chest + 4, -tl * 0.42), line(GOLD, 2.2));
      s.path(Path().M(-b.shoulder - 2, -tl + 6).L(b.chest + 4, -tl * 0.3), line(GOLD, 2.2));
      s.close();
      s.open("", clip);
      s.rect(-60, waist_y - 3, 120, 7, 0, inked(GOLD, 2));
      s.close();
      s.path(Path().M(-9, -tl - 1).Q(0, -tl + 10, 9, -tl - 1), line(GOLD, 2.4));
      break;
    }
    case Top::Bodycon: {
      double top_y = -tl * 0.8;
      band(top_y - 4, 20, k.top);
      // Sweetheart neckline in skin over the top edge.
      s.open("", clip);
      s.path(Path()
                 .M(-60, top_y - 20)
                 .L(60, top_y - 20)
                 .L(60, top_y - 2)
                 .L(b.chest - 2, top_y - 2)
                 .Q(b.chest * 0.5, top_y - 8, 0, top_y + 5)
                 .Q(-b.chest * 0.5, top_y - 8, -b.chest + 2, top_y - 2)
                 .L(-60, top_y - 2)
                 .Z(),
             flat(k.skin));
      s.path(Path()
                 .M(-b.chest - 4, top_y - 2)
                 .Q(-b.chest * 0.5, top_y - 8, 0, top_y + 5)
                 .Q(b.chest * 0.5, top_y - 8, b.chest + 4, top_y - 2),
             line(INK, 2.4));
      s.path(Path().M(-b.chest + 6, top_y + 14).Q(0, top_y + 24, b.chest - 6, top_y + 14), line(shade(k.top, 0.8), 2));
      s.close();
      for (int i = 0; i < 2; ++i)
        s.path(Path().M(side(i) * (b.shoulder - 8), -tl).L(side(i) * (b.chest - 6), top_y - 1), line(INK, 2));
      if (k.necklace) {
        s.path(Path().M(-10, -tl - 1).Q(0, -tl + 12, 10, -tl - 1), line(GOLD, 2.2));
        s.path(heart_path({0, -tl + 12}, 3.4), inked(GOLD, 1.2));
      }
      break;
    }
  }
  s.path(body, line(INK, OUTLINE));
  s.close();
}

// A hand at the end of its forearm. A fist is a ball with the thumb on the
// side toward the body; an open hand spreads four fingers along the forearm
// and its thumb to the body's side; a pointing hand is a fist with the
// index finger out.
void draw_hand(Svg& s, const Rig& r, const Look& k, int i, Hand shape) {
  const double hr = r.b.hand_r;
  const Pt wr = r.wrist[i], fore = wr - r.elbow[i];
  const double fl = fore.len();
  const Pt u = fl > 1e-6 ? fore * (1.0 / fl) : Pt{0, 1};
  Pt n{-u.y, u.x};  // across the hand, toward the body
  if ((n.x > 0) != (side(i) < 0)) n = n * -1.0;
  auto finger = [&](Pt from, Pt to, double w) { return std::pair<std::vector<Pt>, double>{{from, to}, w}; };
  std::vector<std::pair<std::vector<Pt>, double>> fingers;
  Pt palm = wr;
  double palm_r = hr;
  if (shape == Hand::Open) {
    palm = wr + u * (hr * 0.25);
    palm_r = hr * 0.92;
    for (double a : {-38.0, -13.0, 13.0, 38.0}) {
      const double rad = a * std::numbers::pi / 180;
      const Pt d = u * std::cos(rad) + n * std::sin(rad);
      const double len = std::fabs(a) > 20 ? hr * 1.25 : hr * 1.55;
      fingers.push_back(finger(palm + d * (palm_r * 0.4), palm + d * (palm_r + len), hr * 0.46));
    }
    fingers.push_back(finger(palm + n * (palm_r * 0.3), palm + (n * 0.9 + u * 0.35) * (palm_r + hr * 0.8), hr * 0.5));
  } else if (shape == Hand::Point) {
    fingers.push_back(finger(wr + u * (hr * 0.3), wr + u * (hr * 2.5), hr * 0.5));
  }
  const double edge = 2.4;  // fingers take a finer outline than the limbs
  for (const auto& [pts, w] : fingers) s.path(Path().M(pts[0]).L(pts[1]), line(INK, w + 2 * edge));
  s.circle(palm, palm_r, inked(k.skin));
  for (const auto& [pts, w] : fingers) s.path(Path().M(pts[0]).L(pts[1]), line(k.skin, w));
  if (shape != Hand::Open) {
    const Pt th = wr + n * (hr * 0.85) + u * (-hr * 0.15);
    s.circle(th, hr * 0.42, inked(k.skin, 2.2));
  }
}

void arm(Svg& s, const Rig& r, const Look& k, int i) {
  const Body& b = r.b;
  Pt sh = r.shoulder[i], el = r.elbow[i], wr = r.wrist[i];
  s.tube3(sh, el, wr, b.arm_w, k.skin);
  double sleeve = 0, extra = 6;
  std::string colour = k.top;
  switch (k.top_style) {
    case Top::Aloha: sleeve = 0.62; extra = 8; break;
    case Top::Tee: sleeve = 0.5; break;
    case Top::ShirtDress: sleeve = 0.45; break;
    default: sleeve = 0; break;
  }
  if (k.top_style == Top::PuffDress) {
    s.circle(lerp(sh, el, 0.2), b.arm_w * 0.95, inked(k.top));
    s.path(Path().M(lerp(sh, el, 0.2) + Pt{-5, 3}).Q(lerp(sh, el, 0.2) + Pt{0, 7}, lerp(sh, el, 0.2) + Pt{5, 3}),
           line(shade(k.top, 0.8), 1.8));
  } else if (k.top_style == Top::OffShoulder) {
    Pt a = lerp(sh, el, 0.32), c = lerp(sh, el, 0.55);
    s.tube({a, c}, b.arm_w + 6, tint(k.top, 0.35), 2.2);
  } else if (sleeve > 0) {
    Pt start = sh + (sh - el) * (0.12);
    s.tube({start, lerp(sh, el, sleeve)}, b.arm_w + extra, colour);
    if (k.top_style == Top::Aloha) {
      Pt m = lerp(sh, el, sleeve * 0.5);
      flower(s, m, 7, k.top_accent, "#e0503c");
    }
  }
  draw_hand(s, r, k, i, r.pose.hand[i].shape);
}

void held_item(Svg& s, const Rig& r, const Look& k) {
  // Held in both hands when they meet, else up in the right one.
  const bool one_hand = (r.wrist[0] - r.wrist[1]).len() > 40;
  Pt m = one_hand ? r.wrist[1] + Pt{0, -r.b.hand_r} : lerp(r.wrist[0], r.wrist[1], 0.5);
  switch (r.pose.held) {
    case Held::None:
      break;
    case Held::Notes: {
      const char* cols[] = {"#b08fd9", "#e8706a", "#7cc57a"};
      for (int i = 0; i < 3; ++i) {
        double a = -24 + 24.0 * i;
        s.open(rotate_about(a, m.x, m.y + 6));
        s.rect(m.x - 15, m.y - 36, 30, 42, 3, inked(cols[i], 2.2));
        s.rect(m.x - 11, m.y - 32, 22, 34, 2, line(tint(cols[i], 0.5), 1.6));
        s.text(m.x, m.y - 16, "฿", 15, tint(cols[i], 0.7), "Noto Sans Thai, Noto Sans");
        s.close();
      }
      break;
    }
    case Held::Purse: {
      // Hugged to her: the handle through her hands, the bag below them.
      Pt c = m + Pt{0, 20};
      s.path(Path().M(c.x - 12, c.y - 10).Q(c.x, c.y - 34, c.x + 12, c.y - 10), line(INK, 6));
      s.path(Path().M(c.x - 12, c.y - 10).Q(c.x, c.y - 34, c.x + 12, c.y - 10), line(GOLD, 2.8));
      Path bag;
      bag.M(c.x - 20, c.y - 10).L(c.x + 20, c.y - 10).L(c.x + 24, c.y + 16).Q(c.x, c.y + 21, c.x - 24, c.y + 16).Z();
      s.path(bag, inked(k.bag));
      s.path(Path().M(c.x - 20, c.y - 3).Q(c.x, c.y + 4, c.x + 20, c.y - 3), line(shade(k.bag, 0.75), 2.4));
      s.circle(c.x, c.y + 2, 3.4, inked(GOLD, 1.4));
      break;
    }
    case Held::Phone: {
      Pt c = r.wrist[1];
      s.rect(c.x - 7, c.y - 22, 14, 24, 3, inked("#34495e", 2.2));
      s.rect(c.x - 5, c.y - 19, 10, 16, 1.5, flat("#9fe3ff"));
      break;
    }
  }
  if (r.pose.held != Held::None && r.pose.held != Held::Phone)
    for (int i = one_hand ? 1 : 0; i < 2; ++i) draw_hand(s, r, k, i, Hand::Fist);
}

void sparkle(Svg& s, Pt c, double r, const std::string& col = "#ffe066") {
  Path d;
  d.M(c.x, c.y - r)
      .Q(c.x + r * 0.18, c.y - r * 0.18, c.x + r, c.y)
      .Q(c.x + r * 0.18, c.y + r * 0.18, c.x, c.y + r)
      .Q(c.x - r * 0.18, c.y + r * 0.18, c.x - r, c.y)
      .Q(c.x - r * 0.18, c.y - r * 0.18, c.x, c.y - r)
      .Z();
  s.path(d, inked(col, 1.8));
}

void drop(Svg& s, Pt c, double r, const std::string& col) {
  Path d;
  d.M(c.x, c.y - r * 1.6).Q(c.x + r * 1.1, c.y, c.x, c.y + r).Q(c.x - r * 1.1, c.y, c.x, c.y - r * 1.6).Z();
  s.path(d, inked(col, 1.8));
  s.ellipse(c.x - r * 0.3, c.y - r * 0.1, r * 0.22, r * 0.35, flat(WHITE));
}

void extras(Svg& s, const Rig& r, const Look& k) {
  const unsigned e = r.pose.extras;
  const double rx = r.b.head_rx, ry = r.b.head_ry;
  Pt hd = r.head;
  auto at_head = [&](Pt p) { return hd + rotate(p, r.head_angle); };
  if (e & Sparkle) {
    sparkle(s, at_head({-rx - 16, -ry * 0.7}), 9);
    sparkle(s, at_head({rx + 18, -ry * 0.2}), 7);
    sparkle(s, at_head({rx + 8, -ry - 12}), 5.5);
  }
  if (e & Sweat) drop(s, at_head({rx * 0.92, -ry * 0.45}), 5.5, "#8fd6ff");
  if (e & Tears) {
    const double ex = rx * 0.37, ey = ry * 0.1;
    for (int i = 0; i < 2; ++i) {
      double sd = side(i);
      Pt a = at_head({sd * ex, ey + 5}), b = at_head({sd * (ex + 4), ey + 24});
      s.tube({a, b}, 5, "#8fd6ff", 1.6);
      drop(s, at_head({sd * (ex + 9), ey + 34}), 4, "#8fd6ff");
    }
  }
  if (e & Shock) {
    for (int i = 0; i < 5; ++i) {
      double a = 180 - 60 + 30.0 * i;  // fanned over the head
      Pt p0 = at_head(dir(a) * (ry + 8)), p1 = at_head(dir(a) * (ry + 18));
      s.path(Path().M(p0).L(p1), line(INK, 3));
    }
  }
  if (e & (SpeedLeft | SpeedRight)) {
    double sd = (e & SpeedLeft) ? -1 : 1;
    Pt c = r.local({0, -r.b.torso * 0.5});
    for (int i = 0; i < 4; ++i) {
      double y = c.y - 40 + 26.0 * i;
      double x0 = c.x + sd * (r.b.chest + 26 + (i % 2) * 10), x1 = x0 + sd * (26 + (i % 2) * 12);
      s.path(Path().M(x0, y).L(x1, y), line(INK, 3, "opacity=\"0.55\""));
    }
  }
  if (e & Speech) {
    Pt m = at_head({rx * 0.35, ry * 0.6});
    for (int i = 0; i < 3; ++i) {
      Pt d = dir(40 + 35.0 * i);
      s.path(Path().M(m + Pt{d.x * (rx * 0.9), -d.y * 8}).L(m + Pt{d.x * (rx * 0.9 + 12), -d.y * 16}), line(INK, 2.8));
    }
  }
  if (e & Steam) {
    // Fuming: puffs off both sides of the head and a throbbing vein.
    for (int i = 0; i < 2; ++i) {
      const double sd = side(i);
      s.path(cloud_path(at_head({sd * (rx + 16), -ry * 0.85}), 22, 12), inked(WHITE, 2));
      s.path(cloud_path(at_head({sd * (rx + 27), -ry * 1.15}), 14, 8), inked(WHITE, 1.8));
    }
    const Pt v = at_head({rx * 0.62, -ry * 0.72});
    for (int q = 0; q < 4; ++q) {  // four bent strokes round a centre
      const double a = 90.0 * q + 45;
      s.path(Path().M(v + rotate({-4, -11}, a)).Q(v + rotate({-1, -4}, a), v + rotate({6, -9}, a)), line(INK, 6.4));
      s.path(Path().M(v + rotate({-4, -11}, a)).Q(v + rotate({-1, -4}, a), v + rotate({6, -9}, a)), line("#e8453c", 3.2));
    }
  }
  if (e & Hmm) {
    Pt p = at_head({rx + 10, -ry * 0.8});
    s.circle(p, 4, inked(WHITE, 1.8));
    s.circle(p + Pt{10, -12}, 6, inked(WHITE, 1.8));
  }
  if (e & WaveArcs) {
    Pt h = r.wrist[1];
    for (int i = 0; i < 2; ++i) {
      double rr = 18 + 9 * i;
      s.path(Path().M(h + Pt{rr * 0.5, -rr * 0.85}).Q(h + Pt{rr * 1.15, -rr * 0.2}, h + Pt{rr * 0.7, rr * 0.6}),
             line(INK, 2.6));
    }
  }
  if (e & DizzyStars) {
    Pt top = at_head({0, -ry - 14});
    s.ellipse(top, rx * 0.9, 9, line(INK, 1.6, "stroke-dasharray=\"4 4\" opacity=\"0.6\""));
    for (int i = 0; i < 3; ++i) {
      Pt p = top + Pt{-rx * 0.8 + rx * 0.8 * i, (i == 1) ? -9.0 : 5.0};
      s.path(star_path(p, 8, 3.6, 5), inked("#ffe066", 1.8));
    }
  }
  if (e & Dust) {
    for (int i = 0; i < 2; ++i) {
      Pt a = r.ankle[i] + Pt{side(i) * 16, 4};
      s.path(cloud_path(a, 22, 12), inked("#e9dcc3", 1.8));
    }
  }
  if (e & Bounce) {
    for (int i = 0; i < 3; ++i) {
      double x = W / 2 + r.pose.dx - 16 + 16 * i;
      s.path(Path().M(x, GROUND - 4).L(x + (i - 1) * 4, GROUND + 4), line(INK, 2.4, "opacity=\"0.6\""));
    }
  }
  (void)k;
}

}  // namespace

void draw_figure(Svg& s, const Body& b, const Look& k, const Pose& pose) {
  Rig r = build_rig(b, pose);
  // Ground shadow: it stays on the ground, so a jump shows the gap.
  double sw = pose.lying ? 100 : (pose.dy > 10 ? 64 : 54);
  s.ellipse(W / 2 + pose.dx * (pose.lying ? 0 : 1), GROUND - 1, sw, 7, flat("#2a1a10", "opacity=\"0.18\""));

  std::string tf;
  if (pose.lying) {
    // Flat on his back, head to the left, fitted into the lower half.
    double k2 = 0.74;
    Pt place{W / 2 + 26, GROUND - 34};
    tf = translate(place.x, place.y) + " rotate(-90) scale(" + num(k2) + ") " + translate(-r.pelvis.x, -r.pelvis.y);
  } else if (pose.rot != 0) {
    tf = rotate_about(pose.rot, W / 2 + pose.dx, GROUND);
  }
  s.open(tf);
  hair_back(s, r, k);
  legs(s, r, k);
  // The shirt of the man hangs over his shorts; everyone else tucks in.
  if (k.top_style == Top::Aloha) shorts_seat(s, r, k);
  torso(s, r, k);
  if (k.top_style != Top::Aloha) shorts_seat(s, r, k);
  skirt(s, r, k);
  head(s, r, k);
  for (int i = 0; i < 2; ++i) arm(s, r, k, i);
  held_item(s, r, k);
  extras(s, r, k);
  s.close();
}

}  // namespace art
