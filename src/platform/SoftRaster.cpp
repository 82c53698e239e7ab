/*
 * Draws rounded, bordered and shadowed boxes, and whole premultiplied layers, into 32-bit pixels.
 * Box work has two stages: rasterise turns a box into premultiplied colours in a byte order of its
 * own, then draw blends them using the channel shifts and clip that target_of left in Target.
 * style_box runs both in one go, while a caller that keeps the result under box_key can repeat
 * draw alone. Upright, evenly scaled boxes are stored as row edges plus one flat colour per row,
 * others pixel by pixel. unturned brings spinning circles into the first group.
 */
#include "platform/SoftRaster.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zt::platform::raster {

// Red, green and blue must each fill one whole byte, because the blending code shifts and masks by
// 255. An odd alpha mask is no refusal: the target then counts as having no alpha. A clip that
// misses the surface still returns true, with an empty range in t.
bool target_of(SDL_Surface* s, const SDL_Rect* clip, Target& t) {
  if (!s || !s->format || s->format->BytesPerPixel != 4) return false;
  const SDL_PixelFormat* f = s->format;
  auto shift_of = [](Uint32 mask, int& shift) {
    if (mask != 0xFFu << 0 && mask != 0xFFu << 8 && mask != 0xFFu << 16 && mask != 0xFFu << 24) return false;
    shift = mask == 0xFFu ? 0 : mask == 0xFF00u ? 8 : mask == 0xFF0000u ? 16 : 24;
    return true;
  };
  if (!shift_of(f->Rmask, t.rshift) || !shift_of(f->Gmask, t.gshift) || !shift_of(f->Bmask, t.bshift)) return false;
  t.has_alpha = f->Amask != 0 && shift_of(f->Amask, t.ashift);
  t.pixels = static_cast<uint8_t*>(s->pixels);
  t.pitch = s->pitch;
  t.w = s->w;
  t.h = s->h;
  t.cx0 = 0;
  t.cy0 = 0;
  t.cx1 = s->w;
  t.cy1 = s->h;
  if (clip) {
    t.cx0 = std::max(0, clip->x);
    t.cy0 = std::max(0, clip->y);
    t.cx1 = std::min(s->w, clip->x + clip->w);
    t.cy1 = std::min(s->h, clip->y + clip->h);
  }
  return t.pixels != nullptr;
}

namespace {

struct Shape {
  float cx = 0, cy = 0, hx = 0, hy = 0;
  float r[4] = {0, 0, 0, 0};  // tl, tr, br, bl
  float left_zone() const { return cx - hx + std::max(r[0], r[3]); }
  float right_zone() const { return cx + hx - std::max(r[1], r[2]); }
};

// Each radius is cut to the shorter half side, so that neighbouring corners cannot overlap: a 100
// by 20 box asking for radius 50 gets 10.
Shape shape_of(Rect2 rc, const float radii[4]) {
  Shape s;
  s.hx = std::max(0.f, rc.size.x * 0.5f);
  s.hy = std::max(0.f, rc.size.y * 0.5f);
  s.cx = rc.pos.x + s.hx;
  s.cy = rc.pos.y + s.hy;
  float limit = std::min(s.hx, s.hy);
  for (int k = 0; k < 4; ++k) s.r[k] = std::clamp(radii[k], 0.f, limit);
  return s;
}

// Signed distance to a rounded rectangle with a radius per corner.
inline float sd(const Shape& s, float px, float py) {
  float qx = px - s.cx, qy = py - s.cy;
  float rad = qx > 0 ? (qy > 0 ? s.r[2] : s.r[1]) : (qy > 0 ? s.r[3] : s.r[0]);
  // Negative inside, positive outside. With hx = hy = 10 and radius 4, a point 9 right of and 9
  // below the centre gives dx = dy = 3, so sqrt(18) - 4 = 0.24: just outside the arc.
  float dx = std::fabs(qx) - s.hx + rad, dy = std::fabs(qy) - s.hy + rad;
  float ox = std::max(dx, 0.f), oy = std::max(dy, 0.f);
  return std::min(std::max(dx, dy), 0.f) + std::sqrt(ox * ox + oy * oy) - rad;
}

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

struct Layers {
  Shape outer, inner, shadow;
  bool has_fill = false, has_border = false, has_shadow = false, aa = true;
  float scale = 1;      // pixels per distance unit
  float shadow_px = 0;  // soft edge of the shadow, in pixels
  Rgba fill, border, shade;

