#pragma once
// Drawing style boxes and flat rectangles straight into a 32-bit surface,
// for the software renderer (SDL's own software triangles and translucent
// fills are far too slow for full-screen panels). Coverage comes from the
// signed distance to the rounded rectangle, so edges are anti-aliased at
// any size, scale or rotation. Axis-aligned boxes are drawn row by row with
// the flat middle of each row blended as one run.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// A style box worked out for one transform, size, tint and target size:
// the colours of the pixels it covers (premultiplied), so that drawing it
// again is blending alone. Axis-aligned boxes keep their rows' edges only:
// the flat middle of a row is one colour, and rows away from the corners
// and edges share one record.
struct BoxPixels {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels it may touch (x0 <= x < x1)
  bool aligned = true;
  int m0 = 0, m1 = 0;  // aligned: every row's flat middle (m0 <= x < m1)
  struct Row {
    uint32_t mid = 0;  // the middle's colour
    uint32_t at = 0;   // where its pixels left of m0, then right of m1, start
  };
  std::vector<uint32_t> row_of;  // aligned: the record of each row (y - y0)
  std::vector<Row> rows;
  // Red, green, blue and alpha, one byte each from the low end.
  std::vector<uint32_t> px;
  std::size_t bytes() const {
    return sizeof(BoxPixels) + px.size() * sizeof(uint32_t) + row_of.size() * sizeof(uint32_t) +
           rows.size() * sizeof(Row);
  }
};

// Works the box out over the pixels of `limit` only. False when it draws
// nothing there.
bool rasterise(const Xform& local_to_px, Rect2 rect, const StyleBox& style, Color tint, const SDL_Rect& limit,
               BoxPixels& out);
// Blends a worked-out box into the target (inside its clip).
void draw(Target& t, const BoxPixels& box);

// A round box (a circle with even borders and its shadow straight under
// it) looks the same however it is turned: its transform without the turn
// (the same centre and scale), so it is drawn row by row and kept while it
// spins. Any other box's transform as it is.
Xform unturned(const Xform& local_to_px, Rect2 rect, const StyleBox& style);

// Everything a box's pixels depend on: the transform, the rectangle, the
// colours and shape of the style, the tint and the size of the target.
struct BoxKey {
  std::array<float, 40> v{};
  bool operator==(const BoxKey& o) const;
  std::size_t hash() const;
};
BoxKey box_key(const Xform& local_to_px, Rect2 rect, const StyleBox& style, Color tint, int target_w, int target_h);

// The surface pixels style_box may touch for this box (a little generous).
Rect2 style_box_bounds(const Xform& local_to_px, Rect2 rect, const StyleBox& style);

// An off-screen layer laid over the target at (x, y) with one opacity. The
// layer is ARGB8888 with its colours premultiplied by their alpha (what
// drawing over a clear render target leaves), `pitch` in bytes.
void composite(Target& t, int x, int y, const uint32_t* layer, int pitch, int w, int h, float alpha);

}  // namespace zt::platform::raster
