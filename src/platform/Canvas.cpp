/*
 * Draws boxes, pictures and text through an SDL renderer, mapping local coordinates to output
 * pixels with xform_, which is base_ times the caller's transform. On an accelerated renderer,
 * boxes become triangle meshes and pictures SDL copies. On the software renderer, boxes are
 * rasterised on the CPU, straight into the window surface or, inside a layer, over pixels read
 * back from the target. begin_layer redirects drawing to a texture and end_layer restores the
 * outer state and lays the texture over it, so the two must be paired and nested.
 */
#include "platform/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/SoftRaster.hpp"
#include "platform/SoftTurn.hpp"
#include "platform/Texture.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt::platform {

namespace {
constexpr float kHalfPi = 1.5707963267948966f;

Color clamp01(Color c) {
  return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
          std::clamp(c.a, 0.f, 1.f)};
}
}  // namespace

// What direct pixel drawing needs. The surface is kept beside the target so the caller can lock it
// and refresh the pixel pointer; it belongs to the SDL window and must not be freed.
struct SoftTargetOut {
  raster::Target target;
  SDL_Surface* surface = nullptr;
};

// base_ takes UI units to pixels. soft_window_ is set just for a software renderer that draws to
// its window, and a non-null value is what permits writing into the window surface. With a null
// renderer both software switches stay off and the drawing calls return early.
Canvas::Canvas(SDL_Renderer* renderer, TextEngine* text, float pixel_scale)
    : renderer_(renderer), text_(text), scale_(pixel_scale), base_(Xform::scaling({pixel_scale, pixel_scale})),
      xform_(base_) {
  SDL_RendererInfo info{};
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (software_ && !SDL_GetRenderTarget(renderer_)) soft_window_ = SDL_RenderGetWindow(renderer_);
}

bool Canvas::soft_target(SoftTargetOut& out) {
  if (!soft_window_) return false;
  // SDL queues its draw commands. Without the flush, earlier ones could land on top of the pixels
  // written directly afterwards.
  SDL_RenderFlush(renderer_);
  out.surface = SDL_GetWindowSurface(soft_window_);
  if (!out.surface) return false;
  // Direct writes bypass SDL's own clip, so the clip kept in pixels is handed over here.
  return raster::target_of(out.surface, clip_px_ ? &*clip_px_ : nullptr, out.target);
}

// While a layer is active the size is that of its texture, not of the window.
void Canvas::output_size(int& w, int& h) const {
  w = h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else SDL_GetRendererOutputSize(renderer_, &w, &h);
}

// Draws a box from its cached pixels when it can. A box that is new or keeps changing, such as one
// fading through modulate_, is not steady and is rasterised directly at the end. The key holds the
// transform, rectangle, style, modulation and target size, so a change in one of them gives
// another entry.
void Canvas::soft_box(raster::Target& t, const Xform& turned, Rect2 r, const StyleBox& st) {
  const Xform xf = raster::unturned(turned, r, st);
  if (box_cache_) {
    const raster::BoxKey key = raster::box_key(xf, r, st, modulate_, t.w, t.h);
    const raster::BoxPixels* box = box_cache_->find_box(key);
    if (!box && box_cache_->box_steady(key)) {
      // Drawn alike in the last frame too: worked out over the whole target
      // and kept.
      raster::BoxPixels made;
      ++stats_.boxes_worked_out;
      // The whole target is covered, not just the current clip, because the clip is not in the key
      // and may differ when the kept pixels are used again.
      if (!raster::rasterise(xf, r, st, modulate_, {0, 0, t.w, t.h}, made)) return;
      box = box_cache_->keep_box(key, made);
      // The cache may decline to keep the box; the pixels just made are then drawn once.
      if (!box) {
        raster::draw(t, made);
        return;
      }
    }
    if (box) {
      raster::draw(t, *box);
      return;
    }
  }
  ++stats_.boxes_worked_out;
  raster::style_box(t, xf, r, st, modulate_);
}

// Used when the software renderer draws into a texture, where there is no window surface to write
// to. Bounds are rounded outward so edge pixels are not lost: 10.3 to 20.2 becomes x 10, width 11.
void Canvas::soft_readback_box(const StyleBox& st, Rect2 r) {
  Rect2 b = raster::style_box_bounds(xform_, r, st);
  const int x0 = static_cast<int>(std::floor(b.left())), y0 = static_cast<int>(std::floor(b.top()));
  const SDL_Rect area{x0, y0, static_cast<int>(std::ceil(b.right())) - x0, static_cast<int>(std::ceil(b.bottom())) - y0};
  draw_over_readback(area, [&](raster::Target& t, int ax, int ay) {
    // The temporary surface starts at the area's corner, so the box is shifted back by that much.
    const Xform to_area = Xform::translation({static_cast<float>(-ax), static_cast<float>(-ay)}) * xform_;
    soft_box(t, to_area, r, st);
  });
}

