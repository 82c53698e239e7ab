#pragma once
// Turned and scaled pictures on SDL's software renderer, drawn straight
// into the window's pixels. SDL turns a picture by scaling it to its drawn size into
// a new surface, turning that into another new surface (filtered) and
// blending the result over: three passes and two allocations for every
// turned sprite in every frame. Here the picture is kept at its drawn size
// (TurnedCopies) and turned and blended in one pass, with SDL's own
// arithmetic, so the pixels come out exactly as SDL draws them. A picture
// scaled without a turn is likewise picked and blended in one pass, most of
// its pixels (clear or solid) taking no arithmetic at all.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/SoftRaster.hpp"

namespace zt::platform {

namespace raster {

// `src` (ARGB, `pitch` in pixels, already at the drawn size) turned by
// `degrees` about `centre` (relative to `at`'s corner) and blended over the
// target's pixels inside its clip, `at` being where the unturned picture
// would land; `flip_y` mirrors it top to bottom first. The target must hold
// red, green and blue at bits 16, 8 and 0. Turns by a whole multiple of 90
// degrees are not handled (false, nothing drawn).
bool turned_blend(Target& t, const uint32_t* src, int w, int h, int pitch, SDL_Rect at, double degrees,
                  SDL_FPoint centre, bool flip_y);

// `src` (ARGB, w x h, `pitch` in pixels) scaled to `at` by picking the
// nearest pixel, tinted by `mod` and blended over the target, as SDL's
// scaling blit does it. `at` must lie inside the target's clip (false,
// nothing drawn, if not).
bool scaled_blend(Target& t, const uint32_t* src, int w, int h, int pitch, SDL_Rect at, SDL_Color mod);

}  // namespace raster

// Copies of pictures read back once from the renderer: at the size they are
// drawn turned, or at their own size for scaling. A copy is made only for a picture asked for at the same
// size in two frames running (a picture that grows or shrinks every frame
// is left to SDL); copies not drawn for a while, or past the budget, go.
class TurnedCopies {
public:
  struct Key {
    const void* picture = nullptr;  // whatever names the picture's pixels
    SDL_Texture* texture = nullptr;
    uint32_t tint = 0;
    SDL_Rect src{};
    int w = 0, h = 0;
    bool operator==(const Key& o) const;
  };
  struct Copy {
    std::vector<uint32_t> px;  // w x h, ARGB
    int w = 0, h = 0;
  };

  static constexpr std::size_t kBudget = 8u << 20;
  static constexpr uint64_t kKeepFrames = 120;

  // The copy for `key` in frame `frame`: the one held, or one made now
  // from the renderer when the key was asked for in the frame before too;
  // nullptr otherwise.
  const Copy* get(SDL_Renderer* r, const Key& key, uint64_t frame);
  // Drops everything when the pictures now come from another owner.
  void bind(const void* owner);
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Copy copy;
    bool made = false;
    uint64_t last = 0;  // frame last asked for
  };
  void sweep(uint64_t frame);
  static bool read_back(SDL_Renderer* r, const Key& key, Copy& out);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  const void* owner_ = nullptr;
  std::size_t bytes_ = 0;
  uint64_t swept_ = 0;
};

}  // namespace zt::platform
