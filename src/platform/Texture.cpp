#include "platform/Texture.hpp"

#include <SDL_image.h>

#include <system_error>

namespace zt::platform {

Texture::~Texture() {
  if (sdl) SDL_DestroyTexture(sdl);
}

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
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  auto t = std::make_unique<Texture>();
  t->sdl = tex;
  t->w = w;
  t->h = h;
  t->path = k;
  const Texture* out = t.get();
  by_path_.emplace(k, std::move(t));
  return out;
}

}  // namespace zt::platform