// Reads the target's pixels under an area, lets the callback draw over them and copies the result
// back. The area is first cut to the output and the clip, which can move its corner, so the
// callback is given the final corner and must place its drawing relative to that. An area with
// nothing left, or a failed read, leaves the target unchanged.
template <class Draw>
void Canvas::draw_over_readback(SDL_Rect area, Draw&& draw) {
  int ow = 0, oh = 0;
  output_size(ow, oh);
  const SDL_Rect whole{0, 0, ow, oh};
  if (!SDL_IntersectRect(&area, &whole, &area)) return;
  if (clip_px_ && !SDL_IntersectRect(&area, &*clip_px_, &area)) return;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) return;
  raster::Target t;
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0 &&
      raster::target_of(pixels, nullptr, t)) {
    draw(t, area.x, area.y);
    if (SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, pixels)) {
      // The pixels already include what was underneath, so they replace it; blending would apply
      // it twice.
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, tex, nullptr, &area);
      SDL_DestroyTexture(tex);
    }
  }
  SDL_FreeSurface(pixels);
}

// The area is in UI units and ignores the current local transform. On false no layer was pushed
// and end_layer must not be called for it. On true, xform_ still holds the old base, so set_xform
// has to be called before drawing into the layer, and again after end_layer.
bool Canvas::begin_layer(Rect2 area) {
  if (!renderer_) return false;
  int ow = 0, oh = 0;
  output_size(ow, oh);
  // Rounded outward and cut to the current target: at scale 2 with no outer layer, 10.3 to 20
  // becomes pixels 20 to 40, so the texture is 20 wide.
  int x0 = std::max(0, static_cast<int>(std::floor(area.left() * scale_ - origin_.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(area.top() * scale_ - origin_.y)));
  int x1 = std::min(ow, static_cast<int>(std::ceil(area.right() * scale_ - origin_.x)));
  int y1 = std::min(oh, static_cast<int>(std::ceil(area.bottom() * scale_ - origin_.y)));
  if (x1 <= x0 || y1 <= y0) return false;
  // The texture cache keeps layer targets from frame to frame.
  SDL_Texture* tex = box_cache_ ? box_cache_->take_layer(x1 - x0, y1 - y0)
                                : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                    x1 - x0, y1 - y0);
  if (!tex) return false;
  Layer l;
  l.tex = tex;
  // Records who owns the texture, so release() knows whether to hand it back to the cache or
  // destroy it.
  l.kept = box_cache_ != nullptr;
  l.outer_target = SDL_GetRenderTarget(renderer_);
  l.outer_window = soft_window_;
  l.px = {x0, y0, x1 - x0, y1 - y0};
  l.outer_base = base_;
  l.outer_origin = origin_;
  l.outer_clip = clip_px_;
  if (SDL_SetRenderTarget(renderer_, tex) != 0) {
    release(l);
    return false;
  }
  layers_.push_back(l);
  // The target is a texture now, so software drawing has to take the readback route until the
  // layer ends.
  soft_window_ = nullptr;
  // origin_ adds up the corners of nested layers in window pixels, for set_clip and further
  // layers. base_ gets the opposite shift, so content keeps its coordinates and what fell on pixel
  // x0 now falls on 0.
  origin_ = origin_ + Vec2{static_cast<float>(x0), static_cast<float>(y0)};
  base_ = Xform::translation({static_cast<float>(-x0), static_cast<float>(-y0)}) * base_;
  // The old clip is in the outer target's pixels and would cut the wrong region here; end_layer
  // brings it back.
  clip_px_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Cleared to transparent, since a texture kept by the cache may still hold an earlier picture.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  return true;
}

