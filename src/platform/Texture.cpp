#include "platform/Texture.hpp"

#include <algorithm>
#include <system_error>

#include "platform/PictureFiles.hpp"

namespace zt::platform {

namespace {
// A tint as a key: red, green and blue in 1/255 steps (up to 257 times
// brighter), alpha in 1/255 steps.
constexpr uint64_t kUntinted = (255ull << 40) | (255ull << 24) | (255ull << 8) | 255ull;

uint64_t tint_key(Color c) {
  auto unit = [](float v, float top) {
    return static_cast<uint64_t>(std::clamp(v, 0.f, top) * 255.f + 0.5f);
  };
  return (unit(c.r, 257.f) << 40) | (unit(c.g, 257.f) << 24) | (unit(c.b, 257.f) << 8) | unit(c.a, 1.f);
}

// Frames a copy at one size is kept undrawn while its picture is drawn at
// another (a second and a half at 60 frames a second).
constexpr uint64_t kOtherSizeFrames = 90;

std::size_t bytes_of(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u; }

// The tint multiplied into every pixel of an ARGB8888 surface, channels
// clamped (a tint above 1 brightens).
void bake(SDL_Surface* s, uint64_t tint) {
  const uint32_t kr = (tint >> 40) & 0xffff, kg = (tint >> 24) & 0xffff, kb = (tint >> 8) & 0xffff;
  const uint32_t ka = tint & 0xff;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const uint32_t p = row[x];
      auto ch = [](uint32_t v, uint32_t k) { return std::min<uint32_t>(255, (v * k + 127) / 255); };
      row[x] = (ch(p >> 24, ka) << 24) | (ch((p >> 16) & 255, kr) << 16) | (ch((p >> 8) & 255, kg) << 8) |
               ch(p & 255, kb);
    }
  }
}
}  // namespace

int Texture::level_for(float on_screen_w, float on_screen_h, float& scale) const {
  scale = 1.f;
  int best = 0;
  float s = 0.5f;
  for (int k = 1; k <= halvings; ++k) {
    if (w * s < on_screen_w || h * s < on_screen_h) break;
    best = k;
    scale = s;
    s *= 0.5f;
  }
  return best;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
  for (LayerTarget& l : layers_) SDL_DestroyTexture(l.tex);
  for (Copy& c : copies_) SDL_DestroyTexture(c.tex);
  for (auto& [k, p] : pixels_) SDL_FreeSurface(p.surf);
}

std::size_t TextureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.pic);
  h ^= std::hash<uint64_t>()(k.tint) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h ^ (static_cast<std::size_t>(k.level) << 1);
}

std::string TextureCache::key(const std::filesystem::path& path) const {
  std::filesystem::path full = path.is_absolute() || root_.empty() ? path : root_ / path;
  return full.lexically_normal().string();
}

bool TextureCache::cached(const std::filesystem::path& path) const { return by_path_.count(key(path)) > 0; }

SDL_Surface* TextureCache::decode(const std::string& file) { return decode_picture(file); }

std::string TextureCache::half_copy_of(const std::string& file) const {
  if (half_from_.empty()) return {};
  std::filesystem::path rel = std::filesystem::path(file).lexically_relative(half_from_);
  if (rel.empty() || *rel.begin() == "..") return {};
  std::filesystem::path half = half_to_ / rel;
  // A copy older than its picture is out of date and not used.
  std::error_code ec, ec2;
  auto made = std::filesystem::last_write_time(half, ec);
  auto full = std::filesystem::last_write_time(file, ec2);
  if (ec || ec2 || made < full) return {};
  return half.string();
}

void TextureCache::set_half_copies(std::filesystem::path pictures, std::filesystem::path copies) {
  half_from_ = pictures.empty() ? pictures : pictures.lexically_normal();
  half_to_ = copies.lexically_normal();
}

