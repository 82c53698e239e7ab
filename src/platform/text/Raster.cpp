/*
 * Composites and resamples 32-bit pictures in plain CPU code. Both blend_over() and scale_area()
 * first pass their source through as_argb(), work on the pixels row by row, and free the converted
 * copy if one was made; the caller's source is never freed. Scaling runs in two passes, across and
 * then down, driven by weight tables from taps().
 */
#include "platform/text/Raster.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zt::platform::text {

SDL_Surface* new_argb(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(h));
  return s;
}

SDL_Surface* as_argb(SDL_Surface* s, bool& converted) {
  converted = false;
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  // Set even if the conversion then fails and returns null, so callers test the pointer before
  // they look at this flag.
  converted = true;
  return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
}

namespace {
inline uint32_t* row(SDL_Surface* s, int y) {
  // The pitch counts bytes and may include padding, so the step is made on a byte pointer before
  // the cast.
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}
}  // namespace

void blend_over(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, uint8_t opacity) {
  if (!src || !dst || opacity == 0) return;
  bool converted = false;
  SDL_Surface* s = as_argb(src, converted);
  if (!s) return;
  // Source range that lands inside dst. With dx = -3, a source 10 wide and dst 5 wide, x runs from
  // 3 to 7 and lands on 0 to 4. Without overlap the range is empty and the loops do nothing.
  const int x0 = std::max(0, -dx), y0 = std::max(0, -dy);
  const int x1 = std::min(s->w, dst->w - dx), y1 = std::min(s->h, dst->h - dy);
  SDL_LockSurface(s);
  SDL_LockSurface(dst);
  for (int y = y0; y < y1; ++y) {
    const uint32_t* sr = row(s, y);
    // dst is not converted, so it must already be ARGB8888.
    uint32_t* dr = row(dst, y + dy);
    for (int x = x0; x < x1; ++x) {
      const uint32_t sp = sr[x];
      uint32_t sa = sp >> 24;
      if (opacity != 255) sa = (sa * opacity + 127) / 255;
      if (sa == 0) continue;
      uint32_t& dp = dr[x + dx];
      const uint32_t da = dp >> 24;
      // Nothing shows through from below, so the source pixel is stored as it is. Past this point
      // sa is above zero, which keeps the divisor oa255 from being zero.
      if (da == 0 || sa == 255) {
        dp = (sa << 24) | (sp & 0xFFFFFFu);
        continue;
      }
      const uint32_t rest = da * (255 - sa);  // destination weight, scaled by 255
      const uint32_t oa255 = sa * 255 + rest; // output alpha, scaled by 255
      uint32_t out = ((oa255 + 127) / 255) << 24;
      // Each colour is averaged by alpha weight and divided by the output alpha, as alpha is
      // straight. Source 255 at alpha 128 over opaque 0: rest is 32385, oa255 is 65025, and the
      // channel becomes 128 with alpha 255.
      for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
        const uint32_t c = (sc * sa * 255 + dc * rest + oa255 / 2) / oa255;
        out |= std::min<uint32_t>(c, 255) << shift;
      }
      dp = out;
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(s);
  if (converted) SDL_FreeSurface(s);
}

namespace {
// For each target position, the source positions it covers and how much.
struct Tap {
  int first = 0;
  std::vector<float> weight;
};
std::vector<Tap> taps(int from, int to) {
  std::vector<Tap> out(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // Target i covers the source stretch from a to b. For 5 to 2 the step is 2.5: target 0 takes
    // sources 0, 1, 2 with weights 0.4, 0.4, 0.2, and target 1 takes 2, 3, 4 with 0.2, 0.4, 0.4.
    const double a = i * step, b = (i + 1) * step;
    Tap& t = out[static_cast<std::size_t>(i)];
    t.first = static_cast<int>(std::floor(a));
    // The clamp keeps a rounding error in b from reaching past the last source position.
    const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
    for (int k = t.first; k <= last; ++k) {
      const double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
      t.weight.push_back(static_cast<float>(std::max(0.0, cover) / step));
    }
  }
  return out;
}
}  // namespace

SDL_Surface* scale_area(SDL_Surface* src, int dw, int dh) {
  if (!src || dw <= 0 || dh <= 0) return nullptr;
  bool converted = false;
  SDL_Surface* s = as_argb(src, converted);
  if (!s) return nullptr;
  const int sw = s->w, sh = s->h;
  const std::vector<Tap> tx = taps(sw, dw), ty = taps(sh, dh);
  // Horizontal pass into premultiplied floats (so transparent pixels add no colour).
  std::vector<float> mid(static_cast<std::size_t>(dw) * sh * 4, 0.f);
  SDL_LockSurface(s);
  for (int y = 0; y < sh; ++y) {
    const uint32_t* sr = row(s, y);
    for (int x = 0; x < dw; ++x) {
      const Tap& t = tx[static_cast<std::size_t>(x)];
      float acc[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < t.weight.size(); ++k) {
        const uint32_t p = sr[t.first + static_cast<int>(k)];
        // Alpha already carries the tap weight, so multiplying a colour by it both weights and
        // premultiplies.
        const float a = static_cast<float>(p >> 24) / 255.f * t.weight[k];
        acc[0] += a;
        acc[1] += static_cast<float>((p >> 16) & 0xFF) * a;
        acc[2] += static_cast<float>((p >> 8) & 0xFF) * a;
        acc[3] += static_cast<float>(p & 0xFF) * a;
      }
      float* m = &mid[(static_cast<std::size_t>(y) * dw + x) * 4];
      for (int c = 0; c < 4; ++c) m[c] = acc[c];
    }
  }
  SDL_UnlockSurface(s);
  if (converted) SDL_FreeSurface(s);
  SDL_Surface* out = new_argb(dw, dh);
  if (!out) return nullptr;
  for (int y = 0; y < dh; ++y) {
    const Tap& t = ty[static_cast<std::size_t>(y)];
    uint32_t* dr = row(out, y);
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < t.weight.size(); ++k) {
        const float* m = &mid[(static_cast<std::size_t>(t.first + static_cast<int>(k)) * dw + x) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += m[c] * t.weight[k];
      }
      // Fully transparent pixels keep the zero from new_argb(), and the division by acc[0] below
      // is never by zero.
      if (acc[0] <= 0.f) continue;
      // Undoes the premultiplying. Opaque red averaged evenly with a transparent pixel gives 127.5
      // / 0.5 = 255, so red stays full while alpha becomes 128.
      auto chan = [&](float v) { return static_cast<uint32_t>(std::clamp(v / acc[0] + 0.5f, 0.f, 255.f)); };
      const uint32_t a = static_cast<uint32_t>(std::clamp(acc[0] * 255.f + 0.5f, 0.f, 255.f));
      dr[x] = (a << 24) | (chan(acc[1]) << 16) | (chan(acc[2]) << 8) | chan(acc[3]);
    }
  }
  return out;
}

}  // namespace zt::platform::text