// Closes the innermost layer and lays it over the outer target at the given opacity. Without an
// open layer it does nothing.
void Canvas::end_layer(float alpha) {
  if (layers_.empty()) return;
  Layer l = layers_.back();
  layers_.pop_back();
  SDL_Surface* pixels = nullptr;
  if (software_) {
    // The layer's pixels, read while it is still the target.
    pixels = SDL_CreateRGBSurfaceWithFormat(0, l.px.w, l.px.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
      SDL_FreeSurface(pixels);
      pixels = nullptr;
    }
  }
  // The outer target, base, origin and clip come back before compositing, because soft_target and
  // output_size work from them.
  SDL_SetRenderTarget(renderer_, l.outer_target);
  soft_window_ = l.outer_window;
  base_ = l.outer_base;
  origin_ = l.outer_origin;
  clip_px_ = l.outer_clip;
  SDL_RenderSetClipRect(renderer_, clip_px_ ? &*clip_px_ : nullptr);
  if (software_) {
    if (pixels) soft_composite(pixels, l.px, alpha);
  } else {
    // The layer holds premultiplied colour: laid over as such, scaled by
    // the opacity.
    const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(l.tex, over) != 0) SDL_SetTextureBlendMode(l.tex, SDL_BLENDMODE_BLEND);
    // Premultiplied colour has to shrink together with its alpha, so the same factor goes into the
    // colour and the alpha modulation.
    const Uint8 k = to_byte(std::clamp(alpha, 0.f, 1.f));
    SDL_SetTextureColorMod(l.tex, k, k, k);
    SDL_SetTextureAlphaMod(l.tex, k);
    SDL_RenderCopy(renderer_, l.tex, nullptr, &l.px);
    // Makes sure the copy is carried out before the texture is released for other use.
    SDL_RenderFlush(renderer_);
  }
  if (pixels) SDL_FreeSurface(pixels);
  release(l);
}

void Canvas::release(const Layer& l) {
  if (l.kept) box_cache_->give_back_layer(l.tex);
  else SDL_DestroyTexture(l.tex);
}

// Lays a layer's pixels straight onto the window surface when that is the target, and otherwise
// goes through a readback of the outer layer.
void Canvas::soft_composite(SDL_Surface* layer, const SDL_Rect& at, float alpha) {
  if (SoftTargetOut soft; soft_target(soft)) {
    bool locked = SDL_MUSTLOCK(soft.surface) && SDL_LockSurface(soft.surface) == 0;
    if (!SDL_MUSTLOCK(soft.surface) || locked) {
      // Locking may change where the pixels are, so the pointer taken before the lock is replaced.
      if (locked) soft.target.pixels = static_cast<uint8_t*>(soft.surface->pixels);
      raster::composite(soft.target, at.x, at.y, static_cast<const uint32_t*>(layer->pixels), layer->pitch, at.w,
                        at.h, alpha);
    }
    if (locked) SDL_UnlockSurface(soft.surface);
    return;
  }
  // Drawing into another target (an outer layer): the pixels under the
  // layer read back, laid over and put back.
  draw_over_readback(at, [&](raster::Target& t, int ax, int ay) {
    raster::composite(t, at.x - ax, at.y - ay, static_cast<const uint32_t*>(layer->pixels), layer->pitch, at.w,
                      at.h, alpha);
  });
}

// The caller's transform applies first and base_ second: local to UI units, then to pixels of the
// current target.
void Canvas::set_xform(const Xform& local_to_screen) { xform_ = base_ * local_to_screen; }

// The clip is in UI units, is not affected by xform_ and replaces the previous one instead of
// intersecting with it. It is also kept in clip_px_ for the routes that write pixels themselves.
// No value removes it.
void Canvas::set_clip(std::optional<Rect2> clip) {
  if (!renderer_) return;
  if (!clip) {
    clip_px_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(clip->left() * scale_ - origin_.x));
  int y0 = static_cast<int>(std::floor(clip->top() * scale_ - origin_.y));
  int x1 = static_cast<int>(std::ceil(clip->right() * scale_ - origin_.x));
  int y1 = static_cast<int>(std::ceil(clip->bottom() * scale_ - origin_.y));
  // An inverted rectangle gets a size of 0 and so clips everything away.
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  clip_px_ = r;
  SDL_RenderSetClipRect(renderer_, &r);
}

// The colour is used as given, without modulate_.
void Canvas::clear(Color c) {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a));
  SDL_RenderClear(renderer_);
}

SDL_Color Canvas::vertex_color(Color c) const {
  // Clamped after multiplying, so modulation above 1 can brighten a colour up to full: 0.5 times 3
  // ends at 1, not 1.5.
  Color m = clamp01(c * modulate_);
  return {to_byte(m.r), to_byte(m.g), to_byte(m.b), to_byte(m.a)};
}

void Canvas::fill_rect(Rect2 r, Color c) {
  if (!renderer_ || r.empty()) return;
  if (software_) {
    // The software renderer fills through the style box route, so rectangles share its pixel
    // writing and its cache.
    StyleBox flat;
    flat.bg = c;
    draw_style_box(flat, r);
    return;
  }
  // Upright and not mirrored is the case a single SDL rectangle can express; other transforms go
  // through the box mesh below.
  if (xform_.axis_aligned() && xform_.a > 0 && xform_.d > 0) {
    SDL_Color col = vertex_color(c);
    if (col.a == 0) return;
    Rect2 s = xform_.bounds(r);
    SDL_FRect fr{s.pos.x, s.pos.y, s.size.x, s.size.y};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &fr);
    return;
  }
  StyleBox flat;
  flat.bg = c;
  draw_style_box(flat, r);
}