const Texture* TextureCache::load(const std::filesystem::path& path) {
  if (path.empty()) return nullptr;
  std::string k = key(path);
  auto it = by_path_.find(k);
  if (it != by_path_.end()) return it->second.get();
  std::error_code ec;
  if (!renderer_ || !std::filesystem::is_regular_file(k, ec)) return nullptr;
  // With a half-size copy nothing is decoded yet: the size comes from the
  // picture's header, and the copy's lack of an alpha channel tells an
  // opaque picture. The first frame decodes the size it draws.
  auto t = std::make_unique<Texture>();
  t->path = k;
  SDL_Surface* surf = nullptr;
  int hw = 0, hh = 0;
  bool full_alpha = true, half_alpha = true;
  std::string half = half_copy_of(k);
  if (!half.empty() && png_header(k, t->w, t->h, full_alpha) && png_header(half, hw, hh, half_alpha) &&
      hw == t->w / 2 && hh == t->h / 2) {
    t->half_path = half;
    t->opaque = !half_alpha;
  } else {
    surf = decode(k);
    if (!surf) return nullptr;
    t->w = surf->w;
    t->h = surf->h;
    t->opaque = all_opaque(surf);
  }
  for (int w = t->w, h = t->h; w / 2 >= 32 && h / 2 >= 32; w /= 2, h /= 2) ++t->halvings;
  t->cache_ = this;
  const Texture* out = t.get();
  by_path_.emplace(k, std::move(t));
  // Kept for the copies its first frames make.
  if (surf) {
    keep_pixels(*out, 0, surf);
    trim(nullptr);
  }
  return out;
}

void TextureCache::keep_pixels(const Texture& t, int level, SDL_Surface* s) {
  auto& p = pixels_[{&t, level}];
  if (p.surf) {
    bytes_ -= bytes_of(p.surf->w, p.surf->h);
    SDL_FreeSurface(p.surf);
  }
  p.surf = s;
  p.frame = frame_;
  bytes_ += bytes_of(s->w, s->h);
  peak_ = std::max(peak_, bytes_);
}

void TextureCache::drop_pixels(std::map<std::pair<const Texture*, int>, Pixels>::iterator it) {
  bytes_ -= bytes_of(it->second.surf->w, it->second.surf->h);
  SDL_FreeSurface(it->second.surf);
  pixels_.erase(it);
}

SDL_Surface* TextureCache::pixels_of(const Texture& t, int level) {
  // The nearest decoded size at or above this one, else the file again.
  auto from = pixels_.end();
  for (auto it = pixels_.lower_bound({&t, 0}); it != pixels_.end() && it->first.first == &t; ++it)
    if (it->first.second <= level) from = it;
  if (from != pixels_.end() && from->first.second == level) {
    from->second.frame = frame_;
    return from->second.surf;
  }
  SDL_Surface* cur = nullptr;
  int at = 0;
  if (from != pixels_.end()) {
    cur = from->second.surf;
    at = from->first.second;
  } else if (level >= 1 && !t.half_path.empty() && (cur = decode(t.half_path))) {
    at = 1;
    if (level == 1) {
      keep_pixels(t, 1, cur);
      return cur;
    }
  } else {
    cur = decode(t.path);
    if (!cur) return nullptr;
    if (level == 0) {
      keep_pixels(t, 0, cur);
      return cur;
    }
  }
  SDL_Surface* src = cur;
  while (at < level) {
    SDL_Surface* half = halved(cur);
    if (!half) break;
    if (cur != src) SDL_FreeSurface(cur);
    cur = half;
    ++at;
  }
  // The larger pixels are not kept beside the smaller ones.
  if (from != pixels_.end()) drop_pixels(from);
  else SDL_FreeSurface(src);
  if (at != level) {
    if (cur != src) SDL_FreeSurface(cur);
    return nullptr;
  }
  keep_pixels(t, level, cur);
  return cur;
}