  // Turns the distance at a pixel's centre into the share of the pixel covered: an edge through
  // the centre gives 0.5, half a pixel inside gives 1. Without anti-aliasing a centre exactly on
  // the edge counts as outside.
  float coverage(float d_px) const {
    if (!aa) return d_px < 0 ? 1.f : 0.f;
    return std::clamp(0.5f - d_px, 0.f, 1.f);
  }

  // Premultiplied colour and alpha of every layer at a point.
  void eval(float x, float y, float& pr, float& pg, float& pb, float& pa) const {
    pr = pg = pb = pa = 0;
    auto over = [&](const Rgba& c, float a) {
      if (a <= 0) return;
      float k = 1 - a;
      pr = c.r * a + pr * k;
      pg = c.g * a + pg * k;
      pb = c.b * a + pb * k;
      pa = a + pa * k;
    };
    if (has_shadow) {
      float d = sd(shadow, x, y) * scale;
      float t;
      if (shadow_px > 0) {
        // Full strength up to the shadow's own edge, then an eased fall to zero over shadow_px. A
        // quarter of the way out t is 0.75, eased to 0.75 * 0.75 * 1.5 = 0.84.
        t = std::clamp(1.f - d / shadow_px, 0.f, 1.f);
        t = t * t * (3 - 2 * t);
      } else {
        t = coverage(d);
      }
      over(shade, shade.a * t);
    }
    float co = coverage(sd(outer, x, y) * scale);
    if (co <= 0) return;
    // Without a border the fill takes the outer shape's coverage. With one, co = 1 and ci = 0.25
    // in opaque colours give 0.75 border and 0.25 fill, alpha 1; laid one over the other they
    // would reach just 0.81.
    float ci = has_border ? coverage(sd(inner, x, y) * scale) : co;
    // The border ring and the fill share a pixel on the border's inner edge
    // without overlapping: their parts add up before they go over what lies
    // beneath, so nothing shows through the seam.
    float ab = has_border ? border.a * std::max(0.f, co - ci) : 0.f;
    float af = has_fill ? fill.a * ci : 0.f;
    float a = ab + af;
    if (a <= 0) return;
    float k = 1 - a;
    pr = border.r * ab + fill.r * af + pr * k;
    pg = border.g * ab + fill.g * af + pg * k;
    pb = border.b * ab + fill.b * af + pb * k;
    pa = a + pa * k;
  }
};

// x / 255 rounded down without a division, exact for products of two bytes: 254 gives 255 >> 8 =
// 0, and 255 gives 256 >> 8 = 1.
inline int div255(int x) { return (x + 1 + (x >> 8)) >> 8; }

struct Px {
  int r, g, b, a;  // premultiplied 0..255
};

// Red in the low byte, alpha in the top one.
inline uint32_t pack(const Px& p) {
  return static_cast<uint32_t>(p.r) | static_cast<uint32_t>(p.g) << 8 | static_cast<uint32_t>(p.b) << 16 |
         static_cast<uint32_t>(p.a) << 24;
}
inline Px unpack(uint32_t v) {
  return {static_cast<int>(v & 255), static_cast<int>((v >> 8) & 255), static_cast<int>((v >> 16) & 255),
          static_cast<int>(v >> 24)};
}

// No colour part exceeds alpha going in, and rounding to nearest keeps it so, which the plain sum
// in blend_run depends on.
inline Px to_px(float pr, float pg, float pb, float pa) {
  return {static_cast<int>(pr * 255.f + 0.5f), static_cast<int>(pg * 255.f + 0.5f),
          static_cast<int>(pb * 255.f + 0.5f), static_cast<int>(pa * 255.f + 0.5f)};
}

// The premultiplied colour is added as it is and just the destination is scaled: red 100 at alpha
// 128 over red 200 gives 100 + 200 * 127 / 255 = 199.
inline void blend(uint32_t& dst, const Target& t, const Px& p) {
  if (p.a <= 0) return;
  const int inv = 255 - p.a;
  uint32_t d = dst;
  int r = p.r + div255(static_cast<int>((d >> t.rshift) & 255) * inv);
  int g = p.g + div255(static_cast<int>((d >> t.gshift) & 255) * inv);
  int b = p.b + div255(static_cast<int>((d >> t.bshift) & 255) * inv);
  uint32_t out = (static_cast<uint32_t>(std::min(r, 255)) << t.rshift) |
                 (static_cast<uint32_t>(std::min(g, 255)) << t.gshift) |
                 (static_cast<uint32_t>(std::min(b, 255)) << t.bshift);
  if (t.has_alpha) {
    int a = p.a + div255(static_cast<int>((d >> t.ashift) & 255) * inv);
    out |= static_cast<uint32_t>(std::min(a, 255)) << t.ashift;
  } else {
    out |= d & ~((255u << t.rshift) | (255u << t.gshift) | (255u << t.bshift));
  }
  dst = out;
}

// A run of pixels under one colour: the common case of every flat middle.
// The source is premultiplied and packed in the target's byte order, so two
// bytes at a time scale by the inverse alpha in one multiply.
void blend_run(uint32_t* row, int x0, int x1, const Target& t, const Px& p) {
  if (p.a <= 0 || x0 >= x1) return;
  const uint32_t src = (static_cast<uint32_t>(std::min(p.r, 255)) << t.rshift) |
                       (static_cast<uint32_t>(std::min(p.g, 255)) << t.gshift) |
                       (static_cast<uint32_t>(std::min(p.b, 255)) << t.bshift) |
                       (t.has_alpha ? static_cast<uint32_t>(std::min(p.a, 255)) << t.ashift : 0u);
  if (p.a >= 255) {
    uint32_t solid = src;
    if (!t.has_alpha) solid |= row[x0] & ~((255u << t.rshift) | (255u << t.gshift) | (255u << t.bshift));
    std::fill(row + x0, row + x1, solid);
    return;
  }
  // Alpha is 1 to 254 from here on, so a channel times inv plus 128 stays below 65536 and fits its
  // 16-bit lane.
  const uint32_t inv = static_cast<uint32_t>(255 - p.a);
  int x = x0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
  const __m128i half = _mm_set1_epi16(128);
  const __m128i vsrc = _mm_set1_epi32(static_cast<int>(src));
  for (; x + 4 <= x1; x += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), vinv), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), vinv), half);
    // Divides by 255, rounding to nearest: 200 * 127 + 128 = 25528, plus 25528 >> 8 = 99, makes
    // 25627, and >> 8 gives 100.
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_adds_epu8(_mm_packus_epi16(lo, hi), vsrc));
  }
