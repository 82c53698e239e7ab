#include "platform/PictureFiles.hpp"

#include <SDL_image.h>

#include <cstdint>
#include <fstream>

namespace zt::platform {

SDL_Surface* decode_picture(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return nullptr;
  const SDL_PixelFormat* f = raw->format;
  // Kept as decoded when it is 8-bit RGB or RGBA (halved straight from
  // there, with no full-size copy beside it); anything else made ARGB.
  if ((f->BytesPerPixel == 3 || f->BytesPerPixel == 4) && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
      (f->Amask == 0 || f->Aloss == 0) && !SDL_MUSTLOCK(raw))
    return raw;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return argb;
}

SDL_Surface* halved(SDL_Surface* src) {
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, src->w / 2, src->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!half) return nullptr;
  const SDL_PixelFormat* f = src->format;
  const int bpp = f->BytesPerPixel;
  const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift, as = f->Ashift;
  const bool alpha = f->Amask != 0;
  auto px = [&](const uint8_t* p) {
    return bpp == 4 ? *reinterpret_cast<const uint32_t*>(p)
                    : static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
  };
  for (int y = 0; y < half->h; ++y) {
    const uint8_t* r0 = static_cast<const uint8_t*>(src->pixels) + static_cast<std::ptrdiff_t>(2 * y) * src->pitch;
    const uint8_t* r1 = r0 + src->pitch;
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(half->pixels) + static_cast<std::ptrdiff_t>(y) * half->pitch);
    for (int x = 0; x < half->w; ++x) {
      const uint32_t q[4] = {px(r0 + 2 * x * bpp), px(r0 + (2 * x + 1) * bpp), px(r1 + 2 * x * bpp),
                             px(r1 + (2 * x + 1) * bpp)};
      auto avg = [&](int shift) {
        uint32_t sum = 2;
        for (uint32_t v : q) sum += (v >> shift) & 255;
        return sum / 4;
      };
      out[x] = (alpha ? avg(as) : 255u) << 24 | avg(rs) << 16 | avg(gs) << 8 | avg(bs);
    }
  }
  return half;
}

bool all_opaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) return false;
  }
  return true;
}

bool png_header(const std::filesystem::path& file, int& w, int& h, bool& alpha) {
  // The signature, then the IHDR chunk: length, type, width, height, bit
  // depth, colour type.
  unsigned char head[26];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != kSig[i]) return false;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
  auto be32 = [&](int at) {
    return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
           static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
  };
  const uint32_t pw = be32(16), ph = be32(20);
  if (pw == 0 || ph == 0 || pw > (1u << 20) || ph > (1u << 20)) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  alpha = head[25] == 4 || head[25] == 6;
  return true;
}

bool write_half_copy(SDL_Surface* full, const std::filesystem::path& out) {
  SDL_Surface* half = halved(full);
  if (!half) return false;
  // No alpha channel in the file says the whole picture is opaque.
  SDL_Surface* save = all_opaque(full) ? SDL_ConvertSurfaceFormat(half, SDL_PIXELFORMAT_RGB24, 0) : half;
  bool ok = save && IMG_SavePNG(save, out.string().c_str()) == 0;
  if (save && save != half) SDL_FreeSurface(save);
  SDL_FreeSurface(half);
  return ok;
}

}  // namespace zt::platform
