// Small pictures: head emotes, food, props, burst effects, gold and the
// chance cards. Same ink and palette as the cast.
#include <cmath>
#include <functional>
#include <map>

#include "Pictures.hpp"
#include "Svg.hpp"

namespace art {

namespace {

// Half of a stroke lies outside the shape's own edge, so with a width of 4 a shape reaches 2 units
// further than its coordinates say.
constexpr double OUT = 4;  // outline on the 100-unit icon grid
const char* const WHITE = "#fffdf7";
const char* const GOLD = "#ffc83d";
const char* const GOLD_DARK = "#d99a1e";
const char* const RED = "#e8453c";
const char* const MOUTH = "#7d2630";

// The emotes and foods take their outline from here. Props, bursts, gold and cards sit on larger
// grids and call inked() directly, so changing OUT leaves them as they are.
Paint ink(const std::string& fill, double w = OUT) { return inked(fill, w); }

// A white sticker edge around everything drawn inside, so icons read over
// any backdrop.
void open_sticker(Svg& s, double radius = 4) {
  // The id is asked for per drawing because the group below finds its filter by name; a fixed name
  // could clash with another definition in the same picture.
  std::string id = s.uid("halo");
  // The filter takes the silhouette of the group, grows it by the radius, paints it white and lays
  // the drawing back on top, so the merge order matters. The region is widened to a quarter beyond
  // the group's box on each side, because that box ignores stroke widths and the grown edge would
  // otherwise risk being cut off.
  s.def("<filter id=\"" + id +
        "\" x=\"-25%\" y=\"-25%\" width=\"150%\" height=\"150%\">"
        "<feMorphology in=\"SourceAlpha\" operator=\"dilate\" radius=\"" +
        num(radius) +
        "\" result=\"grown\"/>"
        "<feFlood flood-color=\"#ffffff\"/>"
        "<feComposite in2=\"grown\" operator=\"in\" result=\"edge\"/>"
        "<feMerge><feMergeNode in=\"edge\"/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>");
  // This group is left open on purpose: whatever is drawn next falls inside it and shares one
  // edge. The caller must close it, as make() does after the draw function returns.
  s.open("", "filter=\"url(#" + id + ")\"");
}

// A half-transparent white ellipse, meant to go over a finished fill. Called before the fill it
// would be hidden.
void shine(Svg& s, double x, double y, double rx, double ry, double rot = -30) {
  s.ellipse(x, y, rx, ry, flat("#ffffff", "opacity=\"0.55\""), rot);
}

// A four-pointed star whose sides are pulled in toward the centre by control points at 0.18 of the
// radius. With r = 10 the tips lie 10 away, while the middle of a side passes just 3.4 right and
// 3.4 up from the centre. A larger factor makes it fatter.
void sparkle(Svg& s, Pt c, double r, const std::string& col = "#ffe066", double w = 2.4) {
  Path d;
  d.M(c.x, c.y - r)
      .Q(c.x + r * 0.18, c.y - r * 0.18, c.x + r, c.y)
      .Q(c.x + r * 0.18, c.y + r * 0.18, c.x, c.y + r)
      .Q(c.x - r * 0.18, c.y + r * 0.18, c.x - r, c.y)
      .Q(c.x - r * 0.18, c.y - r * 0.18, c.x, c.y - r)
      .Z();
  s.path(d, inked(col, w));
}

// A round face for the face emotes.
void face_disc(Svg& s, const std::string& fill) {
  // The disc covers x 12 to 88 and y 14 to 90, and the face emotes place eyes and mouths by those
  // numbers. It has to be called first, since it would paint over any feature already drawn.
  s.circle(50, 52, 38, ink(fill));
  shine(s, 36, 30, 10, 5);
}

// ---- emotes ----------------------------------------------------------------

std::map<std::string, std::function<void(Svg&)>> emotes() {
  // Each key becomes the file name of its picture in add_icons(), so renaming a key renames the
  // file. The map is sorted, so pictures come out in key order and not in the order written here.
  std::map<std::string, std::function<void(Svg&)>> m;
  m["alert"] = [](Svg& s) {
    s.path(burst_path({50, 50}, 44, 32, 12, 15), ink("#ffd93b"));
    s.path(Path().M(43, 20).L(57, 20).L(54, 60).L(46, 60).Z(), ink(RED, 3.2));
    s.circle(50, 73, 7, ink(RED, 3.2));
  };
  m["angry"] = [](Svg& s) {
    // The throbbing vein: four bent strokes around a centre.
    for (int i = 0; i < 4; ++i) {
      // One stroke is drawn at 0, 90, 180 and 270 degrees about the middle of the grid. Each turn
      // has its own group, closed before the next one, or the turns would add up.
      s.open(rotate_about(90.0 * i, 50, 50));
      Path d;
      d.M(38, 14).Q(44, 36, 22, 40);
      // A stroke can't carry an outline of its own, so the same path is drawn twice, wide in ink
      // and then narrower in colour. Here (17 - 9) / 2 leaves 4 units of ink on each side, the
      // same as OUT. Straws, handles and chains further down use the same trick.
      s.path(d, line(INK, 17));
      s.path(d, line(RED, 9));
      s.close();
    }
  };
  m["cash"] = [](Svg& s) {
    // The note is laid out square to the grid and tilted as a whole, which keeps its coordinates
    // easy to edit.
    s.open(rotate_about(-12, 50, 50));
    s.rect(8, 26, 84, 50, 7, ink("#5cbf60"));
    s.rect(16, 33, 68, 36, 4, line("#bff0b3", 3));
    s.circle(50, 51, 15, ink("#8fe08a", 3));
    s.text(50, 52, "฿", 22, "#2e7d32", "Noto Sans Thai, Noto Sans");
    s.circle(24, 51, 4, flat("#bff0b3"));
    s.circle(76, 51, 4, flat("#bff0b3"));
    s.close();
  };
  m["cloud"] = [](Svg& s) {
    // The rain goes down before the cloud, so the cloud's outline covers the tops of the streaks
    // and they seem to fall from behind it.
    for (double x : {32.0, 50.0, 68.0}) s.path(Path().M(x, 72).L(x - 5, 88), line("#5fb7f0", 5));
    s.path(cloud_path({50, 52}, 80, 40), ink("#b7c3cf"));
    s.path(Path().M(26, 60).Q(50, 68, 76, 60), line("#98a6b4", 3));
  };
  m["cool"] = [](Svg& s) {
    face_disc(s, "#ffd447");
    // The bar runs across both lenses at y 40 and bridges the gap between them, from x 46 to 54.
    // The lenses mirror each other about x = 50, so an edit to one needs its twin in the other.
    s.path(Path().M(16, 40).L(84, 40), line(INK, 5));
    s.path(Path().M(20, 40).L(46, 40).Q(46, 58, 33, 58).Q(20, 58, 20, 40).Z(), ink("#2c3e50", 3));
    s.path(Path().M(54, 40).L(80, 40).Q(80, 58, 67, 58).Q(54, 58, 54, 40).Z(), ink("#2c3e50", 3));
    s.path(Path().M(25, 44).L(33, 44), line("#9fd8ff", 3));
    s.path(Path().M(59, 44).L(67, 44), line("#9fd8ff", 3));
    s.path(Path().M(36, 70).Q(52, 78, 66, 64), line(INK, 4.5));
  };
  m["dots"] = [](Svg& s) {
    Path d;
    // Bubble and tail are one outline: the bottom edge breaks off at x 44, runs down to the tip at
    // (26, 90) and comes back at x 30. Two separate shapes would show an ink line across the
    // joint.
    d.M(22, 18).L(78, 18).Q(94, 18, 94, 34).L(94, 58).Q(94, 74, 78, 74).L(44, 74).L(26, 90).L(30, 74).L(22, 74)
        .Q(6, 74, 6, 58).L(6, 34).Q(6, 18, 22, 18).Z();
    s.path(d, ink(WHITE));
    for (double x : {30.0, 50.0, 70.0}) s.circle(x, 46, 7, flat(INK));
  };
  m["heart"] = [](Svg& s) {
    s.path(heart_path({50, 52}, 40), ink(RED));
    shine(s, 32, 34, 9, 5, -40);
  };
  m["heartbreak"] = [](Svg& s) {
    // The whole heart is built once and drawn twice, each time cut to one side of the crack, so
    // the halves match along it.
    std::string h = heart_path({50, 52}, 38);
    // Two halves pulled apart along a zigzag crack.
    const std::string crack = "50,8 43,30 56,44 42,60 52,74 50,100";
    for (int i = 0; i < 2; ++i) {
      std::string id = s.uid("half");
      // Each polygon follows the crack and then closes through corners outside the 100-unit grid,
      // at -10 or 110. That way the crack is the one edge that cuts the heart, and the outline
      // elsewhere stays whole.
      std::string pts = i == 0 ? "-10,-10 " + crack + " -10,110" : "110,-10 " + crack + " 110,110";
      s.def("<clipPath id=\"" + id + "\"><polygon points=\"" + pts + "\"/></clipPath>");
      // The pivot at (50, 92) is near the heart's point, so the halves open at the top. The shift
      // is applied before the turn: the top of the crack, 84 units above the pivot, moves about
      // 18.5 units outward on each side.
      s.open(i == 0 ? rotate_about(-10, 50, 92) + " translate(-4 0)" : rotate_about(10, 50, 92) + " translate(4 0)");
      // The clip sits on an inner group so that it moves together with its half. Put on the moved
      // group's parent, it would stay behind and cut in the wrong place.
      s.open("", "clip-path=\"url(#" + id + ")\"");
      s.path(h, ink(i == 0 ? RED : "#c9302c"));
      // This ends the clip but not the move. The crack line that follows is thus drawn at its full
      // width, where the clip would have sliced it down the middle, and still travels with its
      // half.
      s.close();
      s.path(Path().M(50, 8).L(43, 30).L(56, 44).L(42, 60).L(52, 74).L(50, 96), line(INK, 3.5));
      s.close();
    }
  };
  m["idea"] = [](Svg& s) {
    // The angles run from 90 to 270 in steps of 30, so the seven rays spread over half a turn and
    // leave the side with the socket free. Each ray runs from 30 to 37 units from (50, 48).
    for (int i = 0; i < 7; ++i) {
      Pt d = dir(180 - 90 + 30.0 * i);
      s.path(Path().M(Pt{50, 48} + d * 30).L(Pt{50, 48} + d * 37), line("#ffb400", 5));
    }
    s.path(Path().M(50, 12).C(72, 12, 80, 36, 66, 52).Q(60, 60, 60, 66).L(40, 66).Q(40, 60, 34, 52)
               .C(20, 36, 28, 12, 50, 12).Z(),
           ink("#ffe14d"));
    s.path(Path().M(44, 64).L(46, 46).L(50, 52).L(54, 46).L(56, 64), line("#e0a100", 2.5));
    s.rect(39, 66, 22, 14, 3, ink("#b0bec5"));
    s.path(Path().M(40, 72).L(60, 72), line(INK, 2));
    s.path(Path().M(44, 80).Q(50, 90, 56, 80), ink("#78909c", 3));
    shine(s, 40, 26, 6, 9, 20);
  };
  m["love"] = [](Svg& s) {
    // The small heart comes first so that the large one overlaps it and seems nearer.
    s.path(heart_path({62, 40}, 22), ink("#ff8fb3"));
    s.path(heart_path({44, 58}, 34), ink("#ff4f7b"));
    shine(s, 30, 44, 7, 4, -40);
    sparkle(s, {84, 72}, 9);
    sparkle(s, {16, 22}, 7);
  };
  m["mad"] = [](Svg& s) {
    face_disc(s, "#ff6b4a");
    // The brows drop from y 34 at the outside to 44 near the nose, which reads as anger. The sad
    // face does the reverse, rising from 40 to 34, so the slope carries the mood.
    s.path(Path().M(22, 34).L(42, 44), line(INK, 5));
    s.path(Path().M(78, 34).L(58, 44), line(INK, 5));
    s.circle(36, 50, 5, flat(INK));
    s.circle(64, 50, 5, flat(INK));
    // The teeth are a box 36 wide, split by uprights at 41, 50 and 59 into four columns of 9 and
    // by the line at y 69 into two rows. Moving the box means moving all of these.
    s.rect(32, 62, 36, 14, 5, ink(WHITE, 3));
    s.path(Path().M(33, 69).L(67, 69), line(INK, 2));
    for (double x : {41.0, 50.0, 59.0}) s.path(Path().M(x, 63).L(x, 75), line(INK, 2));
    for (double x : {14.0, 86.0}) s.path(cloud_path({x, 16}, 20, 12), ink("#e3e7ea", 3));
  };
  m["music"] = [](Svg& s) {
    s.path(Path().M(38, 70).L(38, 22).L(80, 12).L(80, 60), line(INK, 7));
    s.path(Path().M(38, 22).L(80, 12).L(80, 24).L(38, 34).Z(), ink("#7e57c2", 3));
    s.ellipse(30, 72, 13, 10, ink("#9575cd"), -20);
    s.ellipse(72, 62, 13, 10, ink("#9575cd"), -20);
    // The coloured cores go over the 7-wide ink stems drawn at the start, leaving 2.25 of ink on
    // each side. They come after the note heads so that the colour of stem and head joins without
    // an ink line between.
    s.path(Path().M(38, 70).L(38, 26), line("#9575cd", 2.5));
    s.path(Path().M(80, 60).L(80, 22), line("#9575cd", 2.5));
    sparkle(s, {16, 30}, 7);
  };
  m["poop"] = [](Svg& s) {
    const std::string brown = "#9b6a3c";
    // The tiers are stacked from the bottom up, each covering the top of the one below; the face
    // comes after them because it spans two tiers.
    s.ellipse(50, 78, 38, 14, ink(brown));
    s.ellipse(50, 60, 28, 12, ink(brown));
    s.ellipse(50, 44, 18, 10, ink(brown));
    s.path(Path().M(46, 36).Q(50, 18, 60, 22).Q(56, 30, 54, 38).Z(), ink(brown));
    s.circle(41, 60, 5.5, ink(WHITE, 2.4));
    s.circle(59, 60, 5.5, ink(WHITE, 2.4));
    s.circle(42, 61, 2.6, flat(INK));
    s.circle(60, 61, 2.6, flat(INK));
    s.path(Path().M(40, 76).Q(50, 84, 60, 76), line(INK, 3.5));
    for (double x : {16.0, 84.0})
      s.path(Path().M(x, 50).Q(x - 6, 40, x, 32).Q(x + 6, 24, x, 14), line("#8bc34a", 3.5));
  };
  m["question"] = [](Svg& s) {
    Path q;
    q.M(28, 34).C(28, 6, 76, 4, 76, 32).C(76, 50, 58, 50, 58, 66).L(42, 66).C(42, 44, 60, 42, 60, 32)
        .C(60, 20, 44, 20, 44, 34).Z();
    s.path(q, ink("#4fa3ff"));
    s.circle(50, 82, 9, ink("#4fa3ff"));
    shine(s, 40, 16, 6, 3, -20);
  };
  m["sad"] = [](Svg& s) {
    face_disc(s, "#8fc9ff");
    s.path(Path().M(24, 40).L(42, 34), line(INK, 4));
    s.path(Path().M(76, 40).L(58, 34), line(INK, 4));
    s.circle(36, 50, 5, flat(INK));
    s.circle(64, 50, 5, flat(INK));
    s.path(Path().M(34, 76).Q(50, 62, 66, 76), line(INK, 4.5));
    // The tear is drawn last because it hangs over the end of the mouth.
    s.path(Path().M(66, 56).Q(74, 68, 66, 74).Q(58, 68, 66, 56).Z(), ink("#3d8ee0", 2.6));
  };
  m["shock"] = [](Svg& s) {
    face_disc(s, "#ffd447");
    s.path(Path().M(22, 22).L(30, 34).M(34, 16).L(38, 30).M(50, 14).L(50, 28), line("#6fa8dc", 4));
    s.ellipse(35, 48, 9, 11, ink(WHITE, 3));
    s.ellipse(65, 48, 9, 11, ink(WHITE, 3));
    s.circle(35, 49, 3.5, flat(INK));
    s.circle(65, 49, 3.5, flat(INK));
    s.ellipse(50, 72, 9, 11, ink(MOUTH, 3));
    for (double x : {16.0, 84.0}) s.path(Path().M(x, 46).L(x, 66), line("#6fa8dc", 4));
  };
  m["star"] = [](Svg& s) {
    s.path(star_path({50, 54}, 44, 19, 5), ink("#ffd93b"));
    // The pale star has about the same ratio of outer to inner radius as the big one (30 to 13
    // against 44 to 19), so it looks like the same star made smaller.
    s.path(star_path({50, 54}, 30, 13, 5), flat("#fff1a8", "opacity=\"0.6\""));
    s.circle(42, 52, 3.5, flat(INK));
    s.circle(58, 52, 3.5, flat(INK));
    s.path(Path().M(44, 62).Q(50, 67, 56, 62), line(INK, 3));
  };
  return m;
}

// ---- food ------------------------------------------------------------------

void plate(Svg& s, double y = 80, double rx = 44, const std::string& c = WHITE) {
  // The plate is seen at a slant, so its height is 0.3 of its width. With rx = 46, as the fish
  // asks for, the rim is 46 by 13.8 and the inner ring 32.2 by about 8.3, raised 2 units to
  // suggest depth.
  s.ellipse(50, y, rx, rx * 0.3, ink(c));
  s.ellipse(50, y - 2, rx * 0.7, rx * 0.18, line("#d9d2c5", 2.5));
}

// The wisps rise 32 units from y, so 42 takes them up to 10. Dishes call this first, and the food
// then hides the lower ends.
void steam(Svg& s, double y) {
  for (double x : {38.0, 52.0, 66.0})
    s.path(Path().M(x, y).Q(x - 6, y - 8, x, y - 16).Q(x + 6, y - 24, x, y - 32), line("#ffffff", 4, "opacity=\"0.9\""));
}

std::map<std::string, std::function<void(Svg&)>> foods() {
  std::map<std::string, std::function<void(Svg&)>> m;
  m["beer"] = [](Svg& s) {
    // An ice-cold lager, bottle and a frosty glass.
    s.path(Path().M(26, 10).L(38, 10).L(38, 28).Q(46, 36, 46, 48).L(46, 90).Q(32, 94, 18, 90).L(18, 48)
               .Q(18, 36, 26, 28).Z(),
           ink("#3a9a52"));
    s.rect(24, 6, 16, 8, 2, ink(GOLD, 3));
    s.rect(18, 54, 28, 22, 2, ink("#fff3d6", 3));
    s.path(Path().M(18, 60).L(46, 60), line(RED, 4));
    s.path(Path().M(22, 40).L(22, 84), line("#9be3a9", 3, "opacity=\"0.8\""));
    s.path(Path().M(56, 40).L(84, 40).L(80, 92).L(60, 92).Z(), ink("#ffcf4a"));
    // The foam goes over the glass and hides its straight rim at y 40.
    s.path(cloud_path({70, 38}, 34, 12), ink("#fffdf0", 3));
    s.path(Path().M(64, 52).L(62, 84), line("#fff0a6", 3, "opacity=\"0.8\""));
    for (Pt p : {Pt{70, 60}, Pt{74, 72}, Pt{68, 80}}) s.circle(p, 2.2, flat("#fff8d0"));
  };
  m["broken"] = [](Svg& s) {
    // The dinner that hit the floor.
    s.ellipse(50, 84, 46, 10, flat("#2a1a10", "opacity=\"0.15\""));
    s.path(Path().M(12, 66).Q(14, 86, 40, 88).L(46, 74).L(38, 62).L(44, 52).L(12, 52).Z(), ink("#eaf2ff"));
    s.path(Path().M(58, 54).L(52, 64).L(60, 76).L(56, 88).Q(84, 86, 88, 62).L(86, 50).Z(), ink("#eaf2ff"));
    s.path(Path().M(14, 60).L(40, 60).M(62, 60).L(86, 60), line("#4f86c6", 4));
    for (Pt p : {Pt{30, 44}, Pt{40, 40}, Pt{52, 36}, Pt{64, 42}, Pt{74, 40}, Pt{48, 46}, Pt{58, 48}})
      s.ellipse(p, 4, 2.4, ink(WHITE, 1.6), 30);
    s.path(Path().M(48, 20).L(52, 30).M(60, 16).L(58, 28).M(36, 18).L(42, 28), line(INK, 3));
  };
  // The layers go from the bottom bun upward, and the order makes the overlaps: the patty covers
  // the upper edge of the lettuce, the cheese hangs down over the patty, and the top bun hides
  // where the cheese begins.
  m["burger"] = [](Svg& s) {
    s.path(Path().M(14, 70).L(86, 70).Q(86, 86, 70, 86).L(30, 86).Q(14, 86, 14, 70).Z(), ink("#e8a95b"));
    s.path(Path().M(12, 64).Q(30, 74, 50, 64).Q(70, 74, 88, 64).L(88, 70).L(12, 70).Z(), ink("#7bc043", 3));
    s.rect(12, 54, 76, 12, 6, ink("#8d5a3b"));
    s.path(Path().M(16, 54).L(84, 54).L(76, 62).L(64, 56).L(50, 64).L(38, 56).L(24, 62).Z(), ink("#ffcc33", 3));
    s.path(Path().M(14, 52).Q(14, 14, 50, 14).Q(86, 14, 86, 52).Z(), ink("#f0b765"));
    for (Pt p : {Pt{36, 28}, Pt{50, 24}, Pt{62, 32}, Pt{44, 38}, Pt{70, 42}}) s.ellipse(p, 3, 1.6, flat("#fff5d6"), 20);
    shine(s, 32, 24, 8, 4);
  };
  m["coconut"] = [](Svg& s) {
    // The straw is drawn before the shell, which hides its lower end from about y 30 down.
    s.path(Path().M(58, 40).L(72, 6), line(INK, 8));
    s.path(Path().M(58, 40).L(72, 6), line("#ff6fa3", 4));
    s.circle(50, 62, 34, ink("#7cc451"));
    s.path(Path().M(24, 44).Q(50, 36, 76, 44).Q(50, 56, 24, 44).Z(), ink("#fff6e0", 3));
    s.path(Path().M(30, 74).Q(50, 90, 70, 74), line("#5a9e35", 3));
    shine(s, 34, 58, 6, 10, 20);
    // A paper umbrella, of course.
    s.path(Path().M(26, 40).L(18, 10), line(INK, 3));
    s.path(Path().M(4, 16).Q(18, 0, 34, 10).Z(), ink("#ffb627", 3));
  };
  m["cookie"] = [](Svg& s) {
    Path d;
    // The bite is part of the outline: from (88, 54) the edge turns in to (76, 58) and comes back
    // out at (78, 72). The crumbs below are placed beside that gap, so they belong to it.
    d.M(50, 12).C(74, 12, 90, 30, 88, 54).Q(80, 50, 76, 58).Q(70, 66, 78, 72).C(70, 86, 58, 90, 50, 90)
        .C(26, 90, 10, 74, 10, 50).C(10, 28, 28, 12, 50, 12).Z();
    s.path(d, ink("#d9a05b"));
    for (Pt p : {Pt{32, 34}, Pt{54, 28}, Pt{38, 56}, Pt{60, 52}, Pt{28, 70}, Pt{52, 74}})
      s.path(Path().M(p.x - 5, p.y + 3).Q(p.x, p.y - 6, p.x + 5, p.y + 3).Z(), ink("#5d3a1a", 2));
    for (Pt p : {Pt{84, 44}, Pt{88, 64}}) s.circle(p, 2.5, flat("#c98a45"));
  };
  m["dessert"] = [](Svg& s) {
    // Mango sticky rice on a banana leaf.
    s.path(Path().M(6, 76).Q(50, 58, 94, 76).Q(50, 96, 6, 76).Z(), ink("#5bb84a"));
    s.path(Path().M(12, 76).Q(50, 82, 88, 76), line("#8ed36f", 2.5));
    s.path(Path().M(14, 70).Q(14, 42, 36, 42).Q(54, 42, 54, 70).Z(), ink("#fffaf0"));
    for (Pt p : {Pt{24, 56}, Pt{34, 50}, Pt{42, 60}, Pt{30, 64}}) s.ellipse(p, 2.5, 1.5, flat("#e9e2cf"), 20);
    s.path(Path().M(18, 48).Q(34, 40, 50, 50), line("#f3ead2", 4));
    // The slices start at x 52, 64 and 76. Each is 10 wide at its foot, which leaves a gap of 2,
    // and the middle one has a lighter tone to tell it from its neighbours.
    for (int i = 0; i < 3; ++i) {
      double x = 52 + i * 12;
      s.path(Path().M(x, 74).Q(x - 4, 46, x + 10, 40).Q(x + 16, 58, x + 10, 74).Z(), ink(i == 1 ? "#ffc233" : "#ffb31a"));
    }
    s.path(Path().M(16, 46).Q(30, 36, 46, 44), line("#fff", 3, "opacity=\"0.8\""));
  };
  m["donut"] = [](Svg& s) {
    s.ellipse(50, 56, 40, 32, ink("#e8a95b"));
    Path icing;
    icing.M(14, 52).C(14, 22, 86, 22, 86, 52).Q(80, 62, 72, 56).Q(64, 66, 56, 60).Q(46, 68, 38, 60).Q(28, 66, 22, 58)
        .Q(16, 62, 14, 52).Z();
    s.path(icing, ink("#ff8fc0"));
    s.ellipse(50, 50, 12, 8, ink("#d68b45", 3));
    const char* cols[] = {"#4fc3f7", "#fff176", "#81c784", "#ffffff", "#ba68c8"};
    // The counter picks the sprinkle colours in turn. There are seven sprinkles and five colours,
    // so the last two repeat the first two.
    int i = 0;
    for (Pt p : {Pt{28, 40}, Pt{40, 32}, Pt{62, 32}, Pt{72, 42}, Pt{30, 52}, Pt{68, 54}, Pt{50, 36}})
      s.path(Path().M(p.x - 3, p.y - 2).L(p.x + 3, p.y + 2), line(cols[i++ % 5], 3.5));
  };
  m["fish"] = [](Svg& s) {
    // Salt-crusted grilled fish with lime.
    plate(s, 76, 46);
    s.path(Path().M(16, 58).C(30, 38, 62, 38, 74, 56).L(92, 44).L(88, 60).L(92, 74).L(74, 62).C(62, 78, 30, 78, 16, 58)
               .Z(),
           ink("#c9d3dc"));
    for (double x : {36.0, 48.0, 60.0}) s.path(Path().M(x, 48).L(x - 6, 68), line("#6d5a4a", 3.5));
    s.circle(26, 55, 4, ink(WHITE, 2));
    s.circle(26, 55, 1.8, flat(INK));
    s.path(Path().M(20, 64).Q(24, 66, 28, 64), line(INK, 2));
    // The arc's radius of 12 is half the distance from x 70 to 94, so it is exactly a half circle,
    // bulging upward. Closing the path gives the flat cut side of the lime.
    s.path(Path().M(70, 82).A(12, 12, 0, 0, 1, 94, 82).Z(), ink("#9ccc65", 3));
    s.path(Path().M(82, 82).L(82, 73), line("#dcedc8", 2));
  };
  m["mug"] = [](Svg& s) {
    steam(s, 42);
    // The handle comes before the cup, whose wall then covers both of its ends. Of the 11 units of
    // ink, 3.5 stay visible on each side of the pale core.
    s.path(Path().M(70, 46).Q(94, 46, 92, 62).Q(90, 78, 70, 74), line(INK, 11));
    s.path(Path().M(70, 46).Q(94, 46, 92, 62).Q(90, 78, 70, 74), line("#e8f1f8", 4));
    s.path(Path().M(18, 38).L(74, 38).L(70, 86).Q(46, 94, 22, 86).Z(), ink("#e8f1f8"));
    s.ellipse(46, 38, 28, 6, ink("#6d4225", 3));
    s.path(Path().M(22, 50).L(72, 50), line("#4f86c6", 5));
    s.path(heart_path({46, 68}, 8), ink(RED, 2.4));
  };
  m["pizza"] = [](Svg& s) {
    s.path(Path().M(50, 92).L(12, 22).Q(50, 6, 88, 22).Z(), ink("#ffd56b"));
    s.path(Path().M(12, 22).Q(50, 6, 88, 22).L(84, 30).Q(50, 16, 16, 30).Z(), ink("#d98b3a"));
    for (Pt p : {Pt{40, 40}, Pt{60, 42}, Pt{50, 62}, Pt{36, 58}}) s.circle(p, 7, ink("#d94133", 2.6));
    for (Pt p : {Pt{52, 30}, Pt{46, 50}, Pt{62, 58}}) s.ellipse(p, 3, 2, flat("#5fa83f"), 30);
    s.path(Path().M(30, 48).Q(28, 64, 32, 72), line("#ffe9a3", 4));
  };
  m["rice"] = [](Svg& s) {
    steam(s, 42);
    s.path(Path().M(14, 52).Q(50, 18, 86, 52).Z(), ink("#fffdf5"));
    for (Pt p : {Pt{34, 44}, Pt{46, 36}, Pt{58, 40}, Pt{68, 46}, Pt{42, 48}, Pt{54, 48}})
      s.ellipse(p, 3, 1.8, flat("#e9e2cf"), 25);
    // The bowl is drawn over the flat underside of the rice, so the mound seems to sit inside it.
    s.path(Path().M(10, 52).L(90, 52).Q(88, 86, 50, 88).Q(12, 86, 10, 52).Z(), ink("#4f86c6"));
    s.path(Path().M(14, 60).L(86, 60), line("#fffaf0", 3));
    for (double x : {28.0, 50.0, 72.0}) s.circle(x, 72, 5, line("#fffaf0", 2.5));
    s.rect(32, 86, 36, 6, 3, ink("#3a6ea5", 3));
    // A spoon: this is Thailand.
    s.path(Path().M(70, 44).L(92, 16), line(INK, 7));
    s.path(Path().M(70, 44).L(92, 16), line("#cfd8dc", 3));
  };
  return m;
}

// ---- props -----------------------------------------------------------------

void bar_bottle(Svg& s) {
  // A bottle of rum and a bucket with straws: a night out in one picture.
  s.ellipse(70, 94, 62, 5, flat("#2a1a10", "opacity=\"0.15\""));
  s.path(Path().M(34, 6).L(46, 6).L(46, 26).Q(58, 34, 58, 48).L(58, 92).Q(40, 96, 22, 92).L(22, 48).Q(22, 34, 34, 26)
             .Z(),
         inked("#b8641e"));
  s.rect(32, 2, 16, 8, 2, inked(RED, 2.6));
  s.rect(22, 52, 36, 26, 2, inked("#fff3d6", 2.6));
  s.text(40, 62, "RUM", 9, RED, "Noto Sans");
  // The Thai word asks for a Thai font, because plain Noto Sans has no Thai letters.
  s.text(40, 71, "เหล้า", 8, "#5d3a1a", "Noto Sans Thai");
  s.path(Path().M(27, 38).L(27, 86), line("#f3b27a", 3, "opacity=\"0.8\""));
  // The bucket.
  for (int i = 0; i < 3; ++i) {
    // The straws stand at x 84, 96 and 108 and lean by -8, 0 and 8, so their tops fan out to 76,
    // 96 and 116. The bucket and then the ice are drawn over their feet.
    double x = 84 + i * 12;
    s.path(Path().M(x, 56).L(x + (i - 1) * 8, 16), line(INK, 6));
    s.path(Path().M(x, 56).L(x + (i - 1) * 8, 16), line(i == 1 ? "#ff6fa3" : "#4fc3f7", 2.8));
  }
  s.path(Path().M(72, 50).L(132, 50).L(124, 92).L(80, 92).Z(), inked("#e74c3c"));
  s.path(Path().M(76, 62).L(128, 62), line("#ffd447", 4));
  // The ice reaches from x 72 to 132, exactly the bucket's rim, and covers its straight top edge.
  // Change the two together.
  s.ellipse(102, 50, 30, 6, inked("#bfe9ff", 2.6));
}

// One body colour is enough to make a scooter: the floorboard is a darker shade of it and the
// highlights lighter tints. Wheels come first and the body panels overlap them.
void scooter(Svg& s, const std::string& c) {
  // A step-through scooter, the village taxi.
  s.ellipse(70, 93, 60, 5, flat("#2a1a10", "opacity=\"0.18\""));
  for (double x : {28.0, 110.0}) {
    s.circle(x, 76, 17, inked("#2d2d2d"));
    s.circle(x, 76, 8, inked("#c7ced4", 2.4));
    s.circle(x, 76, 2.5, flat(INK));
  }
  // Rear body and seat.
  s.path(Path().M(12, 66).Q(14, 44, 44, 44).L(70, 44).Q(76, 58, 66, 66).Z(), inked(c));
  s.path(Path().M(18, 44).Q(20, 34, 44, 34).L(66, 36).Q(70, 44, 62, 46).L(20, 46).Z(), inked("#3b3b3b"));
  // Floorboard and the front leg shield.
  s.path(Path().M(56, 66).L(92, 66).L(96, 56).L(66, 58).Z(), inked(shade(c, 0.8)));
  s.path(Path().M(92, 66).Q(84, 40, 92, 20).L(102, 18).Q(98, 42, 112, 60).Q(104, 66, 92, 66).Z(), inked(c));
  s.path(Path().M(98, 26).Q(96, 44, 106, 58), line(tint(c, 0.4), 3));
  // Front fork, handlebar, headlight, mirror and a basket.
  s.path(Path().M(104, 22).L(112, 74), line(INK, 5));
  s.path(Path().M(86, 14).L(112, 12), line(INK, 7));
  s.path(Path().M(86, 14).L(112, 12), line("#5d5d5d", 3));
  s.path(Path().M(108, 12).L(111, 5), line(INK, 2.4));
  s.ellipse(112, 5, 5, 3.5, inked("#bfe9ff", 2));
  s.path(Path().M(110, 20).L(128, 20).L(124, 36).L(112, 36).Z(), inked("#e6c27a", 2.6));
  for (double x : {116.0, 121.0}) s.path(Path().M(x, 21).L(x - 1, 35), line("#b08a45", 1.6));
  s.ellipse(110, 44, 6, 5, inked("#fff6a8", 2.4));
  s.path(Path().M(14, 56).L(6, 58), line(INK, 4));
  s.circle(10, 60, 3.5, inked("#ff7043", 2));
  s.path(Path().M(26, 56).L(60, 56), line(tint(c, 0.45), 3));
}

// ---- burst effects ---------------------------------------------------------

std::map<std::string, std::function<void(Svg&)>> effects() {
  std::map<std::string, std::function<void(Svg&)>> m;
  m["flame"] = [](Svg& s) {
    Path outer;
    outer.M(60, 6).C(76, 30, 98, 40, 96, 74).C(94, 100, 76, 114, 60, 114).C(40, 114, 22, 100, 22, 76)
        .C(22, 56, 34, 50, 38, 30).C(46, 44, 50, 46, 52, 48).C(54, 30, 52, 20, 60, 6).Z();
    // The outer flame alone carries an ink outline. The two inside it are flat fills, so they read
    // as glow and not as separate objects.
    s.path(outer, inked("#ff5a1f"));
    Path mid;
    mid.M(60, 40).C(70, 56, 84, 66, 82, 84).C(80, 100, 70, 108, 60, 108).C(48, 108, 36, 100, 36, 86)
        .C(36, 72, 46, 66, 50, 54).C(54, 62, 56, 62, 58, 62).Z();
    s.path(mid, flat("#ffb020"));
    s.path(Path().M(60, 70).C(68, 80, 72, 90, 66, 100).Q(60, 106, 54, 100).C(48, 92, 54, 82, 60, 70).Z(),
           flat("#fff2a0"));
    for (Pt p : {Pt{22, 36}, Pt{100, 30}, Pt{96, 100}}) s.circle(p, 4, inked("#ffb020", 2));
  };
  // This makes a draw function for a ring of bits in two colours, so the green and pink bursts
  // share one layout and differ in colour and in whether hearts appear.
  auto particles = [](const std::string& col, const std::string& light, bool hearts) {
    // The colours are captured by value because the returned function runs after the strings
    // passed in are gone; references would dangle.
    return [col, light, hearts](Svg& s) {
      Pt c{60, 60};
      for (int i = 0; i < 10; ++i) {
        // Ten bits sit 36 degrees apart, with the odd ones pushed on by 12 and moved to an inner
        // ring. The first angles are 0, 48, 72 and 120, at radius 44, 30, 44 and 30, which keeps
        // the burst from looking like a wheel.
        double a = i * 36.0 + (i % 2) * 12;
        double r = (i % 2 == 0) ? 44 : 30;
        Pt p = c + dir(a) * r;
        double size = (i % 3 == 0) ? 11 : 7;
        // Hearts go on the even bits, which form the outer ring. The odd ones stay sparkles in the
        // light colour: bit 3, for example, is a sparkle of size 13 at radius 30.
        if (hearts && i % 2 == 0)
          s.path(heart_path(p, size), inked(col, 2.4));
        else
          sparkle(s, p, size + 2, i % 2 ? light : col, 2.2);
      }
      s.circle(c, 12, flat(light, "opacity=\"0.85\""));
      sparkle(s, c, 16, col, 2.6);
    };
  };
  m["green_particle"] = particles("#58d36a", "#c8ffb0", false);
  m["pink_particle"] = particles("#ff6fae", "#ffd0e6", true);
  m["star_particle"] = [](Svg& s) {
    Pt c{60, 60};
    for (int i = 0; i < 8; ++i) {
      // Even stars are large and far out, odd ones small and close in. The 20-degree offset keeps
      // them off the axes, and each star gets a different spin so that they seem to tumble.
      Pt p = c + dir(i * 45.0 + 20) * (i % 2 ? 30 : 46);
      s.path(star_path(p, i % 2 ? 8 : 12, i % 2 ? 3.5 : 5, 5, i * 13.0), inked(i % 3 ? "#ffd93b" : "#ffe98a", 2.2));
    }
    s.path(star_path(c, 18, 8, 5), inked("#ffd93b", 2.6));
  };
  m["lightning"] = [](Svg& s) {
    s.path(Path().M(70, 4).L(30, 62).L(56, 62).L(40, 116).L(94, 46).L(66, 46).L(84, 4).Z(), inked("#ffe14d"));
    s.path(Path().M(72, 12).L(42, 56).L(62, 56).L(52, 94).L(84, 52), line("#fffbe0", 3));
    for (Pt p : {Pt{18, 40}, Pt{104, 78}, Pt{96, 20}}) s.path(star_path(p, 7, 3, 4), inked("#ffe14d", 2));
  };
  m["portal"] = [](Svg& s) {
    Pt c{60, 60};
    // The discs shrink toward the centre and lighten as they go, so they must be drawn from the
    // largest to the smallest.
    s.circle(c, 50, inked("#6a3fd0"));
    s.circle(c, 38, flat("#8b5cf6"));
    s.circle(c, 26, flat("#b794ff"));
    s.circle(c, 14, flat("#f3e8ff"));
    for (int i = 0; i < 4; ++i) {
      // Each arm starts 10 from the centre, bends at 30 and ends at 48, turning 130 degrees on the
      // way. The end stays inside the disc's radius of 50, and the four arms are a quarter turn
      // apart.
      Pt a = c + dir(i * 90.0) * 10, b = c + dir(i * 90.0 + 70) * 30, e = c + dir(i * 90.0 + 130) * 48;
      s.path(Path().M(a).Q(b, e), line("#f3e8ff", 3.5, "opacity=\"0.9\""));
    }
    for (Pt p : {Pt{22, 26}, Pt{98, 34}, Pt{90, 98}, Pt{26, 96}}) sparkle(s, p, 7, "#f3e8ff", 2);
  };
  m["smoke"] = [](Svg& s) {
    // Each puff has its own outline and covers part of those before it, so the order of the list
    // decides which ones appear in front.
    for (auto [p, r] : std::vector<std::pair<Pt, double>>{
             {{38, 74}, 24}, {{70, 78}, 22}, {{54, 50}, 26}, {{82, 52}, 16}, {{30, 46}, 14}, {{58, 22}, 12}})
      s.circle(p, r, inked("#c7c2bd"));
    for (auto [p, r] : std::vector<std::pair<Pt, double>>{{{44, 44}, 8}, {{66, 70}, 7}, {{32, 68}, 6}})
      s.circle(p, r, flat("#ece8e3"));
  };
  m["splash_0"] = [](Svg& s) {
    s.ellipse(60, 100, 52, 12, inked("#4fb3f0"));
    Path crown;
    crown.M(14, 100).Q(20, 60, 10, 36).Q(30, 58, 34, 40).Q(40, 62, 50, 22).Q(58, 60, 68, 30).Q(76, 60, 86, 38)
        .Q(92, 62, 110, 34).Q(100, 64, 106, 100).Z();
    s.path(crown, inked("#7fd0ff"));
    s.path(Path().M(30, 92).Q(36, 72, 34, 56).M(60, 92).Q(62, 66, 60, 44).M(88, 92).Q(86, 72, 90, 56),
           line("#e0f5ff", 3));
    for (Pt p : {Pt{12, 22}, Pt{40, 16}, Pt{84, 16}, Pt{108, 22}, Pt{62, 14}}) {
      Path d;
      // A drop is 10 units tall, pointed at both ends. Its control points lie 5 to the side, but
      // the curve reaches just half of that, so the drop is 5 wide.
      d.M(p.x, p.y - 6).Q(p.x + 5, p.y, p.x, p.y + 4).Q(p.x - 5, p.y, p.x, p.y - 6).Z();
      s.path(d, inked("#7fd0ff", 2));
    }
  };
  return m;
}

// ---- gold ------------------------------------------------------------------

std::map<std::string, std::function<void(Svg&)>> golds() {
  std::map<std::string, std::function<void(Svg&)>> m;
  // The first point in the list gets the larger sparkle, so put the main highlight first. The
  // pictures below capture this helper by value, since they are called after golds() has returned
  // and its locals are gone.
  auto glint = [](Svg& s, std::vector<Pt> at) {
    for (std::size_t i = 0; i < at.size(); ++i) sparkle(s, at[i], i == 0 ? 10 : 7, "#fff6c4", 2.2);
  };
  m["coin"] = [glint](Svg& s) {
    s.ellipse(70, 92, 40, 5, flat("#2a1a10", "opacity=\"0.15\""));
    // The dark disc has radius 42 around y 50 and the bright one 40 around y 48. Both touch y 8 at
    // the top, but at the bottom they end at 92 and 88, which leaves a 4-unit crescent as the
    // coin's thickness.
    s.circle(70, 50, 42, inked(GOLD_DARK));
    s.circle(70, 48, 40, inked(GOLD, 2.4));
    s.circle(70, 48, 31, line("#e3a72a", 3));
    s.text(70, 49, "฿", 44, "#e3a72a", "Noto Sans Thai, Noto Sans", "#b07a12", 3);
    s.path(Path().M(44, 30).Q(56, 16, 74, 14), line("#fff3b0", 5, "opacity=\"0.8\""));
    glint(s, {{108, 20}, {34, 78}});
  };
  m["baht1"] = [glint](Svg& s) {
    // A tiny ring, with a tiny stone.
    s.ellipse(70, 92, 30, 4, flat("#2a1a10", "opacity=\"0.15\""));
    s.ellipse(70, 62, 28, 24, inked(GOLD_DARK));
    // The opening of the ring is painted in a pale colour and is not see-through. The bangle below
    // does the same, so neither shows the backdrop through its middle.
    s.ellipse(70, 64, 19, 16, inked("#fff8ea", 2.4));
    s.ellipse(70, 62, 28, 24, line(GOLD, 3));
    s.path(Path().M(62, 40).L(70, 28).L(78, 40).L(70, 46).Z(), inked("#ff5c7a", 2.4));
    s.path(Path().M(66, 38).L(70, 32), line("#ffd0da", 2));
    glint(s, {{94, 30}, {46, 50}});
  };
  m["baht2"] = [glint](Svg& s) {
    // A gold bangle with a pattern.
    s.ellipse(70, 90, 46, 6, flat("#2a1a10", "opacity=\"0.15\""));
    s.ellipse(70, 56, 48, 30, inked(GOLD_DARK));
    s.ellipse(70, 58, 34, 18, inked("#fff8ea", 2.4));
    s.ellipse(70, 54, 48, 30, line(GOLD, 8));
    // The step of 0.628 is about a tenth of a full turn in radians, so ten dots close the loop
    // evenly. They follow an ellipse of 41 by 24: dot 0 lands at (111, 55) and dot 5 at about (29,
    // 55).
    for (int i = 0; i < 10; ++i) {
      Pt p{70 + 41 * std::cos(i * 0.628), 55 + 24 * std::sin(i * 0.628)};
      s.circle(p, 2.6, flat("#fff0a8"));
    }
    glint(s, {{112, 26}, {30, 36}});
  };
  m["baht3"] = [glint](Svg& s) {
    // A baht chain necklace with a pendant.
    Path chain;
    chain.M(22, 14).Q(30, 80, 70, 82).Q(110, 80, 118, 14);
    s.path(chain, line(INK, 11));
    // The dashes of 7 with gaps of 3 let the solid ink stroke below show through, and that makes
    // the links. Without the ink stroke the chain would fall into loose pieces.
    s.path(chain, line(GOLD, 6, "stroke-dasharray=\"7 3\""));
    s.path(Path().M(70, 82).L(70, 88), line(INK, 4));
    s.path(Path().M(58, 86).L(82, 86).L(78, 98).L(62, 98).Z(), inked(GOLD, 2.6));
    s.circle(70, 92, 3, flat("#e3a72a"));
    glint(s, {{104, 62}, {36, 46}});
  };
  m["baht4"] = [glint](Svg& s) {
    // The heavy ceremony chain: thick links and a big amulet.
    Path chain;
    chain.M(14, 10).Q(22, 70, 70, 74).Q(118, 70, 126, 10);
    s.path(chain, line(INK, 19));
    s.path(chain, line(GOLD, 13));
    s.path(chain, line("#e3a72a", 4, "stroke-dasharray=\"3 9\""));
    // The amulet is drawn over the lowest part of the chain, which passes y 74 at the middle, so
    // it seems to hang in front.
    s.circle(70, 80, 18, inked(GOLD_DARK));
    s.circle(70, 80, 13, inked(GOLD, 2.4));
    s.path(Path().M(70, 71).Q(64, 80, 70, 89).Q(76, 80, 70, 71).Z(), inked("#e3a72a", 1.8));
    // The highlight runs 2.5 units above the chain's centre line: halfway along the left curve the
    // chain is at (32, 56), three quarters along at (48.5, 68.5). If the chain's curve changes,
    // these points must be worked out again.
    s.path(Path().M(32, 53.5).Q(39, 61.5, 48.5, 66), line("#fff3b0", 3, "opacity=\"0.8\""));  // along the chain
    glint(s, {{112, 50}, {28, 30}, {92, 92}});
  };
  m["jewel"] = [glint](Svg& s) {
    // A big cut ruby in a gold setting.
    s.ellipse(70, 94, 34, 4, flat("#2a1a10", "opacity=\"0.15\""));
    s.path(Path().M(46, 36).L(94, 36).L(108, 50).L(70, 92).L(32, 50).Z(), inked(GOLD_DARK));
    s.path(Path().M(50, 38).L(90, 38).L(102, 50).L(70, 86).L(38, 50).Z(), inked("#e0245e", 2.4));
    // The facet lines start and end on the stone's own corners, such as (38, 50), (102, 50) and
    // (70, 86), so they have to move with it.
    s.path(Path().M(38, 50).L(102, 50).M(50, 38).L(58, 50).L(70, 86).L(82, 50).L(90, 38).M(70, 38).L(58, 50)
               .M(70, 38).L(82, 50),
           line("#ff8fb1", 2));
    s.path(Path().M(54, 42).L(62, 42).L(58, 48).Z(), flat("#ffd0dd"));
    glint(s, {{108, 26}, {30, 28}, {98, 84}});
  };
  return m;
}

// ---- chance cards ----------------------------------------------------------

void chance_card(Svg& s, bool good) {
  const std::string face = good ? "#2f9e5b" : "#7b2d5c";
  const std::string rim = good ? "#ffd447" : "#ff8a5c";
  // The face lies 7 units inside the rim on each side, so the rim colour shows as an even frame
  // around it.
  s.rect(6, 6, 118, 158, 14, inked(rim, 4));
  s.rect(13, 13, 104, 144, 10, inked(face, 3));
  // A woven border, like a temple cloth.
  for (int i = 0; i < 9; ++i) {
    // The nine diamonds are 10 wide and 10.25 apart, so they nearly touch. They run from x 19 to
    // 111, which leaves 6 units to the face's edges at 13 and 117; another count needs another
    // step.
    double x = 24 + i * 10.25;
    s.path(Path().M(x, 20).L(x + 5, 25).L(x, 30).L(x - 5, 25).Z(), flat(rim, "opacity=\"0.9\""));
    s.path(Path().M(x, 140).L(x + 5, 145).L(x, 150).L(x - 5, 145).Z(), flat(rim, "opacity=\"0.9\""));
  }
  s.text(65, 44, good ? "LUCKY!" : "UH-OH!", 19, "#fff8e8", "Noto Sans", INK, 5);
  if (good) {
    s.circle(65, 86, 30, flat("#ffe98a", "opacity=\"0.35\""));
    s.path(star_path({65, 88}, 28, 12, 5), inked("#ffd93b", 3));
    s.circle(58, 86, 2.8, flat(INK));
    s.circle(72, 86, 2.8, flat(INK));
    s.path(Path().M(58, 95).Q(65, 101, 72, 95), line(INK, 2.6));
    sparkle(s, {32, 66}, 7);
    sparkle(s, {100, 110}, 8);
  } else {
    s.path(cloud_path({65, 74}, 72, 30), inked("#6b6f7a", 3));
    // The bolt comes after the cloud, so its top stays visible where the two meet.
    s.path(Path().M(70, 84).L(58, 100).L(67, 100).L(60, 114).L(80, 96).L(71, 96).L(78, 84).Z(), inked("#ffe14d", 2.6));
    for (double x : {42.0, 90.0}) s.path(Path().M(x, 92).L(x - 4, 104), line("#8fd6ff", 3.5));
  }
  s.text(65, 128, good ? "โชคดี!" : "ซวยแล้ว!", 17, "#fff8e8", "Noto Sans Thai", INK, 5);
}

Picture make(const std::string& rel, double w, double h, double out_w, double out_h,
             const std::function<void(Svg&)>& draw, bool sticker = false) {
  // The draw function works in a grid of w by h, while out_w and out_h set the size the picture is
  // given. An emote is drawn on 100 units and sized 150, and gold goes from 140 x 100 to 210 x
  // 150, keeping its proportions.
  Svg s(w, h);
  s.set_size(out_w, out_h);
  // The sticker group must be open before anything is drawn, so that the edge follows the joint
  // silhouette and not each single shape.
  if (sticker) open_sticker(s);
  draw(s);
  if (sticker) s.close();
  // Kept inside the picture with a margin: the sticker edge grows the
  // drawing by its radius, the rasteriser's smoothing by a little more.
  const Box reach = s.bounds().grown((sticker ? 4 : 0) + 0.8);
  // This can't be done earlier, because the bounds are known once everything has been drawn. It
  // lets a draw function stray a little over its grid without the picture being cut off.
  s.set_outer(fit_into(reach, w, h, 1.5, {w / 2, h / 2}));
  return {rel, s.str()};
}

}  // namespace

// Pictures are appended to out and what it already holds is kept. Each draw function runs at once
// inside make(), so nothing here holds on to the temporary maps.
void add_icons(std::vector<Picture>& out) {
  // Emotes: a 64 box over the wife's head, and the faces of the memory
  // game's cards (up to about 150), so they are drawn for the larger.
  for (auto& [id, draw] : emotes()) out.push_back(make("emotes/" + id + ".svg", 100, 100, 150, 150, draw, true));
  // Food: an 80 box on the stage, 96 on the spinning plates.
  for (auto& [id, draw] : foods()) out.push_back(make("food/" + id + ".svg", 100, 100, 96, 96, draw, true));
  // Props: a 140 x 100 box.
  out.push_back(make("props/bar_bottle.svg", 140, 100, 140, 100, bar_bottle));
  // The first value goes into the file name and the second is the body colour. Another scooter
  // takes one more entry here.
  const std::vector<std::pair<std::string, std::string>> bikes = {
      {"red", "#e74c3c"}, {"green", "#2fb36d"}, {"pink", "#ff7eb6"}, {"yellow", "#f5c518"}, {"blue", "#3498db"}};
  for (auto& [name, col] : bikes) {
    // The copy gives the lambda an ordinary variable to capture, since C++17 doesn't allow
    // capturing a structured binding such as col.
    std::string c = col;
    out.push_back(make("props/motorcycle_" + name + ".svg", 140, 100, 140, 100, [c](Svg& s) { scooter(s, c); }));
  }
  // Bursts: a 120 box.
  for (auto& [id, draw] : effects()) out.push_back(make("fx/" + id + ".svg", 120, 120, 120, 120, draw));
  // Gold: the prop box, and the coin face of the memory game (about 190 x 150).
  for (auto& [id, draw] : golds()) out.push_back(make("gold/" + id + ".svg", 140, 100, 210, 150, draw, true));
  // The cards go without the sticker edge, as they bring a rim of their own.
  out.push_back(make("cards/chance_good.svg", 130, 170, 130, 170, [](Svg& s) { chance_card(s, true); }));
  out.push_back(make("cards/chance_bad.svg", 130, 170, 130, 170, [](Svg& s) { chance_card(s, false); }));
}

}  // namespace art
