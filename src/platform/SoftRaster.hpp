#pragma once
// Drawing style boxes and flat rectangles straight into a 32-bit surface,
// for the software renderer (SDL's own software triangles and translucent
// fills are far too slow for full-screen panels). Coverage comes from the
// signed distance to the rounded rectangle, so edges are anti-aliased at
// any size, scale or rotation. Axis-aligned boxes are drawn row by row with
// the flat middle of each row blended as one run.
#include <SDL.h>

#include "platform/Geometry.hpp"
#include "platform/Theme.hpp"

namespace zt::platform::raster {

struct Target {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int w = 0, h = 0;
  int rshift = 16, gshift = 8, bshift = 0, ashift = 24;
  bool has_alpha = false;
  // Pixels outside stay untouched (x0 <= x < x1, y0 <= y < y1).
  int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
};

// A target over a 32-bit surface with 8-bit channels (false otherwise).
bool target_of(SDL_Surface* surface, const SDL_Rect* clip, Target& out);

// `local_to_px` maps the box's local coordinates to surface pixels; every
// colour is multiplied by `tint` (clamped).
void style_box(Target& t, const Xform& local_to_px, Rect2 rect, const StyleBox& style, Color tint);

// The surface pixels style_box may touch for this box (a little generous).
Rect2 style_box_bounds(const Xform& local_to_px, Rect2 rect, const StyleBox& style);

// An off-screen layer laid over the target at (x, y) with one opacity. The
// layer is ARGB8888 with its colours premultiplied by their alpha (what
// drawing over a clear render target leaves), `pitch` in bytes.
void composite(Target& t, int x, int y, const uint32_t* layer, int pitch, int w, int h, float alpha);

}  // namespace zt::platform::raster