SDL_Texture* TextureCache::make_copy(const Texture& t, int level, uint64_t tint) {
  SDL_Surface* px = pixels_of(t, level);
  if (!px) return nullptr;
  // A copy of the pixels when they need changing: made ARGB, or tinted.
  SDL_Surface* changed = nullptr;
  if (px->format->format != SDL_PIXELFORMAT_ARGB8888) changed = SDL_ConvertSurfaceFormat(px, SDL_PIXELFORMAT_ARGB8888, 0);
  else if (tint != kUntinted) changed = SDL_DuplicateSurface(px);
  if (!changed && (px->format->format != SDL_PIXELFORMAT_ARGB8888 || tint != kUntinted)) return nullptr;
  if (changed && tint != kUntinted) bake(changed, tint);
  SDL_Surface* from = changed ? changed : px;
  const bool opaque = t.opaque && (tint & 0xff) == 255;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, from->w, from->h);
  if (tex) {
    SDL_UpdateTexture(tex, nullptr, from->pixels, from->pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  if (changed) SDL_FreeSurface(changed);
  return tex;
}

bool TextureCache::steady(const Texture& t, uint64_t tint) const {
  for (const auto& s : t.seen_)
    if (s.key == tint && s.last == frame_) return s.first < frame_;
  return false;
}

SDL_Texture* TextureCache::copy_for(const Texture& t, int level, Color tint, bool& baked) {
  uint64_t k = tint_key(tint);
  if (k != kUntinted) {
    // Note the tint: seen in this frame, and since when without a break.
    Texture::SeenTint* slot = nullptr;
    for (auto& s : t.seen_)
      if (s.key == k) slot = &s;
    if (!slot) {
      slot = &t.seen_[0];
      for (auto& s : t.seen_)
        if (s.last < slot->last) slot = &s;
      *slot = {k, frame_, frame_};
    } else {
      if (slot->last + 1 < frame_) slot->first = frame_;
      slot->last = frame_;
    }
  }
  baked = k == kUntinted;
  Key want{&t, level, k};
  auto found = by_key_.find(want);
  if (found == by_key_.end() && k != kUntinted && steady(t, k)) found = add_copy(want);
  if (found == by_key_.end()) {
    want.tint = kUntinted;
    found = by_key_.find(want);
    if (found == by_key_.end()) found = add_copy(want);
    if (found == by_key_.end()) return nullptr;
  } else {
    baked = true;
  }
  Copy& c = *found->second;
  c.frame = frame_;
  copies_.splice(copies_.begin(), copies_, found->second);
  return c.tex;
}

TextureCache::CopyIndex::iterator TextureCache::add_copy(const Key& k) {
  SDL_Texture* tex = make_copy(*k.pic, k.level, k.tint);
  if (!tex) return by_key_.end();
  // The same picture and tint at another size is not kept beside the new
  // one once it has gone a while undrawn; one drawn lately stays, so a
  // picture that grows and shrinks (a burst, a pop-in) is not made again
  // from its file every time it passes through a size.
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->key.pic == k.pic && it->key.tint == k.tint && it->frame + kOtherSizeFrames < frame_) it = erase_copy(it);
    else ++it;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  copies_.push_front({k, tex, bytes_of(w, h), frame_});
  bytes_ += copies_.front().bytes;
  peak_ = std::max(peak_, bytes_);
  auto found = by_key_.emplace(k, copies_.begin()).first;
  trim(&copies_.front());
  return found;
}

std::list<TextureCache::Copy>::iterator TextureCache::erase_copy(std::list<Copy>::iterator it) {
  SDL_DestroyTexture(it->tex);
  bytes_ -= it->bytes;
  by_key_.erase(it->key);
  return copies_.erase(it);
}

void TextureCache::trim(const Copy* keep) {
  // Decoded pixels go first: they can be made again from the file.
  for (auto it = pixels_.begin(); bytes_ > budget_ && it != pixels_.end();) {
    auto next = std::next(it);
    drop_pixels(it);
    it = next;
  }
  // Then copies and boxes, least recently drawn first, never one drawn in
  // this frame.
  auto copy = copies_.end();
  auto box = boxes_.end();
  auto older_copy = [&] {
    while (copy != copies_.begin()) {
      auto prev = std::prev(copy);
      if (&*prev != keep && !(frame_ > 0 && prev->frame >= frame_)) return prev;
      copy = prev;
    }
    return copies_.end();
  };
  auto older_box = [&] {
    while (box != boxes_.begin()) {
      auto prev = std::prev(box);
      if (!(frame_ > 0 && prev->frame >= frame_)) return prev;
      box = prev;
    }
    return boxes_.end();
  };
  while (bytes_ > budget_) {
    auto c = older_copy();
    auto b = older_box();
    if (c == copies_.end() && b == boxes_.end()) break;
    if (b != boxes_.end() && (c == copies_.end() || b->frame <= c->frame)) {
      erase_box(b);
    } else {
      erase_copy(c);
    }
  }
}