#endif
  // Takes the last pixels the vector loop leaves, or the whole run without SSE2, with the same
  // rounding so that no step shows.
  for (; x < x1; ++x) {
    uint32_t d = row[x];
    uint32_t lo = (d & 0x00FF00FFu) * inv + 0x00800080u;
    uint32_t hi = ((d >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    lo = ((lo + ((lo >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    hi = ((hi + ((hi >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    // Nothing carries into the next channel: a colour part of src is at most p.a, and the scaled
    // destination at most 255 - p.a.
    row[x] = src + (lo | (hi << 8));
  }
}

// Tints may exceed 1; the clamp keeps the parts in the range that eval and to_px rely on.
Rgba tinted(Color c, Color tint) {
  return {std::clamp(c.r * tint.r, 0.f, 1.f), std::clamp(c.g * tint.g, 0.f, 1.f), std::clamp(c.b * tint.b, 0.f, 1.f),
          std::clamp(c.a * tint.a, 0.f, 1.f)};
}

}  // namespace

bool rasterise(const Xform& xf, Rect2 rect, const StyleBox& st, Color tint, const SDL_Rect& limit, BoxPixels& out) {
  out = BoxPixels{};
  if (st.empty || rect.size.x <= 0 || rect.size.y <= 0 || limit.w <= 0 || limit.h <= 0) return false;
  const bool aligned = xf.axis_aligned() && xf.a > 0 && std::fabs(xf.a - xf.d) < 1e-4f;
  // For a general transform one factor stands for both axes, the root of the area scale: 2 by 8
  // counts as 4. A zero scale leaves before the transform has to be inverted.
  const float s = aligned ? xf.a : std::sqrt(std::fabs(xf.det()));
  if (s <= 0) return false;

  Layers L;
  L.aa = st.anti_aliased;
  L.fill = tinted(st.bg, tint);
  L.border = tinted(st.border_color, tint);
  L.shade = tinted(st.shadow_color, tint);
  L.has_fill = st.draw_center && L.fill.a > 0;
  const float bl = std::max(0.f, st.border_l), bt = std::max(0.f, st.border_t);
  const float br = std::max(0.f, st.border_r), bb = std::max(0.f, st.border_b);
  L.has_border = (bl > 0 || bt > 0 || br > 0 || bb > 0) && L.border.a > 0;
  L.has_shadow = L.shade.a > 0 && (st.shadow_size > 0 || !(st.shadow_offset == Vec2{0, 0}));
  if (!L.has_fill && !L.has_border && !L.has_shadow) return false;

  // Shapes in the space the distances are measured in: pixels for aligned
  // boxes, local units otherwise (distances then scale by `s`).
  Rect2 r = rect;
  float radii[4] = {st.radius_tl, st.radius_tr, st.radius_br, st.radius_bl};
  float b4[4] = {bl, bt, br, bb};
  Vec2 off = st.shadow_offset;
  float shadow = st.shadow_size;
  if (aligned) {
    r = {xf.apply(rect.pos), rect.size * s};
    for (float& v : radii) v *= s;
    for (float& v : b4) v *= s;
    off = off * s;
    shadow *= s;
    L.scale = 1;
  } else {
    L.scale = s;
  }
  L.outer = shape_of(r, radii);
  {
    // The border's inner edge: each side moves in by its own width, and each corner loses the
    // wider of its two borders. Radius 12 between borders of 4 and 2 leaves 8.
    Rect2 in{r.pos.x + b4[0], r.pos.y + b4[1], r.size.x - b4[0] - b4[2], r.size.y - b4[1] - b4[3]};
    float ir[4] = {std::max(0.f, L.outer.r[0] - std::max(b4[0], b4[1])), std::max(0.f, L.outer.r[1] - std::max(b4[2], b4[1])),
                   std::max(0.f, L.outer.r[2] - std::max(b4[2], b4[3])), std::max(0.f, L.outer.r[3] - std::max(b4[0], b4[3]))};
    L.inner = shape_of(in, ir);
    // shape_of stops half extents at zero, and such a shape could still give half coverage along
    // its centre line. Hugely negative extents put every point far outside, and in the row form
    // they also rule out a flat middle and shared rows.
    if (in.size.x <= 0 || in.size.y <= 0) L.inner.hx = L.inner.hy = -1e6f;  // all border
  }
  L.shadow = shape_of({r.pos + off, r.size}, L.outer.r);
  L.shadow_px = aligned ? shadow : shadow * s;

  // Area that can be touched, in pixels.
  Rect2 area = r.grow(1.5f / (aligned ? 1.f : s));
  if (L.has_shadow) {
    // Margins are in the unit of r: at scale 3 in local units, a pixel and a half is 0.5.
    Rect2 sh = Rect2{r.pos + off, r.size}.grow(shadow + 1.5f / (aligned ? 1.f : s));
    float l = std::min(area.left(), sh.left()), tp = std::min(area.top(), sh.top());
    float rr = std::max(area.right(), sh.right()), bo = std::max(area.bottom(), sh.bottom());
    area = {l, tp, rr - l, bo - tp};
  }
  Rect2 px_area = aligned ? area : xf.bounds(area);
  const int x0 = std::max(limit.x, static_cast<int>(std::floor(px_area.left())));
  const int y0 = std::max(limit.y, static_cast<int>(std::floor(px_area.top())));
  const int x1 = std::min(limit.x + limit.w, static_cast<int>(std::ceil(px_area.right())));
  const int y1 = std::min(limit.y + limit.h, static_cast<int>(std::ceil(px_area.bottom())));
  if (x0 >= x1 || y0 >= y1) return false;
  out.x0 = x0;
  out.y0 = y0;
  out.x1 = x1;
  out.y1 = y1;
  out.aligned = aligned;
  const auto w = static_cast<std::size_t>(x1 - x0);
  float pr, pg, pb, pa;

  if (!aligned) {
    // Stores one colour per pixel, row after row with width w, and draw indexes px the same way.
    // Each pixel's centre is carried back into local space, where the shapes are upright.
    const Xform inv = xf.inverse();
    out.px.resize(w * static_cast<std::size_t>(y1 - y0));
    uint32_t* p = out.px.data();
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        Vec2 q = inv.apply({x + 0.5f, y + 0.5f});
        L.eval(q.x, q.y, pr, pg, pb, pa);
        *p++ = pack(to_px(pr, pg, pb, pa));
      }
    }
    return true;
  }

  // Between the corner zones of every shape a row is flat: one colour.
  float mid_start = L.outer.left_zone(), mid_end = L.outer.right_zone();
  // The middle must be flat for every shape at once, so the limits only tighten. The extra pixel
  // clears the feather at the left and right edges, where coverage still changes with x.
  if (L.has_border) {
    mid_start = std::max(mid_start, std::max(L.inner.left_zone(), L.inner.cx - L.inner.hx + 1));
    mid_end = std::min(mid_end, std::min(L.inner.right_zone(), L.inner.cx + L.inner.hx - 1));
  }
  mid_start = std::max(mid_start, L.outer.cx - L.outer.hx + 1);
  mid_end = std::min(mid_end, L.outer.cx + L.outer.hx - 1);
  if (L.has_shadow) {
    mid_start = std::max(mid_start, L.shadow.left_zone());
    mid_end = std::min(mid_end, L.shadow.right_zone());
  }
  // Picks pixels by their centres: a start of 12.2 gives ceil(11.7) = 12, and an end of 20.2 gives
  // floor(19.7) + 1 = 20, one past the last.
  int mx0 = std::max(x0, static_cast<int>(std::ceil(mid_start - 0.5f)));
  int mx1 = std::min(x1, static_cast<int>(std::floor(mid_end - 0.5f)) + 1);
  // Without a middle both marks go to x1, so the left part holds the whole row and the right part
  // is empty.
  if (mx1 <= mx0) mx0 = mx1 = x1;
  out.m0 = mx0;
  out.m1 = mx1;

  // Rows away from every shape's top and bottom (corners and edges) are all
  // alike: their pixels depend on x only, so one row serves them all.
  auto top_of = [](const Shape& sh) { return sh.cy - sh.hy + std::max(std::max(sh.r[0], sh.r[1]), 1.f); };
  auto bottom_of = [](const Shape& sh) { return sh.cy + sh.hy - std::max(std::max(sh.r[2], sh.r[3]), 1.f); };
  // Even square corners keep a pixel's distance from top and bottom, because the feather there
  // changes with y.
  float ys0 = top_of(L.outer), ys1 = bottom_of(L.outer);
  if (L.has_border) {
    ys0 = std::max(ys0, top_of(L.inner));
    ys1 = std::min(ys1, bottom_of(L.inner));
  }
  if (L.has_shadow) {
    ys0 = std::max(ys0, top_of(L.shadow));
    ys1 = std::min(ys1, bottom_of(L.shadow));
  }
  out.row_of.resize(static_cast<std::size_t>(y1 - y0));
  // UINT32_MAX means no straight row has been worked out yet. A box 100 pixels high on whole
  // pixels, with radius 10 and no border or shadow, spans 104 rows with its margins; 80 are
  // straight and share one record, so 25 are kept.
  uint32_t same = UINT32_MAX;
  for (int y = y0; y < y1; ++y) {
    const float yc = y + 0.5f;
    const bool straight = yc >= ys0 && yc <= ys1;
    if (straight && same != UINT32_MAX) {
      out.row_of[static_cast<std::size_t>(y - y0)] = same;
      continue;
    }
    const auto index = static_cast<uint32_t>(out.rows.size());
    BoxPixels::Row row;
    row.at = static_cast<uint32_t>(out.px.size());
    for (int x = x0; x < mx0; ++x) {
      L.eval(x + 0.5f, yc, pr, pg, pb, pa);
      out.px.push_back(pack(to_px(pr, pg, pb, pa)));
    }
    if (mx0 < mx1) {
      L.eval(mx0 + 0.5f, yc, pr, pg, pb, pa);
      row.mid = pack(to_px(pr, pg, pb, pa));
    }
    for (int x = mx1; x < x1; ++x) {
      L.eval(x + 0.5f, yc, pr, pg, pb, pa);
      out.px.push_back(pack(to_px(pr, pg, pb, pa)));
    }
    out.rows.push_back(row);
    out.row_of[static_cast<std::size_t>(y - y0)] = index;
    if (straight) same = index;
  }
  return true;
}

void draw(Target& t, const BoxPixels& b) {
  // A kept box may meet another clip than the one it was worked out for, so it is cut again here;
  // stored offsets still count from b.x0 and b.y0.
  const int xa = std::max(t.cx0, b.x0), xb = std::min(t.cx1, b.x1);
  const int ya = std::max(t.cy0, b.y0), yb = std::min(t.cy1, b.y1);
  if (xa >= xb || ya >= yb) return;
  const std::size_t w = static_cast<std::size_t>(b.x1 - b.x0);
  if (!b.aligned) {
    for (int y = ya; y < yb; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch);
      const uint32_t* src = b.px.data() + static_cast<std::size_t>(y - b.y0) * w;
      for (int x = xa; x < xb; ++x)
        if (const uint32_t v = src[x - b.x0]; v >> 24) blend(row[x], t, unpack(v));
    }
    return;
  }
  // The flat middle is blended as one run wherever the clip leaves some.
  int mx0 = std::max(xa, b.m0), mx1 = std::min(xb, b.m1);
  // When the clip leaves none of the middle, both marks go to xb and the first loop draws the
  // whole visible row through at.
  if (mx1 <= mx0) mx0 = mx1 = xb;
  for (int y = ya; y < yb; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch);
    const BoxPixels::Row& r = b.rows[b.row_of[static_cast<std::size_t>(y - b.y0)]];
    const uint32_t* edge = b.px.data() + r.at;
    // px leaves the middle out, so the right part follows directly on the left. With x0 = 10, m0 =
    // 14 and m1 = 50, pixel 52 is edge[4 + 2].
    auto at = [&](int x) { return x < b.m0 ? edge[x - b.x0] : x >= b.m1 ? edge[b.m0 - b.x0 + (x - b.m1)] : r.mid; };
    for (int x = xa; x < mx0; ++x) blend(row[x], t, unpack(at(x)));
    if (mx0 < mx1) blend_run(row, mx0, mx1, t, unpack(r.mid));
    for (int x = std::max(mx1, xa); x < xb; ++x) blend(row[x], t, unpack(at(x)));
  }
}

void style_box(Target& t, const Xform& xf, Rect2 rect, const StyleBox& st, Color tint) {
  if (t.cx0 >= t.cx1 || t.cy0 >= t.cy1) return;
  BoxPixels box;
  const SDL_Rect clip{t.cx0, t.cy0, t.cx1 - t.cx0, t.cy1 - t.cy0};
  if (rasterise(xf, rect, st, tint, clip, box)) draw(t, box);
}

Xform unturned(const Xform& xf, Rect2 rect, const StyleBox& st) {
  if (xf.axis_aligned() && xf.a > 0 && std::fabs(xf.a - xf.d) < 1e-4f) return xf;
  const float sx = std::hypot(xf.a, xf.b), sy = std::hypot(xf.c, xf.d);
  // Both axes must be equally long and at right angles, which leaves turns, mirrorings and even
  // scaling, none of which alters a circle.
  if (sx <= 0 || std::fabs(sx - sy) > 1e-4f * sx || std::fabs(xf.a * xf.c + xf.b * xf.d) > 1e-4f * sx * sy) return xf;
  const float w = rect.size.x, h = rect.size.y;
  if (std::fabs(w - h) > 1e-3f * w) return xf;
  const float half = std::min(w, h) * 0.5f;
  // Radii above half pass too, since shape_of cuts them down to a circle.
  if (std::min(std::min(st.radius_tl, st.radius_tr), std::min(st.radius_br, st.radius_bl)) < half) return xf;
  if (st.border_l != st.border_t || st.border_l != st.border_r || st.border_l != st.border_b) return xf;
  // An offset shadow swings round with the turn, so such a box has to keep its transform.
  if (!(st.shadow_offset == Vec2{0, 0})) return xf;
  // The centre held to 1/256 of a pixel: turning about it moves it by a
  // rounding error only, and the box stays the same from frame to frame.
  const Vec2 c = rect.center();
  Vec2 at = xf.apply(c);
  at = {std::round(at.x * 256.f) / 256.f, std::round(at.y * 256.f) / 256.f};
  // The shift makes the centre land on at again: sx * c + (at - sx * c). Equal positive scales
  // then lead rasterise to its row form.
  return {sx, 0, 0, sx, at.x - sx * c.x, at.y - sx * c.y};
}

// Compares bytes, as hash does, so equal keys have equal hashes. 0 and -0 count as different.
bool BoxKey::operator==(const BoxKey& o) const { return std::memcmp(v.data(), o.v.data(), sizeof(v)) == 0; }

std::size_t BoxKey::hash() const {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the bytes
  const auto* p = reinterpret_cast<const unsigned char*>(v.data());
  for (std::size_t i = 0; i < sizeof(v); ++i) h = (h ^ p[i]) * 1099511628211ull;
  return static_cast<std::size_t>(h);
}

// Fills exactly 40 slots: 10 for transform and rectangle, 16 for four colours, 11 for radii,
// borders and shadow, 3 for target size and flags. put checks no bounds, so one more value needs a
// larger v. The clip is not in the key, so boxes worked out for different limits would share one.
BoxKey box_key(const Xform& xf, Rect2 rect, const StyleBox& st, Color tint, int target_w, int target_h) {
  BoxKey k;
  std::size_t n = 0;
  auto put = [&](float f) { k.v[n++] = f; };
  auto colour = [&](Color c) {
    put(c.r);
    put(c.g);
    put(c.b);
    put(c.a);
  };
  for (float f : {xf.a, xf.b, xf.c, xf.d, xf.tx, xf.ty, rect.pos.x, rect.pos.y, rect.size.x, rect.size.y}) put(f);
  colour(tint);
  colour(st.bg);
  colour(st.border_color);
  colour(st.shadow_color);
  for (float f : {st.radius_tl, st.radius_tr, st.radius_br, st.radius_bl, st.border_l, st.border_t, st.border_r,
                  st.border_b, st.shadow_size, st.shadow_offset.x, st.shadow_offset.y})
    put(f);
  put(static_cast<float>(target_w));
  put(static_cast<float>(target_h));
  put(static_cast<float>((st.draw_center ? 1 : 0) | (st.anti_aliased ? 2 : 0) | (st.empty ? 4 : 0)));
  return k;
}

Rect2 style_box_bounds(const Xform& xf, Rect2 rect, const StyleBox& st) {
  // Converts pixel margins to local units: at scale 0.5, 2 pixels are 4 units. They exceed the 1.5
  // pixels rasterise uses.
  const float s = std::sqrt(std::fabs(xf.det()));
  if (s <= 0) return {};
  // The feather reaches a pixel past the edge; the shadow its size past
  // its offset rectangle.
  Rect2 area = rect.grow(2.f / s);
  if (st.shadow_size > 0 || !(st.shadow_offset == Vec2{0, 0})) {
    Rect2 sh = Rect2{rect.pos + st.shadow_offset, rect.size}.grow(std::max(0.f, st.shadow_size) + 2.f / s);
    float l = std::min(area.left(), sh.left()), t = std::min(area.top(), sh.top());
    float r = std::max(area.right(), sh.right()), b = std::max(area.bottom(), sh.bottom());
    area = {l, t, r - l, b - t};
  }
  return xf.bounds(area);
}

void composite(Target& t, int x, int y, const uint32_t* layer, int pitch, int w, int h, float alpha) {
  const int k = static_cast<int>(std::clamp(alpha, 0.f, 1.f) * 255.f + 0.5f);
  if (k <= 0) return;
  const int x0 = std::max(t.cx0, x), y0 = std::max(t.cy0, y);
  const int x1 = std::min(t.cx1, x + w), y1 = std::min(t.cy1, y + h);
  // The layer's byte order is the target's: four pixels at a time.
  const bool same_order = t.rshift == 16 && t.gshift == 8 && t.bshift == 0;
  const uint32_t rgb = (255u << t.rshift) | (255u << t.gshift) | (255u << t.bshift);
  for (int yy = y0; yy < y1; ++yy) {
    // Stepped back by x, so that src and row are both indexed by the target column xx.
    const auto* src = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(layer) +
                                                        static_cast<std::ptrdiff_t>(yy - y) * pitch) - x;
    auto* row = reinterpret_cast<uint32_t*>(t.pixels + static_cast<std::ptrdiff_t>(yy) * t.pitch);
    int xx = x0;
#if defined(__SSE2__)
    if (same_order) {
      const __m128i zero = _mm_setzero_si128();
      const __m128i vk = _mm_set1_epi16(static_cast<short>(k));
      const __m128i full = _mm_set1_epi16(255);
      const __m128i half = _mm_set1_epi16(128);
      const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xff000000u));
      // Marks the bits the target keeps: its spare byte when it has no alpha, otherwise none.
      const __m128i keep = _mm_set1_epi32(t.has_alpha ? 0 : static_cast<int>(~rgb));
      auto div255 = [&](__m128i v) {
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
      };
      auto over = [&](__m128i sv, __m128i dv) {
        // Opacity scales colour and alpha alike, which keeps the pixel premultiplied. It must come
        // before the shuffle, which copies each pixel's alpha into all four of its lanes to weigh
        // the destination.
        if (k < 255) sv = div255(_mm_mullo_epi16(sv, vk));
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(sv, div255(_mm_mullo_epi16(dv, _mm_sub_epi16(full, a))));
      };
      for (; xx + 4 <= x1; xx += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + xx));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alpha_bits), zero)) == 0xffff) continue;
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + xx));
        __m128i out = _mm_packus_epi16(over(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                       over(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
        out = _mm_or_si128(_mm_andnot_si128(keep, out), _mm_and_si128(keep, dv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + xx), out);
      }
    }
#endif
    for (; xx < x1; ++xx) {
      const uint32_t s = src[xx];
      if ((s >> 24) == 0) continue;  // a clear pixel leaves what is under it
      // The layer has blue in its low byte, whereas unpack expects red there, so the channels are
      // taken apart by hand.
      Px p{static_cast<int>((s >> 16) & 255), static_cast<int>((s >> 8) & 255), static_cast<int>(s & 255),
           static_cast<int>(s >> 24)};
      if (k < 255) p = {div255(p.r * k), div255(p.g * k), div255(p.b * k), div255(p.a * k)};
      blend(row[xx], t, p);
    }
  }
}

}  // namespace zt::platform::raster
