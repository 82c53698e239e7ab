#include "platform/Texture.hpp"

#include <SDL_image.h>

#include <system_error>

namespace zt::platform {

Texture::~Texture() {
  for (SDL_Texture* t : smaller) SDL_DestroyTexture(t);
  if (sdl) SDL_DestroyTexture(sdl);
}

SDL_Texture* Texture::level_for(float on_screen_w, float on_screen_h, float& scale) const {
  scale = 1.f;
  SDL_Texture* best = sdl;
  float s = 0.5f;
  for (SDL_Texture* t : smaller) {
    if (w * s < on_screen_w || h * s < on_screen_h) break;
    best = t;
    scale = s;
    s *= 0.5f;
  }
  return best;
}

namespace {
// Halved copies down to 32 px on the short side.
std::vector<SDL_Texture*> make_smaller(SDL_Renderer* renderer, SDL_Surface* src) {
  std::vector<SDL_Texture*> out;
  SDL_Surface* cur = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!cur) return out;
  while (cur->w / 2 >= 32 && cur->h / 2 >= 32) {
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, cur->w / 2, cur->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!half) break;
    SDL_SetSurfaceBlendMode(cur, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(cur, nullptr, half, nullptr) != 0) {
      SDL_FreeSurface(half);
      break;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, half);
    SDL_FreeSurface(cur);
    cur = half;
    if (!t) break;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.push_back(t);
  }
  SDL_FreeSurface(cur);
  return out;
}
}  // namespace

std::string TextureCache::key(const std::filesystem::path& path) const {
  std::filesystem::path full = path.is_absolute() || root_.empty() ? path : root_ / path;
  return full.lexically_normal().string();
}

bool TextureCache::cached(const std::filesystem::path& path) const { return by_path_.count(key(path)) > 0; }

const Texture* TextureCache::load(const std::filesystem::path& path) {
  if (path.empty()) return nullptr;
  std::string k = key(path);
  auto it = by_path_.find(k);
  if (it != by_path_.end()) return it->second.get();
  std::error_code ec;
  if (!renderer_ || !std::filesystem::is_regular_file(k, ec)) return nullptr;
  SDL_Surface* surf = IMG_Load(k.c_str());
  if (!surf) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
  int w = surf->w, h = surf->h;
  std::vector<SDL_Texture*> smaller = tex ? make_smaller(renderer_, surf) : std::vector<SDL_Texture*>{};
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  auto t = std::make_unique<Texture>();
  t->sdl = tex;
  t->w = w;
  t->h = h;
  t->path = k;
  t->smaller = std::move(smaller);
  const Texture* out = t.get();
  by_path_.emplace(k, std::move(t));
  return out;
}

}  // namespace zt::platform