const raster::BoxPixels* TextureCache::find_box(const raster::BoxKey& key) {
  const std::size_t h = key.hash();
  boxes_now_.insert(h);
  auto found = box_index_.find(key);
  if (found == box_index_.end()) return nullptr;
  found->second->frame = frame_;
  boxes_.splice(boxes_.begin(), boxes_, found->second);
  return &found->second->px;
}

bool TextureCache::box_steady(const raster::BoxKey& key) const { return boxes_before_.count(key.hash()) > 0; }

const raster::BoxPixels* TextureCache::keep_box(const raster::BoxKey& key, raster::BoxPixels& box) {
  auto found = box_index_.find(key);
  if (found != box_index_.end()) erase_box(found->second);
  const std::size_t size = box.bytes() + sizeof(Box);
  // Room made by letting older things go; a box that still does not fit is
  // not kept (it can always be worked out again).
  bytes_ += size;
  trim(nullptr);
  bytes_ -= size;
  if (bytes_ + size > budget_) return nullptr;
  boxes_.push_front({key, std::move(box), size, frame_});
  box_index_.emplace(key, boxes_.begin());
  bytes_ += size;
  peak_ = std::max(peak_, bytes_);
  return &boxes_.front().px;
}

void TextureCache::erase_box(std::list<Box>::iterator it) {
  bytes_ -= it->bytes;
  box_index_.erase(it->key);
  boxes_.erase(it);
}

void TextureCache::new_frame() {
  ++frame_;
  boxes_before_.swap(boxes_now_);
  boxes_now_.clear();
  // Decoded pixels not needed in the last frame are let go.
  for (auto it = pixels_.begin(); it != pixels_.end();) {
    auto next = std::next(it);
    if (it->second.frame + 1 < frame_) drop_pixels(it);
    it = next;
  }
  // A copy at one size that has just gone a while undrawn goes when the same
  // picture and tint has been drawn at another size since.
  for (auto it = copies_.begin(); it != copies_.end();) {
    bool gone = false;
    if (it->frame + kOtherSizeFrames + 1 == frame_)
      for (const Copy& o : copies_)
        if (&o != &*it && o.key.pic == it->key.pic && o.key.tint == it->key.tint && o.frame > it->frame) gone = true;
    it = gone ? erase_copy(it) : std::next(it);
  }
  // What the last frame held over the budget goes now.
  trim(nullptr);
  if (frame_ > kLayerKeepFrames) drop_layers_before(frame_ - kLayerKeepFrames);
}

void TextureCache::drop_layers_before(uint64_t since) {
  std::erase_if(layers_, [&](const LayerTarget& l) {
    if (l.taken || l.frame >= since) return false;
    SDL_DestroyTexture(l.tex);
    return true;
  });
}

SDL_Texture* TextureCache::take_layer(int w, int h) {
  for (LayerTarget& l : layers_)
    if (!l.taken && l.w == w && l.h == h) {
      l.taken = true;
      l.frame = frame_;
      return l.tex;
    }
  // Another size: the targets left over from other sizes go first.
  if (frame_ > 0) drop_layers_before(frame_ - 1);
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (tex) layers_.push_back({tex, w, h, true, frame_});
  return tex;
}

void TextureCache::give_back_layer(SDL_Texture* tex) {
  for (LayerTarget& l : layers_)
    if (l.tex == tex) l.taken = false;
}

void TextureCache::set_budget(std::size_t bytes) {
  budget_ = bytes;
  trim(nullptr);
}

int TextureCache::copies_of(const Texture& t) const {
  int n = 0;
  for (const Copy& c : copies_) n += c.key.pic == &t;
  return n;
}

int TextureCache::widest_held(const Texture& t) const {
  int widest = 0;
  for (const Copy& c : copies_)
    if (c.key.pic == &t) widest = std::max(widest, t.w >> c.key.level);
  for (const auto& [k, p] : pixels_)
    if (k.first == &t) widest = std::max(widest, p.surf->w);
  return widest;
}

}  // namespace zt::platform
