#pragma once
// A tiny SVG writer for the art generator: shapes, groups, gradients and a
// path builder, plus the outline helpers that give every picture of the game
// the same inked look.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace art {

// The one outline colour and width of the whole set.
inline const char* const INK = "#3b2416";
constexpr double OUTLINE = 3.2;

std::string num(double v);

struct Pt {
  double x = 0, y = 0;
  Pt operator+(Pt o) const { return {x + o.x, y + o.y}; }
  Pt operator-(Pt o) const { return {x - o.x, y - o.y}; }
  Pt operator*(double k) const { return {x * k, y * k}; }
  double len() const { return std::sqrt(x * x + y * y); }
};
Pt lerp(Pt a, Pt b, double t);
// Unit vector of an angle in degrees: 0 points down, 90 to the right.
Pt dir(double deg);
Pt rotate(Pt p, double deg);

// Path data builder.
class Path {
public:
  Path& M(double x, double y);
  Path& M(Pt p) { return M(p.x, p.y); }
  Path& L(double x, double y);
  Path& L(Pt p) { return L(p.x, p.y); }
  Path& Q(double cx, double cy, double x, double y);
  Path& Q(Pt c, Pt p) { return Q(c.x, c.y, p.x, p.y); }
  Path& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Path& C(Pt a, Pt b, Pt p) { return C(a.x, a.y, b.x, b.y, p.x, p.y); }
  Path& A(double rx, double ry, double rot, bool large, bool sweep, double x, double y);
  Path& Z();
  const std::string& str() const { return d_; }
  operator const std::string&() const { return d_; }

private:
  std::string d_;
};

// An axis-aligned box in drawing units; empty until something is added.
struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  bool empty() const { return x1 < x0 || y1 < y0; }
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
  void add(Pt p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  void add(const Box& b) {
    if (!b.empty()) add(Pt{b.x0, b.y0}), add(Pt{b.x1, b.y1});
  }
  Box grown(double d) const { return empty() ? *this : Box{x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// Fill, outline and any further attributes of a shape.
struct Paint {
  std::string fill = "none";
  std::string stroke = "none";
  double width = 0;
  std::string extra;  // raw attributes, e.g. opacity="0.5"
};
Paint inked(const std::string& fill, double width = OUTLINE);
Paint flat(const std::string& fill, const std::string& extra = "");
Paint line(const std::string& stroke, double width, const std::string& extra = "");

class Svg {
public:
  // A drawing box of w x h units, shown at that size unless set_size says
  // otherwise (the build rasterises the shown size at twice its pixels).
  Svg(double w, double h);
  double w() const { return w_; }
  double h() const { return h_; }
  void set_size(double w, double h) { out_w_ = w; out_h_ = h; }
  // An id unique within this document ("torso3").
  std::string uid(const std::string& base) { return base + std::to_string(++ids_); }

  void comment(const std::string& text);
  void def(const std::string& element);  // goes into <defs>
  void raw(const std::string& element);
  void open(const std::string& transform, const std::string& extra = "");
  void close();

  void path(const std::string& d, const Paint& p);
  void circle(double cx, double cy, double r, const Paint& p);
  void circle(Pt c, double r, const Paint& p) { circle(c.x, c.y, r, p); }
  void ellipse(double cx, double cy, double rx, double ry, const Paint& p, double rot = 0);
  void ellipse(Pt c, double rx, double ry, const Paint& p, double rot = 0) { ellipse(c.x, c.y, rx, ry, p, rot); }
  void rect(double x, double y, double w, double h, double r, const Paint& p);
  void polygon(const std::vector<Pt>& pts, const Paint& p);
  // Text centred on (x, y): outline behind, fill in front.
  void text(double x, double y, const std::string& s, double size, const std::string& fill,
            const std::string& family = "Noto Sans", const std::string& stroke = INK, double stroke_w = 0,
            const std::string& extra = "");

  // A limb or rope: an inked stroke along points, with round ends.
  void tube(const std::vector<Pt>& pts, double width, const std::string& colour, double outline = OUTLINE);
  // A smooth tube through three points (a bent limb).
  void tube3(Pt a, Pt b, Pt c, double width, const std::string& colour, double outline = OUTLINE);

  std::string str() const;

  // Where the drawing reaches on the canvas, outlines included: a
  // conservative box (curves are bounded by their control points, clipped
  // groups by their clip).
  const Box& bounds() const { return bounds_; }
  // A transform around everything drawn, applied when the document is
  // written (to fit a drawing into its canvas).
  void set_outer(const std::string& transform) { outer_ = transform; }

private:
  struct M2 {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
    Pt apply(Pt p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    M2 then(const M2& o) const;  // this, then o applied inside it
    double scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
  };
  static M2 parse_transform(const std::string& t);
  void add_local(const Box& local, double pad);  // a box in the current group's units
  void add_points(const std::string& d, double pad);
  void note_clip(const std::string& element);

  double w_, h_;
  std::string outer_;
  Box bounds_;
  std::vector<M2> mats_{M2{}};
  std::vector<Box> clips_;                   // in canvas units, innermost last
  std::vector<bool> clipped_;                // per open group: did it push a clip
  std::map<std::string, Box> clip_defs_;     // clip path id -> its box in the user units of its user
  double out_w_ = 0, out_h_ = 0;
  int ids_ = 0;
  std::string defs_;
  std::string body_;
  int depth_ = 0;
};

// Transforms.
std::string translate(double x, double y);
std::string rotate_about(double deg, double x, double y);
std::string scale_about(double sx, double sy, double x, double y);

// The transform that brings a drawing reaching over `b` inside a w x h
// canvas with `margin` to spare: shrunk about `pivot` only as far as it must
// (and at least down to k_max), then moved the least way in. Empty when
// it already fits and k_max is 1.
std::string fit_into(const Box& b, double w, double h, double margin, Pt pivot, double k_max = 1);

// Colour helpers: "#rrggbb" mixed with another, or darkened.
std::string mix(const std::string& a, const std::string& b, double t);
std::string shade(const std::string& c, double k = 0.78);
std::string tint(const std::string& c, double k = 0.35);

// A linear gradient definition (top to bottom unless told) and its url().
std::string gradient(Svg& s, const std::string& id, const std::vector<std::pair<double, std::string>>& stops,
                     double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 1);
std::string radial(Svg& s, const std::string& id, const std::vector<std::pair<double, std::string>>& stops,
                   double cx = 0.5, double cy = 0.5, double r = 0.5, const std::string& extra = "");

// Shapes used across families.
std::string star_path(Pt c, double r_out, double r_in, int points, double rot_deg = 0);
std::string heart_path(Pt c, double size);
std::string burst_path(Pt c, double r_out, double r_in, int points, double rot_deg = 0);
std::string cloud_path(Pt c, double w, double h);

}  // namespace art
