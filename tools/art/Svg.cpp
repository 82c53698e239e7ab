/*
 * Builds an SVG document as text while tracking how far the drawing reaches. Shape calls format
 * their coordinates through one number writer and append an element to the body, and first pass
 * the shape's box through the current group's matrix and clip into the running bounds. Opening and
 * closing groups pushes and pops those matrices and clips, so the calls must nest. A clip
 * definition has to be added before the group that uses it, because its box is looked up when the
 * group opens. The free functions make the strings the writer takes in: path data, transforms,
 * colours and gradient references.
 */
#include "Svg.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <numbers>

namespace art {

// Two decimals at most, with trailing zeros cut to keep the files short: 3.10 becomes "3.1" and
// 100 becomes "100". The point stops the zero stripping, so the zeros of 100 itself survive.
std::string num(double v) {
  if (std::fabs(v) < 0.005) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run on past the ends.
Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Sine goes to x and cosine to y because y grows downward here: 0 gives (0, 1) and 90 gives (1,
// 0).
Pt dir(double deg) {
  double r = deg * std::numbers::pi / 180.0;
  return {std::sin(r), std::cos(r)};
}

// Turns p about the origin. On a y-down canvas a positive angle looks clockwise, the opposite
// sense to dir(): (0, 1) turned by 90 lands on (-1, 0), to the left.
Pt rotate(Pt p, double deg) {
  double r = deg * std::numbers::pi / 180.0;
  double c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The builder writes absolute commands only, which path_box() relies on when it reads the numbers
// back as canvas positions.
Path& Path::M(double x, double y) { d_ += "M" + num(x) + " " + num(y); return *this; }
Path& Path::L(double x, double y) { d_ += "L" + num(x) + " " + num(y); return *this; }
Path& Path::Q(double cx, double cy, double x, double y) {
  d_ += "Q" + num(cx) + " " + num(cy) + " " + num(x) + " " + num(y);
  return *this;
}
Path& Path::C(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  d_ += "C" + num(c1x) + " " + num(c1y) + " " + num(c2x) + " " + num(c2y) + " " + num(x) + " " + num(y);
  return *this;
}
// Writes seven numbers per arc, with the flags as 0 or 1. path_box() steps through arcs in sevens
// and reads the large flag from the fourth, so the order matters there too.
Path& Path::A(double rx, double ry, double rot, bool large, bool sweep, double x, double y) {
  d_ += "A" + num(rx) + " " + num(ry) + " " + num(rot) + " " + (large ? "1" : "0") + " " + (sweep ? "1" : "0") + " " +
        num(x) + " " + num(y);
  return *this;
}
Path& Path::Z() { d_ += "Z"; return *this; }

Paint inked(const std::string& fill, double width) { return {fill, INK, width, ""}; }
Paint flat(const std::string& fill, const std::string& extra) { return {fill, "none", 0, extra}; }
Paint line(const std::string& stroke, double width, const std::string& extra) {
  return {"none", stroke, width, "stroke-linecap=\"round\" stroke-linejoin=\"round\" " + extra};
}

namespace {
// Stroke attributes are left out when there is no stroke or its width is zero. The extra text is
// pasted in as it is, so it must already be valid attribute markup.
std::string attrs(const Paint& p) {
  std::string a = " fill=\"" + p.fill + "\"";
  if (p.stroke != "none" && p.width > 0) {
    a += " stroke=\"" + p.stroke + "\" stroke-width=\"" + num(p.width) + "\"";
    // line() brings its own linejoin in extra. Adding a second would repeat an attribute, which
    // XML does not allow.
    if (p.extra.find("stroke-linejoin") == std::string::npos) a += " stroke-linejoin=\"round\"";
  }
  if (!p.extra.empty()) a += " " + p.extra;
  return a;
}
// Works byte by byte, which is fine for UTF-8: the bytes of a multi-byte character never equal
// these ASCII signs.
std::string xml_escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}
}  // namespace

Svg::Svg(double w, double h) : w_(w), h_(h) {}

namespace {
// Reads the number at p and steps past it; anything else is stepped over.
bool read_number(const char*& p, double& x) {
  char* next = nullptr;
  x = std::strtod(p, &next);
  if (next == p) {
    // Moving on one character even on failure keeps the callers' loops from standing still on a
    // comma or a stray letter.
    ++p;
    return false;
  }
  p = next;
  return true;
}
}  // namespace

// The result applies o first and then this, as a nested group does. With this = translate(10 0)
// and o = scale(2), the point (1, 0) goes to 2 and then to 12.
Svg::M2 Svg::M2::then(const M2& o) const {
  return {a * o.a + c * o.b,     b * o.a + d * o.b,     a * o.c + c * o.d,
          b * o.c + d * o.d,     a * o.e + c * o.f + e, b * o.e + d * o.f + f};
}

// Reads the transforms this writer makes: translate, rotate (about a point
// or the origin) and scale.
Svg::M2 Svg::parse_transform(const std::string& t) {
  M2 m;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t open = t.find('(', i);
    if (open == std::string::npos) break;
    std::size_t close = t.find(')', open);
    if (close == std::string::npos) break;
    std::string name = t.substr(i, open - i);
    // In a list such as "translate(1 2) scale(3)" the second name starts with the space after the
    // bracket, which would spoil the comparisons below.
    name.erase(0, name.find_first_not_of(' '));
    std::vector<double> v;
    const char* p = t.c_str() + open + 1;
    const char* end = t.c_str() + close;
    for (double x; p < end;)
      if (read_number(p, x)) v.push_back(x);
    // Starts as the identity, so a name not handled below changes nothing.
    M2 k;
    if (name == "translate" && !v.empty()) {
      k.e = v[0];
      k.f = v.size() > 1 ? v[1] : 0;
    } else if (name == "scale" && !v.empty()) {
      k.a = v[0];
      // As in SVG, a single scale factor counts for both axes, while a translate with one number
      // moves only x.
      k.d = v.size() > 1 ? v[1] : v[0];
    } else if (name == "rotate" && !v.empty()) {
      double r = v[0] * std::numbers::pi / 180.0, cs = std::cos(r), sn = std::sin(r);
      double cx = v.size() > 2 ? v[1] : 0, cy = v.size() > 2 ? v[2] : 0;
      // Moves the centre to the origin, turns, and moves back, folded into one matrix. For
      // rotate(90 10 0) the offsets come to e = 10 and f = -10, so (10, 0) stays where it is.
      k = {cs, sn, -sn, cs, cx - cs * cx + sn * cy, cy - sn * cx - cs * cy};
    }
    m = m.then(k);
    i = close + 1;
  }
  return m;
}

// The padding is added before the matrix, so a stroke grows or shrinks with its group. All four
// corners are mapped because after a rotation any of them can be the outermost.
void Svg::add_local(const Box& local, double pad) {
  if (local.empty()) return;
  Box g = local.grown(pad), out;
  for (Pt p : {Pt{g.x0, g.y0}, Pt{g.x1, g.y0}, Pt{g.x0, g.y1}, Pt{g.x1, g.y1}}) out.add(mats_.back().apply(p));
  if (!clips_.empty()) {
    const Box& c = clips_.back();
    // Where shape and clip do not overlap, this gives an inverted box. Box::add() treats that as
    // empty, so a shape that is clipped away leaves the bounds alone.
    out = {std::max(out.x0, c.x0), std::max(out.y0, c.y0), std::min(out.x1, c.x1), std::min(out.y1, c.y1)};
  }
  bounds_.add(out);
}

namespace {
// The box of a path's points (control points included, so it holds the
// curve); an arc adds its radius around its end.
Box path_box(const std::string& d) {
  Box b;
  std::vector<double> v;
  char cmd = 0;
  // Numbers pile up in v until the next command letter shows that the previous command is
  // complete. The letter then decides how they are grouped.
  auto flush = [&] {
    if (cmd == 'A') {
      for (std::size_t i = 0; i + 7 <= v.size(); i += 7) {
        // A large arc reaches further from its end point, so its allowance is doubled: radius 10
        // ending at (50, 50) covers 40 to 60 normally and 30 to 70 when large.
        double r = std::max(v[i], v[i + 1]) * (v[i + 3] != 0 ? 2 : 1);
        b.add(Box{v[i + 5] - r, v[i + 6] - r, v[i + 5] + r, v[i + 6] + r});
      }
    } else {
      for (std::size_t i = 0; i + 1 < v.size(); i += 2) b.add(Pt{v[i], v[i + 1]});
    }
    v.clear();
  };
  const char* p = d.c_str();
  while (*p) {
    if (std::isalpha(static_cast<unsigned char>(*p)) && *p != 'e') {
      flush();
      cmd = *p++;
      continue;
    }
    if (double x; read_number(p, x)) v.push_back(x);
  }
  // No letter follows the last command, so its numbers must be flushed here.
  flush();
  return b;
}

// Treats a polygon's point list as one long M command, so the same reader serves both. An empty
// list gives an empty box.
Box points_box(const std::string& pts) {
  std::string d = pts;
  for (char& c : d)
    if (c == ',') c = ' ';
  return path_box("M" + d);
}

// A stroke is centred on the edge, so only half its width lies outside the shape.
double pad_of(const Paint& p) { return p.stroke != "none" && p.width > 0 ? p.width / 2 : 0; }

// The leading space in the search stops "d" from matching inside "id". The 3 added to the name's
// length covers that space, the equals sign and the opening quote.
std::string attr_of(const std::string& el, const std::string& name) {
  std::size_t at = el.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  at += name.size() + 3;
  std::size_t end = el.find('"', at);
  return end == std::string::npos ? std::string{} : el.substr(at, end - at);
}
}  // namespace

// Remembers the box of a clip path by id for open(). Only path data and point lists are measured;
// another shape leaves an empty box, which open() skips, so the bounds then ignore that clip.
void Svg::note_clip(const std::string& element) {
  if (element.find("<clipPath") == std::string::npos) return;
  const std::string id = attr_of(element, "id");
  if (id.empty()) return;
  Box b = path_box(attr_of(element, "d"));
  b.add(points_box(attr_of(element, "points")));
  clip_defs_[id] = b;
}

void Svg::comment(const std::string& text) { body_ += "<!-- " + text + " -->\n"; }
void Svg::def(const std::string& element) {
  note_clip(element);
  defs_ += element + "\n";
}
// Raw markup goes into the output without being measured, so it does not widen bounds().
void Svg::raw(const std::string& element) {
  note_clip(element);
  body_ += element + "\n";
}
void Svg::open(const std::string& transform, const std::string& extra) {
  body_ += "<g";
  if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
  if (!extra.empty()) body_ += " " + extra;
  body_ += ">\n";
  ++depth_;
  // Every group pushes a matrix, even without a transform, so that close() can always pop exactly
  // one.
  mats_.push_back(transform.empty() ? mats_.back() : mats_.back().then(parse_transform(transform)));
  bool clip = false;
  std::size_t at = extra.find("clip-path=\"url(#");
  if (at != std::string::npos) {
    // 16 is the length of the text searched for above, so from points at the first character of
    // the id.
    std::size_t from = at + 16, to = extra.find(')', from);
    auto it = clip_defs_.find(extra.substr(from, to - from));
    if (it != clip_defs_.end() && !it->second.empty()) {
      Box c;
      const Box& l = it->second;
      // A clip path is measured in the units of the group that uses it, that group's own transform
      // included, so the new matrix must already be on the stack.
      for (Pt p : {Pt{l.x0, l.y0}, Pt{l.x1, l.y0}, Pt{l.x0, l.y1}, Pt{l.x1, l.y1}}) c.add(mats_.back().apply(p));
      if (!clips_.empty()) {
        const Box& o = clips_.back();
        // Nested clips are intersected here, so the innermost entry alone is enough for
        // add_local().
        c = {std::max(c.x0, o.x0), std::max(c.y0, o.y0), std::min(c.x1, o.x1), std::min(c.y1, o.y1)};
      }
      clips_.push_back(c);
      clip = true;
    }
  }
  clipped_.push_back(clip);
}
void Svg::close() {
  // A surplus close is ignored, which keeps the base matrix on the stack for later shapes.
  if (depth_ == 0) return;
  body_ += "</g>\n";
  --depth_;
  mats_.pop_back();
  if (clipped_.back()) clips_.pop_back();
  clipped_.pop_back();
}

void Svg::path(const std::string& d, const Paint& p) {
  add_local(path_box(d), pad_of(p));
  body_ += "<path d=\"" + d + "\"" + attrs(p) + "/>\n";
}
void Svg::circle(double cx, double cy, double r, const Paint& p) {
  add_local({cx - r, cy - r, cx + r, cy + r}, pad_of(p));
  body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" + attrs(p) + "/>\n";
}
void Svg::ellipse(double cx, double cy, double rx, double ry, const Paint& p, double rot) {
  // When turned, a square on the larger radius covers the ellipse at any angle: radii 10 and 4 are
  // booked as 20 by 20.
  if (rot != 0) {
    const double r = std::max(rx, ry);
    add_local({cx - r, cy - r, cx + r, cy + r}, pad_of(p));
  } else {
    add_local({cx - rx, cy - ry, cx + rx, cy + ry}, pad_of(p));
  }
  body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"";
  if (rot != 0) body_ += " transform=\"" + rotate_about(rot, cx, cy) + "\"";
  body_ += attrs(p) + "/>\n";
}
void Svg::rect(double x, double y, double w, double h, double r, const Paint& p) {
  add_local({x, y, x + w, y + h}, pad_of(p));
  body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
  if (r > 0) body_ += " rx=\"" + num(r) + "\"";
  body_ += attrs(p) + "/>\n";
}
void Svg::polygon(const std::vector<Pt>& pts, const Paint& p) {
  std::string s;
  Box b;
  for (auto& q : pts) s += num(q.x) + "," + num(q.y) + " ", b.add(q);
  add_local(b, pad_of(p));
  body_ += "<polygon points=\"" + s + "\"" + attrs(p) + "/>\n";
}
void Svg::text(double x, double y, const std::string& s, double size, const std::string& fill,
               const std::string& family, const std::string& stroke, double stroke_w, const std::string& extra) {
  // Roughly: a glyph is 0.62 of the size wide (a Thai mark adds nothing).
  int glyphs = 0;
  // Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top bits are
  // 10. Five letters at size 20 give a half width of 31.
  for (unsigned char c : s) glyphs += (c & 0xC0) != 0x80;
  const double half = glyphs * size * 0.31;
  add_local({x - half, y - size * 0.75, x + half, y + size * 0.75}, stroke_w / 2);
  // Centred on y by hand: the rasteriser ignores dominant-baseline.
  std::string common = " x=\"" + num(x) + "\" y=\"" + num(y + size * 0.36) + "\" font-family=\"" + family +
                       "\" font-weight=\"bold\" font-size=\"" + num(size) + "\" text-anchor=\"middle\"" +
                       (extra.empty() ? "" : " " + extra);
  // The outline is a separate copy drawn first. Stroking the front text itself would let the inner
  // half of the stroke eat into the letters.
  if (stroke_w > 0)
    body_ += "<text" + common + " fill=\"" + stroke + "\" stroke=\"" + stroke + "\" stroke-width=\"" + num(stroke_w) +
             "\" stroke-linejoin=\"round\">" + xml_escape(s) + "</text>\n";
  body_ += "<text" + common + " fill=\"" + fill + "\">" + xml_escape(s) + "</text>\n";
}

// Draws the line twice, the wider ink one underneath, so an outline shows on both sides: width 10
// with outline 3.2 puts 16.4 of ink below.
void Svg::tube(const std::vector<Pt>& pts, double width, const std::string& colour, double outline) {
  if (pts.empty()) return;
  Path d;
  d.M(pts[0]);
  for (std::size_t i = 1; i < pts.size(); ++i) d.L(pts[i]);
  // A tiny second step gives a lone point some length, so the round caps draw it as a dot.
  if (pts.size() == 1) d.L(pts[0].x + 0.01, pts[0].y);
  if (outline > 0) path(d, line(INK, width + 2 * outline));
  path(d, line(colour, width));
}

// At its middle a quadratic is a/4 + ctrl/2 + c/4, and solving that for b gives the control point.
// For (0,0), (5,10), (10,0) it is (5,20), and the curve peaks at 10.
void Svg::tube3(Pt a, Pt b, Pt c, double width, const std::string& colour, double outline) {
  // A quadratic through b: control point so the curve passes the joint.
  Pt ctrl = b * 2 - (a + c) * 0.5;
  Path d;
  d.M(a).Q(ctrl, c);
  if (outline > 0) path(d, line(INK, width + 2 * outline));
  path(d, line(colour, width));
}

std::string Svg::str() const {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<!-- Drawn by tools/art: change the generator, not this file. -->\n";
  // The shown size may differ from the drawing units. The viewBox keeps the units, so changing the
  // size only scales the picture.
  double ow = out_w_ > 0 ? out_w_ : w_, oh = out_h_ > 0 ? out_h_ : h_;
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(ow) + "\" height=\"" + num(oh) +
         "\" viewBox=\"0 0 " + num(w_) + " " + num(h_) + "\">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  if (!outer_.empty()) out += "<g transform=\"" + outer_ + "\">\n";
  out += body_;
  // Groups still open are closed in the output only. The object is unchanged, so drawing can go on
  // after this call.
  for (int i = 0; i < depth_; ++i) out += "</g>\n";
  if (!outer_.empty()) out += "</g>\n";
  out += "</svg>\n";
  return out;
}

std::string translate(double x, double y) { return "translate(" + num(x) + " " + num(y) + ")"; }
std::string rotate_about(double deg, double x, double y) {
  return "rotate(" + num(deg) + " " + num(x) + " " + num(y) + ")";
}
// SVG applies the list from right to left: the pivot moves to the origin, the scale acts, and the
// pivot moves back, so (x, y) stays fixed.
std::string scale_about(double sx, double sy, double x, double y) {
  return "translate(" + num(x) + " " + num(y) + ") scale(" + num(sx) + " " + num(sy) + ") translate(" + num(-x) +
         " " + num(-y) + ")";
}

std::string fit_into(const Box& b, double w, double h, double margin, Pt pivot, double k_max) {
  if (b.empty()) return {};
  // The tightest of three limits wins. A 200 by 100 box in a 100 by 100 canvas with margin 10
  // allows 0.4 across and 0.8 down, so k is 0.4.
  double k = std::min({k_max, (w - 2 * margin) / b.w(), (h - 2 * margin) / b.h()});
  // The box once shrunk about the pivot, then the least move that puts it inside.
  Box s{pivot.x + (b.x0 - pivot.x) * k, pivot.y + (b.y0 - pivot.y) * k, pivot.x + (b.x1 - pivot.x) * k,
        pivot.y + (b.y1 - pivot.y) * k};
  auto move = [](double lo, double hi, double min, double max) {
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0.0;
  };
  double dx = move(s.x0, s.x1, margin, w - margin), dy = move(s.y0, s.y1, margin, h - margin);
  // The small tolerances keep rounding noise from producing a transform that does nothing.
  if (k >= 1 - 1e-9 && std::fabs(dx) < 1e-9 && std::fabs(dy) < 1e-9) return {};
  // The move is written first and so applies last, which matches dx and dy being measured on the
  // box after shrinking.
  std::string t = translate(dx, dy);
  if (k < 1 - 1e-9) t += " " + scale_about(k, k, pivot.x, pivot.y);
  return t;
}

namespace {
// Only the seven-character "#rrggbb" form is read; other strings, short forms and colour names
// included, come out as black.
void parse(const std::string& c, int& r, int& g, int& b) {
  r = g = b = 0;
  if (c.size() == 7 && c[0] == '#') std::sscanf(c.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
}
std::string hex(double r, double g, double b) {
  // Clamping keeps each channel to two hex digits, so the result always fits the buffer, and lets
  // mix() take a t outside 0 to 1.
  auto cl = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", cl(r), cl(g), cl(b));
  return buf;
}
}  // namespace

// Blends each channel separately: black and white at 0.5 give 127.5, which rounds to 128, or
// "#808080".
std::string mix(const std::string& a, const std::string& b, double t) {
  int r1, g1, b1, r2, g2, b2;
  parse(a, r1, g1, b1);
  parse(b, r2, g2, b2);
  return hex(r1 + (r2 - r1) * t, g1 + (g2 - g1) * t, b1 + (b2 - b1) * t);
}
std::string shade(const std::string& c, double k) {
  // Darken toward a warm brown so shadows stay in the palette.
  int r, g, b;
  parse(c, r, g, b);
  // k = 1 keeps the colour and k = 0 ends at (20, 10, 15) rather than pure black. A red of 200 at
  // 0.78 becomes 156 + 4.4, so 160.
  return hex(r * k + 40 * (1 - k) * 0.5, g * k + 20 * (1 - k) * 0.5, b * k + 30 * (1 - k) * 0.5);
}
std::string tint(const std::string& c, double k) { return mix(c, "#fff8ec", k); }

// Adds the definition to s at once and returns a reference usable as a fill or stroke. The id must
// be unique in the document, which uid() can provide. Offsets are written with two decimals, so
// closer stops merge.
std::string gradient(Svg& s, const std::string& id, const std::vector<std::pair<double, std::string>>& stops,
                     double x1, double y1, double x2, double y2) {
  std::string g = "<linearGradient id=\"" + id + "\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) +
                  "\" y2=\"" + num(y2) + "\">";
  for (auto& [o, c] : stops) g += "<stop offset=\"" + num(o) + "\" stop-color=\"" + c + "\"/>";
  g += "</linearGradient>";
  s.def(g);
  return "url(#" + id + ")";
}

std::string radial(Svg& s, const std::string& id, const std::vector<std::pair<double, std::string>>& stops, double cx,
                   double cy, double r, const std::string& extra) {
  std::string g = "<radialGradient id=\"" + id + "\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) +
                  "\"" + (extra.empty() ? "" : " " + extra) + ">";
  for (auto& [o, c] : stops) {
    // "#rrggbb@0.5" carries an opacity.
    auto at = c.find('@');
    if (at == std::string::npos)
      g += "<stop offset=\"" + num(o) + "\" stop-color=\"" + c + "\"/>";
    else
      g += "<stop offset=\"" + num(o) + "\" stop-color=\"" + c.substr(0, at) + "\" stop-opacity=\"" + c.substr(at + 1) +
           "\"/>";
  }
  g += "</radialGradient>";
  s.def(g);
  return "url(#" + id + ")";
}

std::string star_path(Pt c, double r_out, double r_in, int points, double rot_deg) {
  Path d;
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? r_out : r_in;
    // Starting from 180 puts the first tip at the top. Outer and inner radii alternate, so five
    // points make ten corners 36 degrees apart.
    Pt p = c + dir(180 + rot_deg + i * 180.0 / points) * r;
    if (i == 0) d.M(p); else d.L(p);
  }
  d.Z();
  return d.str();
}

std::string burst_path(Pt c, double r_out, double r_in, int points, double rot_deg) {
  return star_path(c, r_out, r_in, points, rot_deg);
}

std::string heart_path(Pt c, double s) {
  // Heart of width about 2s, centred on c.
  Path d;
  // Starts at the bottom tip, goes up the left lobe to the notch and down the right. The two
  // halves mirror each other number for number, so a change to one needs the same change in the
  // other.
  d.M(c.x, c.y + s * 0.95)
      .C(c.x - s * 0.25, c.y + s * 0.7, c.x - s * 1.05, c.y + s * 0.2, c.x - s * 1.0, c.y - s * 0.32)
      .C(c.x - s * 0.95, c.y - s * 0.9, c.x - s * 0.2, c.y - s * 1.0, c.x, c.y - s * 0.45)
      .C(c.x + s * 0.2, c.y - s * 1.0, c.x + s * 0.95, c.y - s * 0.9, c.x + s * 1.0, c.y - s * 0.32)
      .C(c.x + s * 1.05, c.y + s * 0.2, c.x + s * 0.25, c.y + s * 0.7, c.x, c.y + s * 0.95)
      .Z();
  return d.str();
}

std::string cloud_path(Pt c, double w, double h) {
  // A flat-bottomed cumulus: bumps along the top.
  double x0 = c.x - w / 2, x1 = c.x + w / 2, yb = c.y + h / 2;
  Path d;
  d.M(x0 + h * 0.3, yb)
      .C(x0 - h * 0.15, yb, x0 - h * 0.1, yb - h * 0.55, x0 + w * 0.12, yb - h * 0.55)
      .C(x0 + w * 0.12, yb - h * 1.0, x0 + w * 0.38, yb - h * 1.05, x0 + w * 0.45, yb - h * 0.8)
      .C(x0 + w * 0.5, yb - h * 1.25, x0 + w * 0.8, yb - h * 1.2, x0 + w * 0.8, yb - h * 0.7)
      .C(x1 + h * 0.05, yb - h * 0.8, x1 + h * 0.15, yb - h * 0.1, x1 - h * 0.3, yb)
      .Z();
  return d.str();
}

}  // namespace art