// Segments for one quarter circle, from its radius on screen: 10 pixels gives ceil(4) + 1 = 5, and
// 100 pixels would give 41 but stops at 18. The root of the determinant serves as the average
// scale when the axes differ.
int Canvas::corner_segments(float radius) const {
  if (radius <= 0.f) return 0;
  float screen_r = radius * std::sqrt(std::fabs(xform_.det()));
  return std::clamp(static_cast<int>(std::ceil(screen_r / 2.5f)) + 1, 2, 18);
}

// Builds a rounded outline, already in output pixels, running clockwise from the left end of the
// top-left corner. Positive insets shrink it and negative ones grow it, with the corner radii
// following: radius 8 inset by 3 gives 5, and by -2 gives 10. The number of points depends on the
// segment counts alone, so rings made with the same counts match point for point, as band() needs.
Canvas::Ring Canvas::ring(Rect2 r, const float radii[4], float il, float it, float ir, float ib,
                          int segs_per_corner) const {
  // segs_per_corner packs four counts, one byte each (TL, TR, BR, BL).
  Ring out;
  const float x = r.pos.x, y = r.pos.y, w = r.size.x, h = r.size.y;
  struct Corner {
    float rad, rx, ry, cx, cy, a0;
  };
  auto seg = [&](int k) { return (segs_per_corner >> (8 * k)) & 0xff; };
  Corner cs[4];
  {
    // An inset larger than the radius leaves 0, a square inner corner. The two axes differ when
    // the neighbouring borders have different widths.
    float rad = radii[0], rx = std::max(rad - il, 0.f), ry = std::max(rad - it, 0.f);
    cs[0] = {rad, rx, ry, x + il + rx, y + it + ry, 2 * kHalfPi};
  }
  {
    float rad = radii[1], rx = std::max(rad - ir, 0.f), ry = std::max(rad - it, 0.f);
    cs[1] = {rad, rx, ry, x + w - ir - rx, y + it + ry, 3 * kHalfPi};
  }
  {
    float rad = radii[2], rx = std::max(rad - ir, 0.f), ry = std::max(rad - ib, 0.f);
    cs[2] = {rad, rx, ry, x + w - ir - rx, y + h - ib - ry, 0};
  }
  {
    float rad = radii[3], rx = std::max(rad - il, 0.f), ry = std::max(rad - ib, 0.f);
    cs[3] = {rad, rx, ry, x + il + rx, y + h - ib - ry, kHalfPi};
  }
  for (int k = 0; k < 4; ++k) {
    const Corner& c = cs[k];
    int n = seg(k);
    for (int i = 0; i <= n; ++i) {
      // A corner with 0 segments gives a single point; the test avoids dividing by zero.
      float a = c.a0 + (n == 0 ? 0.f : kHalfPi * static_cast<float>(i) / static_cast<float>(n));
      out.pts.push_back(xform_.apply({c.cx + std::cos(a) * c.rx, c.cy + std::sin(a) * c.ry}));
    }
  }
  return out;
}

// Fills a ring with triangles around the mean of its points, which works because a rounded
// rectangle is convex. The modulo joins the last point to the first.
void Canvas::fan(const Ring& a, SDL_Color c) {
  if (a.pts.size() < 3 || c.a == 0) return;
  Vec2 mid;
  for (auto& p : a.pts) mid += p;
  mid = mid / static_cast<float>(a.pts.size());
  int base = static_cast<int>(verts_.size());
  verts_.push_back({{mid.x, mid.y}, c, {0, 0}});
  for (auto& p : a.pts) verts_.push_back({{p.x, p.y}, c, {0, 0}});
  int n = static_cast<int>(a.pts.size());
  for (int i = 0; i < n; ++i) {
    indices_.push_back(base);
    indices_.push_back(base + 1 + i);
    indices_.push_back(base + 1 + (i + 1) % n);
  }
}

