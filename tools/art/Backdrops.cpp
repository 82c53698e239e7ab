// The big pictures: the layered village backdrop (each layer on
// transparency so they stack), the five scene backdrops, the logo and the
// boot splash. A warm Thai-village palette; backgrounds carry softer
// outlines than the cast so the characters stay in front.
#include <cmath>
#include <functional>

#include "Figure.hpp"
#include "Pictures.hpp"
#include "Svg.hpp"

namespace art {

namespace {

// Builds the large pictures as SVG text, working from fixed coordinates with y growing downward.
// Small painters for palms, houses, clouds and the like take an Svg and add shapes to it, and the
// layer, scene and logo functions combine them. Order of calls is depth: a later shape covers an
// earlier one, so backgrounds come first. add_backdrops sends each painter through make, which
// hands it a fresh Svg and turns the result into a Picture. W and H size the canvas, but many
// paths spell out 1280 and 720 themselves, so changing the constants alone does not rescale a
// scene.
constexpr double W = 1280, H = 720;
const char* const GOLD = "#ffc83d";

// The outline is a darker shade of the fill instead of INK, which gives the softer edge that sets
// scenery apart from the cast. The last field is left empty, so no extra attributes are passed.
Paint soft(const std::string& fill, double w = 3) { return {fill, shade(fill, 0.72), w, ""}; }

// A sugar palm: a tall thin trunk with a round crown, the tree of the
// Thai countryside.
void sugar_palm(Svg& s, double x, double base, double h, double k = 1) {
  // The same curve is stroked twice, dark at 12 and then brown at 7, which leaves a rim of 2.5 on
  // either side. Both lines must keep the same points or the rim turns uneven.
  s.path(Path().M(x, base).Q(x + 6 * k, base - h * 0.5, x + 2 * k, base - h), line(shade("#8a5a34", 0.7), 12 * k));
  s.path(Path().M(x, base).Q(x + 6 * k, base - h * 0.5, x + 2 * k, base - h), line("#8a5a34", 7 * k));
  Pt top{x + 2 * k, base - h};
  for (int i = 0; i < 11; ++i) {
    // Eleven fronds fan out evenly around 180: i = 0 gives 60 degrees, i = 5 gives 180 and i = 10
    // gives 300.
    Pt tip = top + dir(180 + (i - 5) * 24.0) * (34 * k);
    s.path(Path().M(top).Q(top + (tip - top) * 0.6 + Pt{0, -6 * k}, tip), line("#3f8f3a", 9 * k));
  }
  // Drawn last so that the disc hides the place where the fronds meet the trunk.
  s.circle(top, 16 * k, soft("#4caf50", 2.4 * k));
}

// x and base mark the foot of the trunk, and lean is how far the top sits to the side, negative
// for left. h and lean are plain pixels; k scales stroke widths, fronds and nuts but not the
// height of the tree.
void coconut_palm(Svg& s, double x, double base, double h, double lean, double k = 1) {
  Pt top{x + lean, base - h};
  s.path(Path().M(x, base).Q(x + lean * 0.2, base - h * 0.6, top.x, top.y), line(shade("#a87b4f", 0.7), 18 * k));
  s.path(Path().M(x, base).Q(x + lean * 0.2, base - h * 0.6, top.x, top.y), line("#a87b4f", 12 * k));
  for (int i = 0; i < 5; ++i) {
    // Five bark rings at 15, 32, 49, 66 and 83 percent of the height. Their sideways offset comes
    // from fixed fractions of lean, not from the trunk curve, so reshaping the trunk means
    // retuning these numbers too.
    double y = base - h * (0.15 + 0.17 * i);
    s.path(Path().M(x + lean * (0.03 + 0.18 * i) - 6 * k, y).L(x + lean * (0.03 + 0.18 * i) + 6 * k, y - 2),
           line(shade("#a87b4f", 0.7), 2.4));
  }
  for (int i = 0; i < 7; ++i) {
    double a = 180 + (i - 3) * 34.0;
    // The tip is pushed down by 30 while the control point below is lifted by 10, which makes each
    // frond rise from the crown and then droop.
    Pt tip = top + dir(a) * (90 * k) + Pt{0, 30 * k};
    Pt mid = top + dir(a) * (50 * k) + Pt{0, -10 * k};
    s.path(Path().M(top).Q(mid, tip), line("#2e7d32", 16 * k));
    s.path(Path().M(top).Q(mid, tip), line("#4caf50", 10 * k));
  }
  for (Pt d : {Pt{-8, 8}, Pt{6, 10}, Pt{0, 16}}) s.circle(top + d * k, 8 * k, soft("#7a5230", 2));
}

// (x, y) is the middle of the house at floor level, not the ground: the posts reach 60 * k further
// down. At y = 372 and k = 0.62 they end at about 409.
void stilt_house(Svg& s, double x, double y, double k = 1) {
  // Maps house coordinates to the canvas. The s.rect calls below do the same sum by hand, because
  // a rect needs its size scaled as well as its corner.
  auto P = [&](double px, double py) { return Pt{x + px * k, y + py * k}; };
  for (double px : {-70.0, -30.0, 30.0, 70.0}) s.path(Path().M(P(px, 0)).L(P(px, 60)), line("#6d4c2f", 8 * k));
  s.rect(x - 86 * k, y - 70 * k, 172 * k, 74 * k, 0, soft("#b07a48"));
  // Seven seams split the 172 wide wall into eight boards of 21.5 each. The loop starts at 1 and
  // stops before 8 because the wall's own outline already draws both ends.
  for (int i = 1; i < 8; ++i)
    s.path(Path().M(P(-86 + i * 21.5, -70)).L(P(-86 + i * 21.5, 4)), line(shade("#b07a48", 0.8), 2));
  s.rect(x - 24 * k, y - 52 * k, 30 * k, 56 * k, 0, soft("#5d3b22"));
  s.rect(x + 30 * k, y - 52 * k, 34 * k, 26 * k, 0, soft("#ffd27a"));
  // Painted after the wall, with the eaves at -62 reaching below the wall top at -70, so no gap
  // shows between them.
  s.path(Path().M(P(-110, -62)).L(P(0, -140)).L(P(110, -62)).Z(), soft("#c0553a"));
  s.path(Path().M(P(0, -140)).L(P(0, -156)), line("#c0553a", 5 * k));
  s.path(Path().M(P(-90, 4)).L(P(90, 4)), line("#6d4c2f", 6 * k));
}

// A chedi: bell-shaped stupa with a golden spire.
void chedi(Svg& s, double x, double base, double h, const std::string& body, const std::string& spire) {
  // w is half the width of the base, so a chedi of height 100 is 84 wide. The parts stack by
  // fractions of h: plinth to 0.12, step to 0.2, bell to 0.58, spire to 1.
  double w = h * 0.42;
  s.rect(x - w, base - h * 0.12, 2 * w, h * 0.12, 0, soft(body, 2.4));
  s.rect(x - w * 0.82, base - h * 0.2, 1.64 * w, h * 0.08, 0, soft(body, 2.4));
  s.path(Path()
             .M(x - w * 0.72, base - h * 0.2)
             .C(x - w * 0.76, base - h * 0.5, x - w * 0.3, base - h * 0.56, x, base - h * 0.58)
             .C(x + w * 0.3, base - h * 0.56, x + w * 0.76, base - h * 0.5, x + w * 0.72, base - h * 0.2)
             .Z(),
         soft(body, 2.4));
  // The spire starts at 0.56, a little below the bell's top at 0.58, so the two overlap and the
  // join stays covered.
  s.path(Path().M(x - w * 0.18, base - h * 0.56).L(x, base - h).L(x + w * 0.18, base - h * 0.56).Z(), soft(spire, 2.4));
  // The rings narrow with the spire: (1 - t) / 0.34 is 1 at t = 0.66 and about 0.53 at t = 0.82.
  for (double t : {0.66, 0.74, 0.82})
    s.path(Path().M(x - w * 0.14 * (1 - t) / 0.34 * 1.2, base - h * t).L(x + w * 0.14 * (1 - t) / 0.34 * 1.2, base - h * t),
           line(shade(spire, 0.7), 2));
}

// Fills the whole canvas, so it has to be the first thing a scene draws; whatever came before it
// would be covered.
void sky_gradient(Svg& s, const std::vector<std::pair<double, std::string>>& stops) {
  s.rect(0, 0, W, H, 0, flat(gradient(s, s.uid("sky"), stops)));
}

void sun(Svg& s, Pt c, double r, const std::string& col = "#fff3b8") {
  // The halo is 2.6 times the radius, about 151 for the village sun of 58, and fades to nothing at
  // its edge. It goes under the disc so that the disc keeps its own colour.
  s.circle(c, r * 2.6, flat(radial(s, s.uid("glow"), {{0, "#fff6d0@0.8"}, {1, "#fff6d0@0"}})));
  s.circle(c, r, {col, "#ffd36b", 4, ""});
}

void cloud(Svg& s, Pt c, double w, double h, double opacity = 1) {
  std::string d = cloud_path(c, w, h);
  // The same opacity is applied to the body and to the shading stroke under it, so a faint cloud
  // fades as a whole.
  s.path(d, {"#ffffff", "#d9c9b8", 3, "opacity=\"" + num(opacity) + "\""});
  s.path(Path().M(c.x - w * 0.36, c.y + h * 0.36).Q(c.x, c.y + h * 0.5, c.x + w * 0.36, c.y + h * 0.36),
         line("#f3e3d0", 5, "opacity=\"" + num(opacity) + "\""));
}

// ---- the layered village backdrop -------------------------------------------

void layer_sky(Svg& s) {
  sky_gradient(s, {{0, "#4fb0e6"}, {0.45, "#8fd0ef"}, {0.72, "#cfe9e6"}, {0.88, "#ffe2b0"}, {1, "#ffd19a"}});
  sun(s, {1030, 150}, 58);
}

void layer_clouds(Svg& s) {
  cloud(s, {200, 120}, 240, 70);
  cloud(s, {520, 70}, 170, 50, 0.95);
  cloud(s, {760, 200}, 260, 74);
  cloud(s, {1160, 90}, 200, 58, 0.95);
  cloud(s, {380, 270}, 150, 40, 0.85);
  cloud(s, {1010, 300}, 170, 44, 0.85);
}

void layer_hills(Svg& s) {
  // Far blue-green hills with a little golden chedi on top.
  s.path(Path()
             .M(0, 360)
             .C(120, 300, 240, 290, 360, 330)
             .C(460, 250, 600, 250, 700, 320)
             .C(820, 270, 980, 260, 1090, 320)
             .C(1170, 290, 1240, 300, 1280, 320)
             .L(1280, 720)
             .L(0, 720)
             .Z(),
         soft("#93c4ad"));
  chedi(s, 575, 262, 70, "#f4ead6", GOLD);
  // Near green hills with rice terraces.
  Path near;
  // Kept in a variable because the same outline serves as the visible hill and as the clip for the
  // terraces; a change to the curve carries over to both.
  near.M(0, 420).C(160, 360, 300, 350, 430, 390).C(560, 340, 720, 340, 860, 390).C(980, 350, 1140, 350, 1280, 390)
      .L(1280, 720).L(0, 720).Z();
  s.path(near, soft("#7dbb5c"));
  std::string clip = s.uid("near");
  s.def("<clipPath id=\"" + clip + "\"><path d=\"" + near.str() + "\"/></clipPath>");
  // The terrace lines run from edge to edge and would stray above the hill where it dips, so they
  // are drawn inside a clipped group.
  s.open("", "clip-path=\"url(#" + clip + ")\"");
  for (int i = 0; i < 6; ++i) {
    double y = 384 + i * 16;
    s.path(Path().M(0, y + 30).C(300, y - 20, 500, y + 10, 760, y - 6).C(980, y - 20, 1120, y + 6, 1280, y - 4),
           line("#a6d67a", 4, "opacity=\"0.7\""));
  }
  // The group must end before the trees and the house are drawn. Inside it, whatever stands above
  // the hill's outline would be cut away.
  s.close();
  sugar_palm(s, 150, 400, 150, 0.9);
  sugar_palm(s, 205, 405, 118, 0.75);
  stilt_house(s, 960, 372, 0.62);
  sugar_palm(s, 1110, 392, 160, 0.95);
  sugar_palm(s, 700, 372, 110, 0.7);
}

void grass_tuft(Svg& s, double x, double y, double k = 1, const std::string& c = "#5fa843") {
  s.path(Path().M(x - 10 * k, y).Q(x - 12 * k, y - 14 * k, x - 16 * k, y - 20 * k).M(x, y).Q(x, y - 18 * k, x + 2 * k, y - 26 * k)
             .M(x + 10 * k, y).Q(x + 12 * k, y - 14 * k, x + 18 * k, y - 18 * k),
         line(c, 4 * k));
}

void flowers(Svg& s, double x, double y, const std::string& c) {
  for (int i = 0; i < 3; ++i) {
    // x and y give the centre of the clump at blossom height, with stalks hanging 14 below. The
    // three flowers sit at -14, 0 and +14, the middle one raised by 8.
    Pt p{x + i * 14.0 - 14, y - (i % 2) * 8.0};
    s.path(Path().M(p).L(p.x, p.y + 14), line("#4f8f35", 3));
    // Five petals, 72 degrees apart, overlap around the middle; the yellow centre is drawn after
    // them to cover the overlap.
    for (int j = 0; j < 5; ++j) s.circle(p + dir(j * 72.0) * 4.5, 4, flat(c));
    s.circle(p, 3, flat("#fff2a0"));
  }
}

void layer_ground(Svg& s) {
  // A grass verge, the packed-earth yard everyone stands on, and a path.
  Path yard;
  yard.M(0, 392).C(200, 380, 400, 396, 640, 388).C(880, 380, 1080, 396, 1280, 386).L(1280, 720).L(0, 720).Z();
  s.path(yard, soft("#86c25e"));
  Path earth;
  // Follows the grass edge 20 to 24 lower at each point, and that difference is the visible grass
  // verge. Move both curves together to keep its width.
  earth.M(0, 412).C(220, 404, 440, 418, 640, 410).C(860, 402, 1080, 416, 1280, 408).L(1280, 720).L(0, 720).Z();
  s.path(earth, flat(gradient(s, s.uid("earth"), {{0, "#e8c48a"}, {1, "#d29a5c"}})));
  // The earth has no outline of its own, since that would also run down the sides of the canvas.
  // Its top edge is stroked separately, with the same points as above.
  s.path(Path().M(0, 412).C(220, 404, 440, 418, 640, 410).C(860, 402, 1080, 416, 1280, 408),
         line(shade("#86c25e", 0.72), 3));
  // The path winding off toward the hills.
  s.path(Path().M(520, 720).C(560, 600, 700, 520, 690, 412).L(760, 412).C(790, 520, 760, 620, 820, 720).Z(),
         flat("#f0d4a0", "opacity=\"0.7\""));
  for (Pt p : {Pt{120, 520}, Pt{360, 470}, Pt{980, 500}, Pt{1180, 560}, Pt{640, 600}, Pt{260, 650}, Pt{1040, 660}})
    s.ellipse(p, 14, 6, soft("#c4a27a", 2.4));
  // Tufts low on the canvas are nearer the viewer, so those past y = 600 are drawn 1.6 times as
  // large as the ones along the verge.
  for (Pt p : {Pt{60, 700}, Pt{300, 712}, Pt{900, 706}, Pt{1220, 700}, Pt{460, 430}, Pt{1100, 428}, Pt{40, 430}})
    grass_tuft(s, p.x, p.y, p.y > 600 ? 1.6 : 1);
  flowers(s, 180, 700, "#ff7eb0");
  flowers(s, 1080, 710, "#ffd447");
  flowers(s, 820, 432, "#ffffff");
}

// ---- scenes ----------------------------------------------------------------

void scene_airport(Svg& s) {
  s.rect(0, 0, W, H, 0, flat("#e9e2d6"));
  // Big windows onto the apron and a plane.
  s.rect(60, 60, 1160, 300, 0, flat(gradient(s, s.uid("win"), {{0, "#7cc8f0"}, {1, "#d8f0f6"}})));
  cloud(s, {300, 130}, 200, 50, 0.9);
  cloud(s, {980, 110}, 160, 40, 0.9);
  s.rect(60, 300, 1160, 60, 0, flat("#a3a9ad"));
  Path plane;
  plane.M(330, 280).L(860, 270).Q(940, 272, 960, 292).Q(940, 310, 860, 310).L(330, 314).Q(300, 300, 330, 280).Z();
  s.path(plane, soft("#fdfdfd"));
  s.path(Path().M(380, 282).L(330, 190).L(370, 190).L(450, 280).Z(), soft("#ff8a3d"));
  s.path(Path().M(600, 300).L(520, 350).L(580, 350).L(680, 300).Z(), soft("#d7dde2"));
  for (int i = 0; i < 9; ++i) s.circle(470 + i * 40, 290, 6, flat("#5aa9e6"));
  s.path(Path().M(340, 298).L(950, 292), line("#ff8a3d", 5));
  // Seven window bars on six gaps of 193.3: the first is centred at 60 and the last at about 1220,
  // the two ends of the glass. They come after the plane so that it appears to stand outside.
  for (int i = 0; i <= 6; ++i) s.rect(60 + i * 193.3 - 6, 60, 12, 300, 0, flat("#b8b2a6"));
  s.rect(40, 48, 1200, 16, 0, soft("#9a948a"));
  s.rect(40, 356, 1200, 16, 0, soft("#9a948a"));
  // Departure board.
  s.rect(470, 384, 340, 0, 0, flat("none"));
  // Polished floor.
  s.rect(0, 372, W, H - 372, 0, flat(gradient(s, s.uid("floor"), {{0, "#d9d1c4"}, {1, "#c2b6a3"}})));
  // Perspective for the floor: the lines are 40 apart at the back edge and 140 apart at the
  // bottom, so they all aim at one point near (640, 233).
  for (int i = -6; i <= 14; ++i) s.path(Path().M(640 + i * 40, 372).L(640 + i * 140, 720), line("#b5a892", 2));
  // The gaps grow by 20 towards the viewer, 70, 90 and then 110, to match the spreading lines
  // above.
  for (double y : {420.0, 490.0, 580.0, 690.0}) s.path(Path().M(0, y).L(W, y), line("#b5a892", 2));
  s.ellipse(300, 500, 180, 26, flat("#ffffff", "opacity=\"0.25\""));
  // Departures board hanging in front of the windows.
  s.path(Path().M(560, 0).L(560, 70).M(720, 0).L(720, 70), line("#6d6d6d", 5));
  s.rect(500, 70, 280, 110, 10, soft("#263238"));
  // The string mixes Latin and Thai, so a font for each script is named.
  s.text(640, 94, "DEPARTURES  ขาออก", 20, "#ffd447", "Noto Sans, Noto Sans Thai");
  for (int i = 0; i < 3; ++i) {
    double y = 122 + i * 20;
    s.rect(520, y - 6, 60, 12, 2, flat("#ffd447", "opacity=\"0.85\""));
    s.rect(592, y - 6, 110, 12, 2, flat("#fff3c4", "opacity=\"0.7\""));
    s.rect(714, y - 6, 46, 12, 2, flat(i == 1 ? "#ff6b6b" : "#7cdb8a", "opacity=\"0.9\""));
  }
  // Seats and a potted palm.
  for (int i = 0; i < 5; ++i) {
    double x = 880 + i * 64;
    s.rect(x, 400, 56, 40, 8, soft("#3d7fc4"));
    s.rect(x + 4, 436, 48, 14, 4, soft("#2f6aa8"));
  }
  s.path(Path().M(880, 452).L(1200, 452), line("#6d6d6d", 6));
  s.rect(96, 400, 56, 60, 6, soft("#c0553a"));
  for (int i = 0; i < 7; ++i) {
    Pt top{124, 402};
    // Seven leaves from 90 to 270 degrees, 80 long, with the tips lowered by 16. They start at
    // (124, 402), the middle of the pot and just inside its rim.
    Pt tip = top + dir(180 + (i - 3) * 30.0) * 80 + Pt{0, 16};
    s.path(Path().M(top).Q(top + (tip - top) * 0.5 + Pt{0, -20}, tip), line("#3f8f3a", 12));
  }
}

void scene_beach(Svg& s) {
  sky_gradient(s, {{0, "#4fb6ea"}, {0.5, "#a8def0"}, {0.62, "#ffe7bf"}, {1, "#ffd9a0"}});
  sun(s, {1060, 120}, 52);
  cloud(s, {260, 110}, 220, 60, 0.95);
  cloud(s, {700, 80}, 160, 44, 0.9);
  // Limestone islands on the horizon.
  for (auto [x, w, h] : std::vector<std::tuple<double, double, double>>{{880, 110, 150}, {990, 70, 100}, {200, 90, 90}}) {
    // x is the middle of the island and w half its width. The foot is at 330, two pixels below the
    // top of the sea, which is painted afterwards and gives a straight waterline.
    s.path(Path().M(x - w, 330).C(x - w, 330 - h, x - w * 0.4, 330 - h * 1.1, x, 330 - h).C(x + w * 0.5, 330 - h * 1.05,
                                                                                        x + w, 330 - h * 0.6, x + w, 330)
               .Z(),
           soft("#7faf8a", 2.4));
    s.path(Path().M(x - w * 0.6, 330 - h * 0.85).Q(x, 330 - h * 1.15, x + w * 0.5, 330 - h * 0.9), line("#5e9e5a", 10));
  }
  // Sea.
  s.rect(0, 328, W, 120, 0, flat(gradient(s, s.uid("sea"), {{0, "#3fb3c9"}, {1, "#7fe0d6"}})));
  for (int i = 0; i < 10; ++i) {
    // The remainder by 3 spreads the ripples over three rows at 350, 376 and 402, so they don't
    // line up as one stripe.
    double x = 60 + i * 124, y = 350 + (i % 3) * 26;
    s.path(Path().M(x, y).Q(x + 20, y - 8, x + 40, y), line("#e8fffb", 3));
  }
  // A long-tail boat with a garland on its bow.
  s.path(Path().M(520, 360).L(700, 360).Q(760, 356, 780, 330).Q(740, 382, 540, 380).Z(), soft("#8a5a34"));
  s.path(Path().M(540, 364).L(740, 362), line("#3fb3c9", 3));
  for (int i = 0; i < 4; ++i) s.circle(770 - i * 6.0, 334 + i * 6.0, 4.5, flat(i % 2 ? "#ff4f7b" : "#ffd447"));
  s.path(Path().M(530, 362).L(500, 396), line("#5d5d5d", 5));
  // Sand, surf line and the things of a beach.
  Path sand;
  // The control points keep this edge between 420 and 446, above the sea's lower end at 448, so
  // the water always runs under the sand. The surf line repeats the curve and must change with it.
  sand.M(0, 440).C(300, 420, 700, 446, 1280, 424).L(1280, 720).L(0, 720).Z();
  s.path(sand, flat(gradient(s, s.uid("sand"), {{0, "#ffe3a8"}, {1, "#f2c57a"}})));
  s.path(Path().M(0, 440).C(300, 420, 700, 446, 1280, 424), line("#ffffff", 8, "opacity=\"0.85\""));
  // The two palms lean towards each other, +90 on the left and -120 on the right, and frame the
  // scene.
  coconut_palm(s, 110, 560, 330, 90, 1.0);
  coconut_palm(s, 1200, 600, 360, -120, 1.05);
  // Umbrella and a towel.
  s.path(Path().M(980, 560).L(1010, 360), line("#6d4c2f", 7));
  // The canopy goes over the pole and hides its top end.
  s.path(Path().M(880, 400).Q(1010, 290, 1140, 380).Q(1010, 370, 880, 400).Z(), soft("#ff6b5b"));
  s.path(Path().M(960, 372).Q(1010, 300, 1060, 372), line("#ffffff", 12, "opacity=\"0.8\""));
  s.path(Path().M(860, 600).L(1080, 584).L(1100, 640).L(880, 660).Z(), soft("#4fc3f7"));
  s.path(Path().M(866, 620).L(1090, 604), line("#ffffff", 8));
  for (Pt p : {Pt{300, 640}, Pt{620, 690}, Pt{1180, 690}}) s.path(star_path(p, 12, 5, 5, 10), soft("#ff9e80", 2.4));
  for (Pt p : {Pt{420, 580}, Pt{760, 640}}) s.ellipse(p, 10, 6, soft("#ffffff", 2.4));
}

void scene_condo(Svg& s) {
  // A rented condo: warm wall, big window on the city at dusk, parquet.
  s.rect(0, 0, W, H, 0, flat("#f4e3c8"));
  s.rect(0, 0, W, 60, 0, flat("#eed7b4"));
  s.rect(300, 70, 680, 290, 6, soft("#8a6a4a", 5));
  s.rect(312, 82, 656, 266, 0, flat(gradient(s, s.uid("dusk"), {{0, "#ff9a6b"}, {0.6, "#ffc98a"}, {1, "#ffe3b0"}})));
  s.circle(820, 300, 40, flat("#fff0c0"));
  // Skyline.
  const std::vector<std::pair<double, double>> towers = {{312, 180}, {370, 130}, {430, 210}, {500, 150}, {560, 110},
                                                         {640, 190}, {700, 140}, {770, 200}, {840, 120}, {910, 170}};
  for (std::size_t i = 0; i < towers.size(); ++i) {
    auto [x, top] = towers[i];
    // The last tower has no neighbour and runs to 968, the right edge of the glass (312 + 656).
    // The first gets 370 - 312 = 58.
    double w = i + 1 < towers.size() ? towers[i + 1].first - x : 968 - x;
    s.rect(x, top, w, 348 - top, 0, flat(i % 2 ? "#b5738a" : "#9a6480"));
    // The limits keep the lit windows inside their tower: the lowest row ends before 340, above
    // the sill at 348, and the last column ends before the tower's right edge.
    for (double y = top + 16; y < 330; y += 26)
      for (double wx = x + 10; wx < x + w - 10; wx += 18) s.rect(wx, y, 8, 10, 0, flat("#ffe08a", "opacity=\"0.8\""));
  }
  s.path(Path().M(640, 82).L(640, 348), line("#8a6a4a", 8));
  s.path(Path().M(312, 215).L(968, 215), line("#8a6a4a", 6));
  // Curtains.
  for (int i = 0; i < 2; ++i) {
    double x = i == 0 ? 250 : 1030;
    // d mirrors the second curtain. The left one spans 210 to 320 at the top, the right one 1070
    // to 960, so both drape in towards the window.
    double d = i == 0 ? 1 : -1;
    s.path(Path().M(x - 40 * d, 56).L(x + 70 * d, 56).Q(x + 30 * d, 200, x + 60 * d, 380).L(x - 40 * d, 380).Z(),
           soft("#d9544d"));
    s.path(Path().M(x, 60).Q(x - 6 * d, 200, x + 10 * d, 376), line(shade("#d9544d", 0.8), 3));
  }
  s.path(Path().M(200, 56).L(1080, 56), line("#6d4c2f", 8));
  // A wall air conditioner and a calendar.
  s.rect(1110, 90, 150, 54, 10, soft("#fbfbf7"));
  s.path(Path().M(1122, 130).L(1248, 130), line("#c9c9c0", 3));
  s.rect(110, 120, 90, 110, 4, soft("#fffaf0"));
  s.rect(110, 120, 90, 26, 0, soft("#e74c3c"));
  // Twelve day cells in four columns and three rows; i / 4 is integer division and gives the row.
  for (int i = 0; i < 12; ++i) s.rect(120 + (i % 4) * 20, 156 + (i / 4) * 22, 12, 12, 2, flat("#e2d4bf"));
  s.circle(180, 200, 10, line("#e74c3c", 3));
  // Parquet floor.
  s.rect(0, 380, W, H - 380, 0, flat(gradient(s, s.uid("wood"), {{0, "#c98a52"}, {1, "#a86a3a"}})));
  // The skirting board covers the line where wall and floor meet, along with the lower hems of the
  // curtains at 380.
  s.rect(0, 372, W, 14, 0, soft("#7a4e2c"));
  for (int row = 0; row < 7; ++row) {
    double y = 386 + row * 50;
    s.path(Path().M(0, y).L(W, y), line("#8a5a32", 2));
    for (int i = 0; i < 9; ++i) {
      // Odd rows shift by 80, half a plank, so the joints are staggered from row to row.
      double x = i * 160 + (row % 2) * 80;
      s.path(Path().M(x, y).L(x, y + 50), line("#8a5a32", 2));
    }
  }
  // Sofa against the wall, a TV, a plant.
  s.rect(40, 290, 210, 110, 20, soft("#5b8ccf"));
  s.rect(30, 330, 40, 80, 14, soft("#4a78b8"));
  s.rect(220, 330, 40, 80, 14, soft("#4a78b8"));
  s.rect(70, 340, 150, 40, 10, soft("#6e9fdf"));
  s.rect(1090, 250, 170, 110, 6, soft("#263238"));
  s.rect(1100, 260, 150, 90, 2, flat("#4f7d9a"));
  s.rect(1080, 360, 190, 40, 4, soft("#8a5a34"));
  s.rect(1000, 300, 50, 70, 8, soft("#f0f0ea"));
  for (int i = 0; i < 5; ++i) {
    Pt b{1025, 302};
    s.path(Path().M(b).Q(b + dir(180 + (i - 2) * 26.0) * 40 + Pt{0, -10}, b + dir(180 + (i - 2) * 30.0) * 70),
           line("#3f8f3a", 10));
  }
}

void scene_night(Svg& s) {
  // A village soi after dark: shophouses, a neon bar sign, string lights.
  sky_gradient(s, {{0, "#0f1b3d"}, {0.6, "#23306a"}, {1, "#3a3f7a"}});
  for (int i = 0; i < 40; ++i) {
    // The remainders scatter the stars without a random generator, so every run draws the same
    // sky. Star 1 falls at (337, 191) and star 4 wraps round to (68, 244), before the shift of 10.
    double x = std::fmod(i * 337.0, 1280), y = std::fmod(i * 191.0, 260);
    s.circle(x, y + 10, i % 5 == 0 ? 2.6 : 1.6, flat("#fffbe0", "opacity=\"0.85\""));
  }
  s.circle(1080, 110, 46, flat("#fff5cc"));
  // A second disc in the colour of the sky's middle stop bites into the moon and leaves a
  // crescent.
  s.circle(1100, 100, 40, flat("#23306a"));
  // Shophouses.
  const std::vector<std::tuple<double, double, double, std::string>> houses = {
      {0, 160, 220, "#3e3558"}, {220, 210, 250, "#4a3f66"}, {430, 150, 270, "#3a3152"},
      {740, 220, 230, "#453a60"}, {960, 200, 250, "#3c3356"}, {1160, 120, 210, "#4a3f66"}};
  // Each entry holds left edge, top, width and colour. The walls go down to 420, and the street
  // painted later covers their feet.
  for (auto& [x, y, w, c] : houses) {
    s.rect(x, y, w, 420 - y, 0, soft(c, 2.4));
    // A window is lit when wx + wy leaves less than 1.5 after dividing by 3. A step of 60 sideways
    // keeps that remainder, so a floor is lit or dark as a whole, while 64 down shifts it by one:
    // the first house has rows at 190, 254 and 318 with remainders 1, 2 and 0, so lit, dark, lit.
    for (double wy = y + 30; wy < 330; wy += 64)
      for (double wx = x + 24; wx < x + w - 40; wx += 60)
        s.rect(wx, wy, 34, 38, 3, flat(std::fmod(wx + wy, 3) < 1.5 ? "#ffd27a" : "#2a2440"));
  }
  // The bar, glowing pink, its sign under the string lights.
  s.rect(430, 280, 270, 140, 0, flat("#2a2238"));
  // The neon tube is one outline drawn twice, a wide pink stroke and then a thin pale one along
  // its middle.
  s.rect(470, 292, 190, 52, 12, {"none", "#ff4fd8", 6, ""});
  s.rect(470, 292, 190, 52, 12, {"none", "#ffc2f2", 2, ""});
  s.text(528, 318, "BAR", 28, "#ffe6fa", "Noto Sans", "#ff4fd8", 3);
  s.text(612, 316, "บาร์", 28, "#ffe6fa", "Noto Sans Thai", "#ff4fd8", 3);
  s.rect(470, 356, 190, 64, 6, flat("#ff8fd8", "opacity=\"0.35\""));
  // String lights across the street.
  const char* bulbs[] = {"#ff6b6b", "#ffd447", "#6bd6ff", "#7cdb8a", "#ff8fd8"};
  for (int strand = 0; strand < 2; ++strand) {
    double y0 = 140 + strand * 70;
    Path wire;
    wire.M(0, y0).Q(640, y0 + 90, 1280, y0);
    s.path(wire, line("#1a1a2a", 3));
    for (int i = 0; i <= 24; ++i) {
      double t = i / 24.0;
      // The same quadratic curve as the wire, solved at t so that the bulbs hang on it. x is
      // simply 1280 * t because the control point is halfway across. At t = 0.5 the wire has
      // dropped 45, half of the control point's 90. Change the sag in both places.
      Pt p{1280 * t, (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * (y0 + 90) + t * t * y0};
      // A wide, faint disc under each bulb serves as its glow. Both hang 8 below the wire.
      s.circle(p + Pt{0, 8}, 14, flat(bulbs[i % 5], "opacity=\"0.25\""));
      s.circle(p + Pt{0, 8}, 6, {bulbs[i % 5], "#1a1a2a", 2, ""});
    }
  }
  // A food cart with its lamp.
  s.rect(900, 330, 200, 80, 8, soft("#c0392b"));
  s.rect(900, 300, 200, 24, 4, soft("#f1c40f"));
  s.path(Path().M(910, 300).L(910, 230).M(1090, 300).L(1090, 230), line("#6d6d6d", 5));
  s.path(Path().M(890, 236).L(1110, 236).L(1090, 210).L(910, 210).Z(), soft("#f1c40f"));
  s.circle(1000, 254, 9, flat("#fff2a0"));
  // Wet street catching the lights.
  s.rect(0, 408, W, H - 408, 0, flat(gradient(s, s.uid("road"), {{0, "#3b3a55"}, {1, "#262538"}})));
  s.rect(0, 400, W, 14, 0, soft("#5a5876"));
  // The pink reflection is centred at 565, the middle of the bar above (430 + 135), so it has to
  // move with it.
  s.ellipse(565, 440, 120, 10, flat("#ff4fd8", "opacity=\"0.16\""));
  for (int i = 0; i < 8; ++i) s.rect(60 + i * 170, 600, 90, 10, 4, flat("#f5f0d0", "opacity=\"0.5\""));
}

void temple_roof(Svg& s, double cx, double base, double w, double h) {
  // Three stacked roof tiers, orange-red with green borders and golden
  // finials curling up at the ends.
  for (int tier = 0; tier < 3; ++tier) {
    // base is the eaves of the lowest tier and w its full width. Each tier is a fifth of w
    // narrower and rises 0.28 * h: with w = 640 and h = 210 the widths are 640, 512 and 384, with
    // eaves at 250, about 191 and about 132. The upper tiers are painted later and overlap the
    // lower ones.
    double tw = w * (1 - tier * 0.2), ty = base - tier * h * 0.28, th = h * 0.5;
    Path roof;
    roof.M(cx - tw / 2, ty).L(cx, ty - th).L(cx + tw / 2, ty).Z();
    s.path(roof, soft("#d9542f", 3));
    // The path is left open so that the border follows the two slopes but not the eaves. Gold at 3
    // over green at 8 leaves green showing on both sides.
    s.path(Path().M(cx - tw / 2, ty).L(cx, ty - th).L(cx + tw / 2, ty), line("#3f8f5a", 8));
    s.path(Path().M(cx - tw / 2, ty).L(cx, ty - th).L(cx + tw / 2, ty), line(GOLD, 3));
    for (int sd : {-1, 1}) {
      Pt end{cx + sd * tw / 2, ty};
      s.path(Path().M(end).Q(end + Pt{sd * 16.0, -4}, end + Pt{sd * 12.0, -26}), line(GOLD, 6));
    }
  }
  // The tip of the third tier, written out with the same factors as in the loop. A different
  // number of tiers or another rise must be changed here as well.
  Pt peak{cx, base - 2 * h * 0.28 - h * 0.5};
  s.path(Path().M(peak).Q(peak + Pt{10, -20}, peak + Pt{-4, -40}), line(GOLD, 7));
}

void scene_temple(Svg& s) {
  sky_gradient(s, {{0, "#5fb8e8"}, {0.55, "#bfe3ee"}, {0.8, "#ffe5b8"}, {1, "#ffd49a"}});
  sun(s, {170, 120}, 46);
  cloud(s, {420, 90}, 200, 54, 0.9);
  cloud(s, {1100, 150}, 180, 48, 0.9);
  // A big golden chedi behind the hall.
  chedi(s, 1060, 400, 330, "#f8efdc", GOLD);
  // The ordination hall: white walls, red-orange roofs.
  s.rect(380, 250, 520, 170, 0, soft("#fbf4e6"));
  for (int i = 0; i < 6; ++i) {
    double x = 400 + i * 96;
    s.rect(x, 250, 16, 170, 0, soft("#f0e2c4", 2));
    s.circle(x + 8, 250, 10, flat(GOLD));
  }
  for (int i = 0; i < 3; ++i) {
    double x = 450 + i * 150;
    s.path(Path().M(x, 420).L(x, 320).Q(x + 30, 290, x + 60, 320).L(x + 60, 420).Z(), soft("#8a3b24"));
    s.path(Path().M(x + 30, 420).L(x + 30, 318), line(GOLD, 3));
  }
  // The roof is 640 wide over a hall of 520, so the eaves stick out 60 on each side. Drawn after
  // the pillars, it hides the upper half of their golden caps.
  temple_roof(s, 640, 250, 640, 210);
  // Naga stair rails.
  for (int sd : {-1, 1}) {
    Pt a{640 + sd * 120.0, 420}, b{640 + sd * 150.0, 470};
    s.path(Path().M(a).Q(a + Pt{sd * 10.0, 30}, b), line("#3f8f5a", 22));
    s.path(Path().M(a).Q(a + Pt{sd * 10.0, 30}, b), line(GOLD, 12));
    s.circle(a + Pt{0, -10}, 14, soft(GOLD));
  }
  // A bodhi tree tied with coloured cloths.
  s.path(Path().M(160, 430).Q(150, 330, 180, 240), line("#6d4c2f", 34));
  // The two largest clumps, with radius 80 and 90, come first in the darker green; the smaller,
  // lighter ones are layered over them.
  for (auto [p, r] : std::vector<std::pair<Pt, double>>{
           {{100, 230}, 80}, {{210, 190}, 90}, {{300, 250}, 70}, {{160, 300}, 60}, {{250, 300}, 50}})
    s.circle(p, r, soft(r > 75 ? "#5a9e48" : "#6bb556"));
  const char* ribbons[] = {"#ff6b6b", "#ffd447", "#6bd6ff", "#ff8fd8"};
  for (int i = 0; i < 4; ++i) s.path(Path().M(144, 360 + i * 12.0).L(178, 360 + i * 12.0), line(ribbons[i], 6));
  // Courtyard: warm stone slabs.
  s.rect(0, 412, W, H - 412, 0, flat(gradient(s, s.uid("court"), {{0, "#ead7b4"}, {1, "#d8bf94"}})));
  s.rect(0, 404, W, 14, 0, soft("#c9ad7e"));
  for (int row = 0; row < 5; ++row) {
    double y = 418 + row * 64;
    s.path(Path().M(0, y).L(W, y), line("#c9ad7e", 2.4));
    for (int i = 0; i < 11; ++i) {
      // Every other row moves by 64, half a slab, as in masonry.
      double x = i * 128 + (row % 2) * 64;
      s.path(Path().M(x, y).L(x, y + 64), line("#c9ad7e", 2.4));
    }
  }
  // Incense and marigolds at a little shrine.
  s.rect(940, 470, 90, 50, 6, soft("#c0392b"));
  for (int i = 0; i < 5; ++i) s.circle(952 + i * 17.0, 466, 8, soft(i % 2 ? "#ffb627" : "#ff8c1a", 2));
  for (int i = 0; i < 3; ++i) {
    double x = 968 + i * 16;
    s.path(Path().M(x, 466).L(x, 430), line("#8a3b24", 3));
    s.path(Path().M(x, 430).Q(x - 8, 410, x + 2, 390), line("#d9d2c5", 3, "opacity=\"0.8\""));
  }
}

// ---- brand -----------------------------------------------------------------

void lettering(Svg& s, double cx, double y, const std::string& text, double size) {
  // A logo calls this twice on one Svg, so each call asks for its own gradient id.
  std::string fill = gradient(s, s.uid("gold"), {{0, "#fff2a0"}, {0.45, "#ffc83d"}, {1, "#ff8a1f"}});
  // Outer white edge, ink outline, drop shadow, then the golden face.
  s.text(cx + 5, y + 7, text, size, "#3b2416", "Noto Sans", "#3b2416", size * 0.22,
         "letter-spacing=\"2\" opacity=\"0.5\"");
  // The edges scale with the letters, and the white must stay wider than the ink drawn over it. At
  // size 74 they are 22.2 and about 11.8, which leaves some 5 pixels of white around the ink.
  s.text(cx, y, text, size, "#ffffff", "Noto Sans", "#ffffff", size * 0.3, "letter-spacing=\"2\"");
  s.text(cx, y, text, size, fill, "Noto Sans", INK, size * 0.16, "letter-spacing=\"2\"");
}

// Paints no background, so it works alone as the foreground and also on top of the plate. Its
// coordinates are fixed to the 480 by 220 box.
void logo_lettering(Svg& s) {
  lettering(s, 240, 58, "ZOVREK", 74);
  lettering(s, 240, 128, "TAMBLO", 74);
  // The ribbon with the Thai line.
  Path ribbon;
  ribbon.M(70, 166).L(410, 166).L(430, 184).L(410, 204).L(70, 204).L(50, 184).Z();
  s.path(ribbon, inked("#e8453c", 3.2));
  s.path(Path().M(76, 172).L(404, 172), line("#ff8a7a", 2.4));
  s.text(240, 184, "ผัวฝรั่ง ชีวิตป่วน", 26, "#fff8e8", "Noto Sans Thai", INK, 5);
  // Four-pointed sparkles: every side is a curve pulled to within 2 of the centre, which makes the
  // sides hollow and the points, 12 out, sharp.
  for (Pt p : {Pt{40, 60}, Pt{448, 108}, Pt{430, 30}})
    s.path(Path()
               .M(p.x, p.y - 12)
               .Q(p.x + 2, p.y - 2, p.x + 12, p.y)
               .Q(p.x + 2, p.y + 2, p.x, p.y + 12)
               .Q(p.x - 2, p.y + 2, p.x - 12, p.y)
               .Q(p.x - 2, p.y - 2, p.x, p.y - 12)
               .Z(),
           inked("#ffe066", 2.4));
}

void logo_plate(Svg& s) {
  // A temple-gable badge behind the lettering.
  Path plate;
  // The control point at y = -30 lies off the canvas but the curve does not: halfway along it
  // reaches 20. The lower edge bulges to 180 in the same way, within the height of 220.
  plate.M(24, 150).L(24, 70).Q(240, -30, 456, 70).L(456, 150).Q(240, 210, 24, 150).Z();
  s.path(plate, inked("#2f7d6a", 4));
  s.path(Path().M(40, 144).L(40, 78).Q(240, -8, 440, 78).L(440, 144).Q(240, 192, 40, 144).Z(),
         line("#ffc83d", 4, "stroke-dasharray=\"10 6\""));
}

void splash(Svg& s) {
  sky_gradient(s, {{0, "#3d6fb6"}, {0.35, "#e27a7a"}, {0.62, "#ffb36b"}, {1, "#ffd58a"}});
  sun(s, {640, 300}, 120, "#fff0b0");
  cloud(s, {200, 120}, 260, 60, 0.7);
  cloud(s, {1100, 160}, 220, 50, 0.7);
  // Hills and palms against the sunset.
  s.path(Path().M(0, 420).C(200, 340, 380, 350, 520, 400).C(700, 340, 900, 330, 1060, 390).C(1160, 360, 1230, 370, 1280, 380)
             .L(1280, 720).L(0, 720).Z(),
         soft("#6f8f5a"));
  sugar_palm(s, 120, 430, 180, 1.0);
  sugar_palm(s, 190, 440, 140, 0.8);
  sugar_palm(s, 1180, 420, 190, 1.0);
  chedi(s, 980, 392, 90, "#f4ead6", GOLD);
  Path yard;
  yard.M(0, 470).C(300, 450, 800, 476, 1280, 456).L(1280, 720).L(0, 720).Z();
  s.path(yard, flat(gradient(s, s.uid("yard"), {{0, "#e8c48a"}, {1, "#c98e52"}})));
  s.path(Path().M(0, 470).C(300, 450, 800, 476, 1280, 456), line("#7aa85a", 10));
  // The cast, ready for trouble.
  s.open(translate(90, 330) + " scale(1.35)");
  draw_figure(s, man_body(), zovrek_look(), pose_for("cheer", true));
  s.close();
  s.open(translate(740, 340) + " scale(1.3)");
  draw_figure(s, woman_body("ploy"), woman_look("ploy"), pose_for("show", false));
  s.close();
  s.open(translate(990, 420) + " scale(1.5)");
  // The buffalo is drawn on a box of 170, so at 1.5 it takes up 255 and ends at x = 1245, still on
  // the canvas.
  draw_buffalo(s);
  s.close();
}

// A new Svg for every picture keeps gradients and clip paths from one drawing out of the next. rel
// becomes the picture's relative path, and nothing is written to disk here.
Picture make(const std::string& rel, double w, double h, const std::function<void(Svg&)>& draw) {
  Svg s(w, h);
  draw(s);
  return {rel, s.str()};
}

}  // namespace

// Appends to out and leaves what is already there. The four village layers share one size, so they
// line up when stacked without any offset.
void add_backdrops(std::vector<Picture>& out) {
  out.push_back(make("bg/sky.svg", W, H, layer_sky));
  out.push_back(make("bg/clouds.svg", W, H, layer_clouds));
  out.push_back(make("bg/hills.svg", W, H, layer_hills));
  out.push_back(make("bg/ground.svg", W, H, layer_ground));
  out.push_back(make("bg/scene_airport.svg", W, H, scene_airport));
  out.push_back(make("bg/scene_beach.svg", W, H, scene_beach));
  out.push_back(make("bg/scene_condo.svg", W, H, scene_condo));
  out.push_back(make("bg/scene_night.svg", W, H, scene_night));
  out.push_back(make("bg/scene_temple.svg", W, H, scene_temple));
  // The menu shows the logo in a box of at least 480 x 220.
  out.push_back(make("brand/logo_fg.svg", 480, 220, logo_lettering));
  // The plate has to go first, or it would cover the lettering.
  out.push_back(make("brand/logo.svg", 480, 220, [](Svg& s) {
    logo_plate(s);
    logo_lettering(s);
  }));
  out.push_back(make("brand/splash_boot.svg", W, H, splash));
}

}  // namespace art
