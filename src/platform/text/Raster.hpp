#pragma once
// Pixel work on 32-bit ARGB surfaces with straight (not premultiplied)
// alpha: compositing one picture over another and smooth down-scaling.
#include <SDL.h>

#include <cstdint>

namespace zt::platform::text {

// A new ARGB8888 surface, fully transparent. Null for an empty size.
SDL_Surface* new_argb(int w, int h);
// A copy of `s` in ARGB8888 (or `s` itself when it already is; then
// `converted` is false and the caller keeps ownership as before).
SDL_Surface* as_argb(SDL_Surface* s, bool& converted);

// Draws `src` over `dst` at (dx, dy) with the "over" operator, its opacity
// scaled by `opacity` (0..255). Clipped to `dst`.
void blend_over(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, uint8_t opacity);

// `src` scaled to dw x dh by area averaging (good for large reductions such
// as colour emoji drawn at their fixed strike size).
SDL_Surface* scale_area(SDL_Surface* src, int dw, int dh);

}  // namespace zt::platform::text
