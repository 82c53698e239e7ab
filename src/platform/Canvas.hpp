#pragma once
// Drawing for controls: flat rectangles, style boxes (rounded, bordered,
// shadowed, anti-aliased with a one-pixel feather ring, also when rotated),
// textures under any affine transform, and text blocks. Coordinates are the
// control's local UI pixels; the canvas holds the current transform, tint
// and clip. A loaded picture is drawn from the cache's copy at its drawn
// size, with a steady tint (brightening too) baked in; other tints go through
// colour modulation, and tints above 1 then brighten with a second additive
// pass.
//
// On SDL's software renderer (the dummy-driver path) style boxes and flat
// rectangles are drawn straight into the window's surface by SoftRaster,
// in order with the renderer's own texture copies. A software renderer
// drawing anywhere else (a surface of its own, a render target) gets the
// same pixels: the ones under the box are read back, drawn into and put
// back, since SDL's software triangles and rectangles snap every corner to
// whole pixels and lose rows of thin borders. Given the texture cache, the
// software renderer keeps the boxes it has worked out there and a box drawn
// alike again is only blended. Pictures it turns, or scales upright, are
// drawn into the window from copies read back once (SoftTurn.hpp), with
// SDL's own arithmetic.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/Geometry.hpp"
#include "platform/Theme.hpp"

namespace zt::platform {

struct Texture;
class TextureCache;
class TurnedCopies;
namespace raster {
struct Target;
}

class TextEngine;
struct TextBlock;
struct SoftTargetOut;

class Canvas {
public:
  // `pixel_scale` maps UI pixels to output pixels (high-DPI windows).
  explicit Canvas(SDL_Renderer* renderer, TextEngine* text = nullptr, float pixel_scale = 1.f);

  SDL_Renderer* renderer() const { return renderer_; }
  TextEngine* text() const { return text_; }
  float pixel_scale() const { return scale_; }

  void set_xform(const Xform& local_to_screen);
  const Xform& xform() const { return xform_; }
  void set_modulate(Color c) { modulate_ = c; }
  Color modulate() const { return modulate_; }
  // Where the software renderer keeps worked-out style boxes (the scene
  // tree hands it its texture cache when it draws).
  void set_box_cache(TextureCache* cache) { box_cache_ = cache; }
  TextureCache* box_cache() const { return box_cache_; }
  // Where the software renderer keeps read-back copies of the pictures it
  // turns or scales straight into the window (see SoftTurn.hpp).
  void set_turned_copies(TurnedCopies* copies) { turned_copies_ = copies; }
  TurnedCopies* turned_copies() const { return turned_copies_; }
  // Screen-space clip in UI pixels (nullopt: none).
  void set_clip(std::optional<Rect2> clip);

  void clear(Color c);
  void fill_rect(Rect2 r, Color c);
  void draw_style_box(const StyleBox& style, Rect2 r);
  // `src` in texture pixels (empty: the whole texture).
  void draw_texture(SDL_Texture* texture, Rect2 src, Rect2 dst, Color tint = {});
  // A loaded picture: drawn from its nearest smaller copy when it lands well
  // below its own size. `src` is in the picture's own pixels (empty: all).
  void draw_texture(const Texture& texture, Rect2 src, Rect2 dst, Color tint = {});
  void draw_text(const TextBlock& block, Vec2 at, Color tint = {});

  // Group opacity: what is drawn between begin_layer and end_layer goes to
  // an off-screen layer over `area` (screen UI pixels, cut to the output),
  // which end_layer lays over what was there before with one opacity, so
  // the group's parts do not show through each other. Layers nest. Answers
  // false (and draws straight on) when no layer could be made. With a
  // texture cache (set_box_cache) the layer draws into a target the cache
  // keeps from frame to frame.
  bool begin_layer(Rect2 area);
  void end_layer(float alpha);

  // What this canvas has drawn the slow way: blits tinted through colour or
  // alpha modulation, and the additive passes that brighten.
  struct Stats {
    int tinted_blits = 0;
    int added_passes = 0;
    // Style boxes the software renderer worked out (not taken as kept).
    int boxes_worked_out = 0;
  };
  const Stats& stats() const { return stats_; }

private:
  // A texture copy in colour `c` (the canvas tint already applied).
  void blit(SDL_Texture* tex, Rect2 src, Rect2 dst, Color c);
  // What a turned (not sheared) copy hands the renderer: the source and
  // target rectangles, the turn in degrees and the mirroring. False when
  // the transform shears.
  struct Turn {
    SDL_Rect src{};
    SDL_FRect dst{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };
  bool turn_of(Rect2 src, Rect2 dst, Turn& out) const;
  // A turned picture (untinted) or a scaled upright one drawn straight into
  // the software window from its read-back copy (see SoftTurn.hpp); false
  // (nothing drawn) when that cannot be done here and now. `picture` and
  // `tint` name the texture's pixels.
  bool soft_copy(const void* picture, uint32_t tint, SDL_Texture* tex, Rect2 src, Rect2 dst, Color c);
  struct Ring {
    std::vector<Vec2> pts;
  };
  // Contour of a rounded rectangle moved inward by (l, t, r, b) (negative:
  // outward), with `segs` points per corner arc.
  Ring ring(Rect2 r, const float radii[4], float il, float it, float ir, float ib, int segs) const;
  void band(const Ring& a, SDL_Color ca, const Ring& b, SDL_Color cb);
  void fan(const Ring& a, SDL_Color c);
  void flush_geometry();
  SDL_Color vertex_color(Color c) const;
  int corner_segments(float radius) const;

  // The software renderer's surface, after flushing what it has queued.
  bool soft_target(SoftTargetOut& out);
  // A style box into a software target: the kept one when there is one.
  void soft_box(raster::Target& t, const Xform& xf, Rect2 r, const StyleBox& style);
  // A software renderer without a reachable surface: the box drawn into
  // the pixels read back from under it.
  void soft_readback_box(const StyleBox& style, Rect2 r);
  // The output pixels of `area` (cut to the output and the clip) read
  // back, handed to `draw(target, x, y)` (x, y: the area's corner) and put
  // back.
  template <class Draw>
  void draw_over_readback(SDL_Rect area, Draw&& draw);

  // The output's size in output pixels (the current render target's).
  void output_size(int& w, int& h) const;
  // A finished layer laid over the software renderer's pixels.
  void soft_composite(SDL_Surface* layer, const SDL_Rect& at, float alpha);

  struct Layer {
    SDL_Texture* tex = nullptr;
    SDL_Texture* outer_target = nullptr;
    SDL_Window* outer_window = nullptr;
    SDL_Rect px{};  // where it lands, in the outer output's pixels
    Xform outer_base;
    Vec2 outer_origin;
    std::optional<SDL_Rect> outer_clip;
    bool kept = false;  // the texture cache's target, handed back when done
  };
  // The layer's target handed back to the cache, or destroyed.
  void release(const Layer& l);
  std::vector<Layer> layers_;
  Vec2 origin_;  // output pixel of the current target's top-left corner

  SDL_Renderer* renderer_;
  bool software_ = false;              // SDL's software renderer
  SDL_Window* soft_window_ = nullptr;  // set when it draws into its window
  std::optional<SDL_Rect> clip_px_;
  TextEngine* text_;
  TextureCache* box_cache_ = nullptr;
  TurnedCopies* turned_copies_ = nullptr;
  float scale_;
  Xform base_;
  Xform xform_;
  Color modulate_;
  Stats stats_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
};

}  // namespace zt::platform
