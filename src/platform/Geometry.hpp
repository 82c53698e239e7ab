/*
 * Value types that carry positions, areas, transforms and colours around by copy, with no shared
 * state. Rect2 stores a position and a size, so its right and bottom edges are derived and count
 * as outside it. Xform composes placements with operator*, maps points and rectangles forward, and
 * goes back through inverse. Color keeps float channels while tints are multiplied, and to_byte is
 * the step that clamps a channel and makes it a byte.
 */
#pragma once
// Small 2D value types for the UI: points, rectangles, affine transforms and
// float colours (a colour channel above 1 brightens when used as a tint).
#include <algorithm>
#include <cmath>

namespace zt::platform {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Rect2 {
  Vec2 pos;
  Vec2 size;
  constexpr Rect2() = default;
  constexpr Rect2(Vec2 p, Vec2 s) : pos(p), size(s) {}
  constexpr Rect2(float x, float y, float w, float h) : pos(x, y), size(w, h) {}
  constexpr float left() const { return pos.x; }
  constexpr float top() const { return pos.y; }
  constexpr float right() const { return pos.x + size.x; }
  constexpr float bottom() const { return pos.y + size.y; }
  constexpr Vec2 end() const { return pos + size; }
  constexpr Vec2 center() const { return pos + size * 0.5f; }
  // A negative size counts as empty too, which matters because grow does not clamp.
  constexpr bool empty() const { return size.x <= 0 || size.y <= 0; }
  // Half-open: {0, 0, 10, 10} contains (0, 0) but not (10, 5), so a point on the edge shared by
  // two neighbours belongs to one of them.
  constexpr bool contains(Vec2 p) const { return p.x >= pos.x && p.y >= pos.y && p.x < right() && p.y < bottom(); }
  // Rectangles that do not meet give a zero size, never a negative one: x spans 0..10 and 20..30
  // give l = 20, r = 10 and a width of 0 at x = 20.
  Rect2 intersect(const Rect2& o) const {
    float l = std::max(left(), o.left()), t = std::max(top(), o.top());
    float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
  }
  // A negative amount shrinks around the centre; by = -6 on a width of 10 leaves -2.
  Rect2 grow(float by) const { return {pos.x - by, pos.y - by, size.x + 2 * by, size.y + 2 * by}; }
  constexpr bool operator==(const Rect2&) const = default;
};

// Affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Xform {
  // The defaults are the identity, so an empty initialiser leaves points where they are.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Xform translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Xform scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Xform rotation(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // this * o: apply o first, then this.
  Xform operator*(const Xform& o) const {
    // The order matters: translation({10, 0}) * scaling({2, 2}) sends (3, 0) to (16, 0), while the
    // factors swapped send it to (26, 0).
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out tx and ty, as a direction or distance does not change when the origin moves.
  Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float det() const { return a * d - b * c; }
  Xform inverse() const {
    float dt = det();
    // A transform that flattens the plane, such as a scale of 0, cannot be undone; the identity is
    // returned instead of dividing by almost zero.
    if (std::fabs(dt) < 1e-12f) return {};
    float ia = d / dt, ib = -b / dt, ic = -c / dt, id = a / dt;
    // The old translation goes through the inverted matrix and is negated. With scale 2 and tx =
    // 10, ia is 0.5 and the new tx is -5, so 16 maps back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // True when the transform only translates and scales (no rotation/shear).
  bool axis_aligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
  Vec2 origin() const { return {tx, ty}; }
  // Axis-aligned bounds of a transformed rectangle.
  Rect2 bounds(const Rect2& r) const {
    // All four corners are needed, since after a rotation or a negative scale any of them may be
    // the outermost.
    Vec2 p[4] = {apply(r.pos), apply({r.right(), r.top()}), apply(r.end()), apply({r.left(), r.bottom()})};
    float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y);
      rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

// RGBA as fractions of 1. Tints may exceed 1 (brighten); drawn colours clamp.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color with_alpha(float na) const { return {r, g, b, na}; }
  constexpr bool operator==(const Color&) const = default;
  // Red sits in the highest byte and alpha in the lowest: 0xFF8000FF gives r = 1, g = 128/255, b =
  // 0, a = 1.
  static Color from_hex(unsigned rgba) {
    return {((rgba >> 24) & 255) / 255.f, ((rgba >> 16) & 255) / 255.f, ((rgba >> 8) & 255) / 255.f,
            (rgba & 255) / 255.f};
  }
};

inline unsigned char to_byte(float v) {
  // Clamping comes first so that a bright tint of 1.5 ends at 255 instead of wrapping round; 0.5
  // gives 127.5, which rounds to 128.
  return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace zt::platform
