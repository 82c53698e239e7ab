#include "platform/SoftTurn.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace zt::platform {

namespace raster {

namespace {

// Where the picture's turned box lands relative to its corner, and the sine
// and cosine the turn is sampled with (the sine reversed: the turn runs
// clockwise on screen), as SDL works them out.
void turned_box(int w, int h, double degrees, SDL_FPoint centre, SDL_Rect& out, double& sine, double& cosine) {
  constexpr double kPi = 3.14159265358979323846;
  const double rad = degrees * (kPi / 180.0);
  const double s = std::sin(rad), c = std::cos(rad);
  auto turn = [&](double x, double y, double& tx, double& ty) {
    x -= centre.x;
    y -= centre.y;
    tx = c * x - s * y + centre.x;
    ty = s * x + c * y + centre.y;
  };
  double x0, y0, x1, y1, x2, y2, x3, y3;
  turn(0.5, 0.5, x0, y0);
  turn(w - 0.5, 0.5, x1, y1);
  turn(0.5, h - 0.5, x2, y2);
  turn(w - 0.5, h - 0.5, x3, y3);
  const int minx = static_cast<int>(std::floor(std::min(std::min(x0, x1), std::min(x2, x3))));
  const int maxx = static_cast<int>(std::ceil(std::max(std::max(x0, x1), std::max(x2, x3))));
  const int miny = static_cast<int>(std::floor(std::min(std::min(y0, y1), std::min(y2, y3))));
  const int maxy = static_cast<int>(std::ceil(std::max(std::max(y0, y1), std::max(y2, y3))));
  out = {minx, miny, maxx - minx, maxy - miny};
  sine = -s;
  cosine = c;
}

// Two channels of a pixel (bits 0 and 16 of `c`, after `shift`) spread to
// bits 0 and 32, so that weighting them by 16-bit fractions cannot carry
// from one into the other.
inline uint64_t spread(uint32_t c, int shift) {
  c >>= shift;
  return (c & 0xffu) | (static_cast<uint64_t>(c & 0xff0000u) << 16);
}

// ((hi - lo) * f >> 16) + lo in each spread channel, as SDL weighs two
// samples, with one multiply: the difference is lifted by 256 so that it
// cannot borrow from the channel above, and the lift taken off again
// (`lift` is 256 * f in both channels).
constexpr uint64_t kLift = 0x0000010000000100ull;
inline uint64_t mix(uint64_t lo, uint64_t hi, uint64_t f, uint64_t lift) {
  return (((lo << 16) + (hi + kLift - lo) * f - lift) >> 16) & 0x000000ff000000ffull;
}

inline uint32_t gather(uint64_t rb, uint64_t ga) {
  return static_cast<uint32_t>((rb & 0xff) | ((rb >> 32) << 16) | ((ga & 0xff) << 8) | ((ga >> 32) << 24));
}

}  // namespace

bool turned_blend(Target& t, const uint32_t* src, int w, int h, int pitch, SDL_Rect at, double degrees,
                  SDL_FPoint centre, bool flip_y) {
  if (!t.pixels || !src || w <= 0 || h <= 0 || t.rshift != 16 || t.gshift != 8 || t.bshift != 0) return false;
  const int quarter = static_cast<int>(degrees / 90);
  if (quarter == degrees / 90) return false;
  SDL_Rect box;
  double sine = 0, cosine = 1;
  turned_box(w, h, degrees, centre, box, sine, cosine);
  if (box.w <= 0 || box.h <= 0) return true;
  const int isin = static_cast<int>(sine * 65536.0), icos = static_cast<int>(cosine * 65536.0);
  const int cx = static_cast<int>(centre.x * 65536.0), cy = static_cast<int>(centre.y * 65536.0);
  constexpr int kHalf = 1 << 15;
  // The turned box on the target, cut to the clip.
  const int bx = at.x + box.x, by = at.y + box.y;
  const int x0 = std::max(bx, t.cx0), x1 = std::min(bx + box.w, t.cx1);
  const int y0 = std::max(by, t.cy0), y1 = std::min(by + box.h, t.cy1);
  if (x0 >= x1 || y0 >= y1) return true;
  const int last_row = h - 1;
  for (int y = y0; y < y1; ++y) {
    const double sx = box.x + 0 + 0.5 - centre.x;
    const double sy = box.y + (y - by) + 0.5 - centre.y;
    int sdx = static_cast<int>((icos * sx - isin * sy) + cx - kHalf);
    int sdy = static_cast<int>((isin * sx + icos * sy) + cy - kHalf);
    sdx += (x0 - bx) * icos;
    sdy += (x0 - bx) * isin;
    auto* d = reinterpret_cast<uint32_t*>(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch) + x0;
    for (int x = x0; x < x1; ++x, ++d, sdx += icos, sdy += isin) {
      const int dx = sdx >> 16;
      int dy = sdy >> 16;
      if (flip_y) dy = last_row - dy;
      if (dx <= -1 || dy <= -1 || dx >= w - 1 || dy >= h - 1) continue;
      const uint32_t* sp = src + static_cast<std::ptrdiff_t>(dy) * pitch + dx;
      uint32_t c00 = sp[0], c01 = sp[1], c10 = sp[pitch], c11 = sp[pitch + 1];
      // Four clear samples weigh to clear, four alike to themselves.
      if (((c00 | c01 | c10 | c11) >> 24) == 0) continue;
      uint32_t s = c00;
      if (c01 != c00 || c10 != c00 || c11 != c00) {
        if (flip_y) {
          std::swap(c00, c10);
          std::swap(c01, c11);
        }
        const uint64_t ex = static_cast<uint32_t>(sdx) & 0xffff, ey = static_cast<uint32_t>(sdy) & 0xffff;
        const uint64_t lx = ex * 256 * 0x0000000100000001ull, ly = ey * 256 * 0x0000000100000001ull;
        const uint64_t rb = mix(mix(spread(c00, 0), spread(c01, 0), ex, lx), mix(spread(c10, 0), spread(c11, 0), ex, lx),
                                ey, ly);
        const uint64_t ga = mix(mix(spread(c00, 8), spread(c01, 8), ex, lx), mix(spread(c10, 8), spread(c11, 8), ex, lx),
                                ey, ly);
        s = gather(rb, ga);
      }
      // Laid over as SDL's blend does it: each colour s * a / 256 plus
      // d * (255 - a) / 256, the alpha byte weighted by 255.
      const uint32_t a = s >> 24;
      if (a == 0) continue;
      if (a == 255) {
        *d = s;
        continue;
      }
      const uint32_t dp = *d, na = 255 - a;
      const uint32_t out_rb = (((s & 0x00ff00ffu) * a) >> 8 & 0x00ff00ffu) + (((dp & 0x00ff00ffu) * na) >> 8 & 0x00ff00ffu);
      const uint32_t out_g = ((((s >> 8) & 0xffu) * a) >> 8) + ((((dp >> 8) & 0xffu) * na) >> 8);
      const uint32_t out_a = ((a * 255u) >> 8) + (((dp >> 24) * na) >> 8);
      *d = out_rb | (out_g << 8) | (out_a << 24);
    }
  }
  return true;
}

bool scaled_blend(Target& t, const uint32_t* src, int w, int h, int pitch, SDL_Rect at, SDL_Color mod) {
  if (!t.pixels || !src || w <= 0 || h <= 0 || at.w <= 0 || at.h <= 0 || t.rshift != 16 || t.gshift != 8 ||
      t.bshift != 0)
    return false;
  if (at.x < t.cx0 || at.y < t.cy0 || at.x + at.w > t.cx1 || at.y + at.h > t.cy1) return false;
  const uint32_t mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
  const bool plain = (mr & mg & mb & ma) == 255;
  const int incy = (h << 16) / at.h, incx = (w << 16) / at.w;
  uint32_t posy = static_cast<uint32_t>(incy / 2);
  for (int y = 0; y < at.h; ++y, posy += static_cast<uint32_t>(incy)) {
    const uint32_t* row = src + static_cast<std::ptrdiff_t>(posy >> 16) * pitch;
    auto* d = reinterpret_cast<uint32_t*>(t.pixels + static_cast<std::ptrdiff_t>(at.y + y) * t.pitch) + at.x;
    uint32_t posx = static_cast<uint32_t>(incx / 2);
    for (int n = 0; n < at.w; ++n, ++d, posx += static_cast<uint32_t>(incx)) {
      const uint32_t p = row[posx >> 16];
      uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (!plain) {
        // Tinted first, every part rounded down.
        r = r * mr / 255;
        g = g * mg / 255;
        b = b * mb / 255;
        a = a * ma / 255;
      }
      if (a == 0) continue;  // leaves the colour as it was
      if (a == 255) {
        *d = (r << 16) | (g << 8) | b;
        continue;
      }
      // SDL's blend: the colour weighed by its alpha, over the one below
      // weighed by the rest, each rounded down.
      const uint32_t dp = *d, na = 255 - a;
      r = r * a / 255 + na * ((dp >> 16) & 0xff) / 255;
      g = g * a / 255 + na * ((dp >> 8) & 0xff) / 255;
      b = b * a / 255 + na * (dp & 0xff) / 255;
      *d = (r << 16) | (g << 8) | b;
    }
  }
  return true;
}

}  // namespace raster