// Fills the strip between two rings of equal length. Colours blend from one ring to the other,
// which is how soft edges and shadows are made: one side solid, the other transparent.
void Canvas::band(const Ring& a, SDL_Color ca, const Ring& b, SDL_Color cb) {
  if (a.pts.size() != b.pts.size() || a.pts.size() < 2 || (ca.a == 0 && cb.a == 0)) return;
  int base = static_cast<int>(verts_.size());
  int n = static_cast<int>(a.pts.size());
  for (int i = 0; i < n; ++i) {
    verts_.push_back({{a.pts[i].x, a.pts[i].y}, ca, {0, 0}});
    verts_.push_back({{b.pts[i].x, b.pts[i].y}, cb, {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Points of a sit at even places and those of b at odd ones. With base 0 and i = 0 the
    // triangles are 0 1 2 and 2 1 3; the last i wraps back to the first pair.
    int a0 = base + 2 * i, b0 = a0 + 1, a1 = base + 2 * j, b1 = a1 + 1;
    indices_.insert(indices_.end(), {a0, b0, a1, a1, b0, b1});
  }
}

// Sends the collected triangles in the order they were added, so shadow, fill and border stack
// correctly in one call. The buffers are emptied even when nothing is drawn.
void Canvas::flush_geometry() {
  if (renderer_ && !indices_.empty()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  verts_.clear();
  indices_.clear();
}

// Picks the route: straight into the window surface, by readback for a software layer, or as a
// mesh. The mesh is made of rings that differ in their insets, joined by fans and bands.
void Canvas::draw_style_box(const StyleBox& st, Rect2 r) {
  if (!renderer_ || st.empty || r.size.x <= 0 || r.size.y <= 0) return;
  if (SoftTargetOut soft; soft_target(soft)) {
    bool locked = SDL_MUSTLOCK(soft.surface) && SDL_LockSurface(soft.surface) == 0;
    if (!SDL_MUSTLOCK(soft.surface) || locked) {
      if (locked) soft.target.pixels = static_cast<uint8_t*>(soft.surface->pixels);
      soft_box(soft.target, xform_, r, st);
    }
    if (locked) SDL_UnlockSurface(soft.surface);
    return;
  }
  if (software_) {
    soft_readback_box(st, r);
    return;
  }
  // Radii are held to half the shorter side so corners cannot overlap: a 40x20 box with radius 30
  // gets 10.
  const float limit = std::min(r.size.x, r.size.y) * 0.5f;
  const float radii[4] = {std::clamp(st.radius_tl, 0.f, limit), std::clamp(st.radius_tr, 0.f, limit),
                          std::clamp(st.radius_br, 0.f, limit), std::clamp(st.radius_bl, 0.f, limit)};
  const float det = std::sqrt(std::fabs(xform_.det()));
  const float px = det > 0 ? 1.f / det : 1.f;  // one screen pixel in local units
  // Half a screen pixel in local units. At scale 2 a pixel is 0.5 units and the feather 0.25, so
  // the soft edge stays one pixel wide at other scales too.
  const float feather = st.anti_aliased ? px * 0.5f : 0.f;
  const bool has_shadow = st.shadow_color.a > 0 && (st.shadow_size > 0 || !(st.shadow_offset == Vec2{0, 0}));
  const float grow = has_shadow ? st.shadow_size : 0.f;
  int segs = 0;
  // Counts come from the largest radius a corner may grow to and are shared by all the rings
  // below, which keeps their points paired. The maximum of 18 fits the byte each corner has.
  for (int k = 0; k < 4; ++k) segs |= corner_segments(radii[k] + std::max(grow, feather)) << (8 * k);

  // Keeps the colour and drops just the alpha, so a fading edge does not darken towards black.
  auto transparent = [](SDL_Color c) { return SDL_Color{c.r, c.g, c.b, 0}; };

  if (has_shadow) {
    Rect2 sr{r.pos + st.shadow_offset, r.size};
    SDL_Color sc = vertex_color(st.shadow_color);
    Ring inner = ring(sr, radii, feather, feather, feather, feather, segs);
    fan(inner, sc);
    // A shadow with an offset but no size still fades over a full pixel when anti-aliased.
    float out = std::max(st.shadow_size, feather * 2);
    Ring outer = ring(sr, radii, -out, -out, -out, -out, segs);
    band(inner, sc, outer, transparent(sc));
  }

  const float bl = std::max(0.f, st.border_l), bt = std::max(0.f, st.border_t);
  const float br = std::max(0.f, st.border_r), bb = std::max(0.f, st.border_b);
  const bool has_border = (bl > 0 || bt > 0 || br > 0 || bb > 0) && st.border_color.a > 0;
  SDL_Color fill = vertex_color(st.bg);
  SDL_Color edge = vertex_color(st.border_color);

  if (has_border) {
    // The border's inner edge is feathered too (straddling it, half a pixel
    // each way) when every side is wide enough to hold both feathers.
    const bool soft_inner = feather > 0 && std::min(std::min(bl, bt), std::min(br, bb)) > 2 * feather;
    // f moves the fill inward and the border's solid part outward by half a pixel each, leaving a
    // one pixel strip between them to blend in.
    const float f = soft_inner ? feather : 0.f;
    Ring inner = ring(r, radii, bl + f, bt + f, br + f, bb + f, segs);
    Ring band_in = soft_inner ? ring(r, radii, bl - f, bt - f, br - f, bb - f, segs) : inner;
    Ring outer = ring(r, radii, feather, feather, feather, feather, segs);
    if (st.draw_center) fan(inner, fill);
    // The strip blends from fill to border, or from nothing to border when the centre is left
    // open.
    if (soft_inner) band(inner, st.draw_center ? fill : transparent(edge), band_in, edge);
    band(band_in, edge, outer, edge);
    if (feather > 0) {
      Ring fringe = ring(r, radii, -feather, -feather, -feather, -feather, segs);
      band(outer, edge, fringe, transparent(edge));
      // A border too thin for the feathered inner edge, around an open centre, fades inward over
      // one pixel instead.
      if (!st.draw_center && !soft_inner) {
        Ring hole = ring(r, radii, bl + 2 * feather, bt + 2 * feather, br + 2 * feather, bb + 2 * feather, segs);
        band(hole, transparent(edge), inner, edge);
      }
    }
  } else if (st.draw_center) {
    // The solid part stops half a pixel inside the edge and the fringe ends half a pixel outside,
    // so the fade is centred on the true edge. Without anti-aliasing both insets are 0 and the fan
    // alone covers the box.
    Ring body = ring(r, radii, feather, feather, feather, feather, segs);
    fan(body, fill);
    if (feather > 0) {
      Ring fringe = ring(r, radii, -feather, -feather, -feather, -feather, segs);
      band(body, fill, fringe, transparent(fill));
    }
  }
  flush_geometry();
}

// Draws part of a picture from a cached copy suited to its size on screen. An empty src means the
// whole picture, and colour channels above 1 are allowed because blit() can brighten.
void Canvas::draw_texture(const Texture& t, Rect2 src, Rect2 dst, Color tint) {
  if (!renderer_ || !t.cache_ || dst.empty()) return;
  if (src.empty()) src = {0, 0, static_cast<float>(t.w), static_cast<float>(t.h)};
  if (src.size.x <= 0 || src.size.y <= 0) return;
  Color c = tint * modulate_;
  if (c.a <= 0) return;
  // Output pixels the whole picture would cover at this size.
  Rect2 on_screen = xform_.bounds(dst);
  // Output pixels per source pixel, used to find how large the whole picture would be: a 64 wide
  // part of a 256 wide sheet drawn 32 wide gives 0.5, so the level is chosen for 128. scale then
  // converts src to that copy's coordinates.
  float per_x = on_screen.size.x / src.size.x, per_y = on_screen.size.y / src.size.y;
  float scale = 1.f;
  const int level = t.level_for(t.w * per_x, t.h * per_y, scale);
  bool baked = false;
  SDL_Texture* tex = t.cache_->copy_for(t, level, c, baked);
  const Rect2 at{src.pos * scale, src.size * scale};
  // A tint already baked into the copy must not be applied a second time.
  const Color drawn = baked ? Color{} : c;
  if (soft_window_ && turned_copies_) {
    // The copy's pixels follow from the picture, its size and the tint
    // baked in.
    uint32_t tint = 0;
    // The raw bits of each channel go into the key, so slightly different tints count as different
    // pictures. The level is added in the call below for the same reason.
    if (baked) {
      const float parts[4] = {c.r, c.g, c.b, c.a};
      for (float f : parts) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        tint = tint * 16777619u ^ bits;
      }
    }
    if (soft_copy(&t, tint + static_cast<uint32_t>(level), tex, at, dst, drawn)) return;
  }
  blit(tex, at, dst, drawn);
}

// Splits the transform into what SDL's rotated copy takes: an upright rectangle, an angle about
// its centre and a flip. Fails when the axes are not at right angles, within a small relative
// tolerance, or when one has no length.
bool Canvas::turn_of(Rect2 src, Rect2 dst, Turn& out) const {
  const float sx = std::hypot(xform_.a, xform_.b), sy = std::hypot(xform_.c, xform_.d);
  if (!(sx > 0 && sy > 0 && std::fabs(xform_.a * xform_.c + xform_.b * xform_.d) <= 1e-4f * sx * sy)) return false;
  const Vec2 centre = xform_.apply(dst.center());
  const float w = dst.size.x * sx, h = dst.size.y * sy;
  out.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  out.src = {static_cast<int>(src.pos.x), static_cast<int>(src.pos.y), static_cast<int>(src.size.x),
             static_cast<int>(src.size.y)};
  // The angle is that of the transformed x axis, so a mirrored transform is made up for by
  // flipping the other axis. For a = 0, b = 2, c = -2, d = 0 it is 90 degrees at double size,
  // without a flip.
  out.degrees = std::atan2(xform_.b, xform_.a) * 57.29577951308232;
  out.flip = xform_.det() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  return true;
}

// Draws a turned or scaled picture straight into the window surface from kept pixels. Each
// condition rules out a case this route does not handle, and on false draw_texture goes on to
// blit().
bool Canvas::soft_copy(const void* picture, uint32_t tint, SDL_Texture* tex, Rect2 src, Rect2 dst, Color c) {
  if (!tex || !box_cache_ || dst.empty()) return false;
  // No brightening; a tint only on an upright copy, the way the renderer
  // takes it (in bytes).
  if (c.r > 1 || c.g > 1 || c.b > 1 || c.a > 1 || c.a <= 0) return false;
  const Color cc = clamp01(c);
  const SDL_Color mod{to_byte(cc.r), to_byte(cc.g), to_byte(cc.b), to_byte(cc.a)};
  // The AND of the four bytes is 255 just when every one of them is 255, meaning no tint.
  const bool tinted = (mod.r & mod.g & mod.b & mod.a) != 255;
  const bool upright = xform_.axis_aligned() && xform_.a > 0 && xform_.d > 0;
  if (tinted && !upright) return false;
  Turn turn;
  if (upright) {
    const Rect2 s = xform_.bounds(dst);
    turn.dst = {s.pos.x, s.pos.y, s.size.x, s.size.y};
    turn.src = {static_cast<int>(src.pos.x), static_cast<int>(src.pos.y), static_cast<int>(src.size.x),
                static_cast<int>(src.size.y)};
  } else {
    if (!turn_of(src, dst, turn)) return false;
    // Exact multiples of 90 degrees are left to the renderer: 90 gives 1 on both sides and is
    // refused, while 45 gives 0 against 0.5 and goes on.
    const int quarter = static_cast<int>(turn.degrees / 90);
    if (quarter == turn.degrees / 90) return false;
  }
  Uint32 format = 0;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, &format, nullptr, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888) return false;
  float rsx = 1, rsy = 1;
  SDL_RenderGetScale(renderer_, &rsx, &rsy);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  // Writing to the surface skips the renderer's scale and viewport, so this route requires both to
  // be neutral.
  if (rsx != 1 || rsy != 1 || view.x != 0 || view.y != 0) return false;
  // The rectangles as the renderer takes them.
  const SDL_Rect whole{0, 0, tw, th};
  SDL_Rect from{};
  if (!SDL_IntersectRect(&turn.src, &whole, &from)) return false;
  const SDL_Rect at{static_cast<int>(turn.dst.x), static_cast<int>(turn.dst.y), static_cast<int>(turn.dst.w),
                    static_cast<int>(turn.dst.h)};
  if (at.w <= 0 || at.h <= 0) return false;
  // An upright copy at its own size is already a fast blit.
  if (upright && at.w == from.w && at.h == from.h) return false;
  TurnedCopies::Key key;
  key.picture = picture;
  key.texture = tex;
  key.tint = tint;
  key.src = from;
  // Upright copies are kept at source size and scaled while blending, so one entry serves many
  // sizes. Turned ones are keyed by the size they are drawn at.
  key.w = upright ? from.w : at.w;
  key.h = upright ? from.h : at.h;
  SoftTargetOut soft;
  if (!soft_target(soft)) return false;
  if (upright && (at.x < soft.target.cx0 || at.y < soft.target.cy0 || at.x + at.w > soft.target.cx1 ||
                  at.y + at.h > soft.target.cy1))
    return false;  // cut by the clip: left to the renderer's own cutting
  const TurnedCopies::Copy* copy = turned_copies_->get(renderer_, key, box_cache_->frame());
  if (!copy) return false;
  const bool locked = SDL_MUSTLOCK(soft.surface) && SDL_LockSurface(soft.surface) == 0;
  bool drawn = false;
  if (!SDL_MUSTLOCK(soft.surface) || locked) {
    if (locked) soft.target.pixels = static_cast<uint8_t*>(soft.surface->pixels);
    if (upright) {
      drawn = raster::scaled_blend(soft.target, copy->px.data(), copy->w, copy->h, copy->w, at, mod);
    } else {
      const SDL_FPoint centre{turn.dst.w / 2.0f, turn.dst.h / 2.0f};
      drawn = raster::turned_blend(soft.target, copy->px.data(), copy->w, copy->h, copy->w, at, turn.degrees, centre,
                                   turn.flip == SDL_FLIP_VERTICAL);
    }
  }
  if (locked) SDL_UnlockSurface(soft.surface);
  if (drawn && tinted) ++stats_.tinted_blits;
  return drawn;
}

// A plain SDL texture has no cached levels, so it goes straight to blit().
void Canvas::draw_texture(SDL_Texture* tex, Rect2 src, Rect2 dst, Color tint) { blit(tex, src, dst, tint * modulate_); }

void Canvas::blit(SDL_Texture* tex, Rect2 src, Rect2 dst, Color c) {
  if (!renderer_ || !tex || dst.empty()) return;
  int tw = 0, th = 0;
  Uint32 format = 0;
  SDL_QueryTexture(tex, &format, nullptr, &tw, &th);
  if (src.empty()) src = {0, 0, static_cast<float>(tw), static_cast<float>(th)};
  if (tw <= 0 || th <= 0) return;
  if (c.a <= 0) return;
  Color base = clamp01(c);
  Color extra{std::max(0.f, c.r - 1.f), std::max(0.f, c.g - 1.f), std::max(0.f, c.b - 1.f), base.a};
  const bool brighten = extra.r > 0 || extra.g > 0 || extra.b > 0;
  if (brighten || to_byte(base.r) != 255 || to_byte(base.g) != 255 || to_byte(base.b) != 255 ||
      to_byte(base.a) != 255)
    ++stats_.tinted_blits;
  if (brighten) ++stats_.added_passes;
  // A picture with no alpha drawn fully opaque is a plain copy (the software
  // renderer's blending path for it is many times slower).
  const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
  auto pass = [&](Color col, SDL_BlendMode mode) {
    if (opaque && mode == SDL_BLENDMODE_BLEND && to_byte(col.a) == 255) mode = SDL_BLENDMODE_NONE;
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureColorMod(tex, to_byte(col.r), to_byte(col.g), to_byte(col.b));
    SDL_SetTextureAlphaMod(tex, to_byte(col.a));
    // Tried from simplest to most general: an upright copy, a rotated copy, then two textured
    // triangles for sheared transforms.
    if (xform_.axis_aligned() && xform_.a > 0 && xform_.d > 0) {
      Rect2 s = xform_.bounds(dst);
      SDL_Rect sr{static_cast<int>(src.pos.x), static_cast<int>(src.pos.y), static_cast<int>(src.size.x),
                  static_cast<int>(src.size.y)};
      SDL_FRect fr{s.pos.x, s.pos.y, s.size.x, s.size.y};
      SDL_RenderCopyF(renderer_, tex, &sr, &fr);
      return;
    }
    // Turned (perhaps scaled or mirrored too) but not sheared: a turned copy,
    // filtered, so letters and edges keep whole strokes instead of the
    // broken, stepped ones of unfiltered triangles.
    if (Turn turn; turn_of(src, dst, turn)) {
      SDL_ScaleMode was = SDL_ScaleModeNearest;
      SDL_GetTextureScaleMode(tex, &was);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      SDL_RenderCopyExF(renderer_, tex, &turn.src, &turn.dst, turn.degrees, nullptr, turn.flip);
      SDL_RenderFlush(renderer_);  // drawn with the filter before it is put back
      SDL_SetTextureScaleMode(tex, was);
      return;
    }
    // Texture coordinates are fractions of the texture's size, matched to the four transformed
    // corners in order around the picture.
    float u0 = src.left() / tw, v0 = src.top() / th, u1 = src.right() / tw, v1 = src.bottom() / th;
    Vec2 p0 = xform_.apply(dst.pos), p1 = xform_.apply({dst.right(), dst.top()});
    Vec2 p2 = xform_.apply(dst.end()), p3 = xform_.apply({dst.left(), dst.bottom()});
    // Geometry takes its tint from the vertices, not the texture's mods.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Color w{to_byte(col.r), to_byte(col.g), to_byte(col.b), to_byte(col.a)};
    SDL_Vertex v[4] = {{{p0.x, p0.y}, w, {u0, v0}},
                       {{p1.x, p1.y}, w, {u1, v0}},
                       {{p2.x, p2.y}, w, {u1, v1}},
                       {{p3.x, p3.y}, w, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
  };
  pass(base, SDL_BLENDMODE_BLEND);
  if (brighten) pass(extra, SDL_BLENDMODE_ADD);
  // Blend mode and modulation stay with the texture, so they are reset to keep this tint out of
  // later draws of it.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

// The position and the block's size are in local units, so the texture is fitted to that size
// whatever resolution it was rasterised at. The tint is combined with modulate_ on the way to
// blit().
void Canvas::draw_text(const TextBlock& block, Vec2 at, Color tint) {
  if (!block.texture) return;
  draw_texture(block.texture, {}, {at, {static_cast<float>(block.size.w), static_cast<float>(block.size.h)}}, tint);
}

}  // namespace zt::platform