bool TurnedCopies::Key::operator==(const Key& o) const {
  return picture == o.picture && texture == o.texture && tint == o.tint && src.x == o.src.x && src.y == o.src.y &&
         src.w == o.src.w && src.h == o.src.h && w == o.w && h == o.h;
}

std::size_t TurnedCopies::KeyHash::operator()(const Key& k) const {
  std::size_t hv = std::hash<const void*>{}(k.picture) ^ (std::hash<const void*>{}(k.texture) * 31);
  for (int v : {static_cast<int>(k.tint), k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h})
    hv = hv * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
  return hv;
}

void TurnedCopies::bind(const void* owner) {
  if (owner == owner_) return;
  entries_.clear();
  bytes_ = 0;
  owner_ = owner;
}

void TurnedCopies::sweep(uint64_t frame) {
  if (frame == swept_) return;
  swept_ = frame;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.last + kKeepFrames < frame) {
      bytes_ -= it->second.copy.px.size() * sizeof(uint32_t);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

const TurnedCopies::Copy* TurnedCopies::get(SDL_Renderer* r, const Key& key, uint64_t frame) {
  sweep(frame);
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  const uint64_t before = e.last;
  e.last = frame;
  if (e.made) return &e.copy;
  if (fresh || before + 1 != frame) return nullptr;
  const std::size_t need = static_cast<std::size_t>(key.w) * key.h * sizeof(uint32_t);
  if (bytes_ + need > kBudget || !read_back(r, key, e.copy)) return nullptr;
  e.made = true;
  bytes_ += need;
  return &e.copy;
}

bool TurnedCopies::read_back(SDL_Renderer* r, const Key& k, Copy& out) {
  Uint32 format = 0;
  if (!r || !k.texture || k.w <= 0 || k.h <= 0 || SDL_QueryTexture(k.texture, &format, nullptr, nullptr, nullptr) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, k.w, k.h);
  if (!target) return false;
  SDL_RenderFlush(r);
  SDL_Texture* was = SDL_GetRenderTarget(r);
  SDL_Rect clip{}, view{};
  const bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_RenderGetClipRect(r, &clip);
  SDL_RenderGetViewport(r, &view);
  bool ok = false;
  if (SDL_SetRenderTarget(r, target) == 0) {
    // The picture scaled to its drawn size the way the renderer scales it
    // before turning: filtered, replacing what is under it.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureBlendMode(k.texture, &blend);
    SDL_GetTextureScaleMode(k.texture, &scale);
    SDL_GetTextureColorMod(k.texture, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(k.texture, &ca);
    SDL_SetTextureBlendMode(k.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(k.texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(k.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(k.texture, 255);
    const SDL_Rect whole{0, 0, k.w, k.h};
    out.px.assign(static_cast<std::size_t>(k.w) * k.h, 0);
    out.w = k.w;
    out.h = k.h;
    ok = SDL_RenderCopy(r, k.texture, &k.src, &whole) == 0 &&
         SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.px.data(), k.w * 4) == 0;
    SDL_SetTextureBlendMode(k.texture, blend);
    SDL_SetTextureScaleMode(k.texture, scale);
    SDL_SetTextureColorMod(k.texture, cr, cg, cb);
    SDL_SetTextureAlphaMod(k.texture, ca);
    SDL_SetRenderTarget(r, was);
    SDL_RenderSetViewport(r, &view);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  }
  SDL_DestroyTexture(target);
  if (!ok) out = {};
  return ok;
}

}  // namespace zt::platform
