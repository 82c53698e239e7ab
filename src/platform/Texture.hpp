#pragma once
// Pictures by file path, and the copies of them that get drawn.
//
// A picture's handle (Texture) is made on the first load and stays valid for
// the life of the cache; it holds the size and the path. The pixels are held
// apart, as copies made for the way the picture is drawn: at the halved size
// nearest above the size it lands on screen (a full 2560x1440 backdrop drawn
// at 1280x720 is kept at 1280x720 only), and with a steady tint baked in, so
// drawing it is a plain blit. A tint counts as steady once the picture has
// been drawn with it in two frames running; a tint that changes every frame
// (a tween) is drawn through the renderer's colour modulation instead.
//
// Every copy counts against a memory budget. When a new copy takes the cache
// over it, the copies drawn least recently go first; copies drawn in the
// current frame are kept even over the budget. An evicted copy is made again
// from the file the next time it is drawn. The decoded full-size pixels are
// kept only until the copies of the frames that need them are made.
//
// The software renderer's style boxes are kept here too, worked out (see
// raster::BoxPixels): a box drawn alike in two frames running is kept, so a
// steady frame only blends it; one that moves or changes every frame is
// worked out each time and not kept. Kept boxes count against the same
// budget and go least recently drawn first with the copies.
//
// The render targets of group layers (Canvas::begin_layer) are kept too,
// apart from the budget: a layer of the size of one used in an earlier frame
// draws into that target again instead of a new one every frame. A target
// goes when it has not been used for a second, or when a layer of another
// size is asked for and it was not used in this frame or the one before
// (the window was resized, or the group changes size as it moves).
//
// A file that is missing or unreadable is not remembered, so a picture added
// later is found on the next request.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Geometry.hpp"
#include "platform/SoftRaster.hpp"

namespace zt::platform {

class TextureCache;

struct Texture {
  int w = 0;
  int h = 0;
  std::string path;
  // The half-size copy made by the build (see PictureFiles.hpp), read
  // instead of the picture for any size at or below half; empty when none.
  std::string half_path;
  // Every pixel is fully opaque (drawn as a plain copy when untinted).
  bool opaque = false;
  // Number of halved sizes (half, quarter, ...) down to 32 px on the short
  // side: a picture drawn well below its own size uses the nearest one at
  // least as large as the target, which looks smoother and draws faster.
  int halvings = 0;
  // The size for drawing at `on_screen_w` x `on_screen_h` output pixels: the
  // number of halvings (0 for the picture itself) and its scale to the
  // original in `scale`.
  int level_for(float on_screen_w, float on_screen_h, float& scale) const;

private:
  friend class TextureCache;
  friend class Canvas;
  TextureCache* cache_ = nullptr;
  // Tints the picture was drawn with lately, to tell a steady tint from a
  // changing one.
  struct SeenTint {
    uint64_t key = 0;
    uint64_t first = 0, last = 0;  // frames
  };
  mutable SeenTint seen_[4];
};

class TextureCache {
public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at `path` (relative paths resolve against the asset root),
  // or nullptr when it cannot be loaded.
  const Texture* load(const std::filesystem::path& path);
  // Whether a loaded picture is held for this path (no file test).
  bool cached(const std::filesystem::path& path) const;
  std::size_t size() const { return by_path_.size(); }

  // Folder that relative paths resolve against (default: the working folder).
  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }
  // Pictures under `pictures` have half-size copies at the same relative
  // paths under `copies` (a copy missing or older than its picture is not
  // used). An empty `pictures` turns the copies off.
  void set_half_copies(std::filesystem::path pictures, std::filesystem::path copies);

  // ---- memory ----
  static constexpr std::size_t kDefaultBudget = 64u << 20;
  std::size_t budget() const { return budget_; }
  void set_budget(std::size_t bytes);
  // Bytes of every copy held now (drawn copies, decoded pixels and kept
  // style boxes).
  std::size_t bytes() const { return bytes_; }
  // The largest bytes() has been since the last reset_peak().
  std::size_t peak_bytes() const { return peak_; }
  void reset_peak() { peak_ = bytes_; }
  // Copies held for one picture, and the largest width it is held at
  // (copies and decoded pixels alike; 0 when none).
  int copies_of(const Texture& t) const;
  int widest_held(const Texture& t) const;

  // Marks the start of a frame (the scene tree calls it before drawing).
  void new_frame();
  uint64_t frame() const { return frame_; }

  // The copy of `t` at `level` for drawing with colour `tint`: the tint baked
  // in when it is steady (`baked` set), else the untinted copy. Null when the
  // picture cannot be made.
  SDL_Texture* copy_for(const Texture& t, int level, Color tint, bool& baked);

  // ---- style boxes of the software renderer ----
  // The kept box for `key`, marked drawn in this frame; nullptr when none
  // is kept (the box is noted as drawn in this frame either way).
  const raster::BoxPixels* find_box(const raster::BoxKey& key);
  // Whether the box was drawn in the frame before this one too.
  bool box_steady(const raster::BoxKey& key) const;
  // Keeps a box worked out for `key` (moved from `box`) and answers it;
  // nullptr, `box` left as it was, when it does not fit in the budget.
  const raster::BoxPixels* keep_box(const raster::BoxKey& key, raster::BoxPixels& box);
  std::size_t boxes_kept() const { return boxes_.size(); }

  // ---- render targets of group layers ----
  static constexpr uint64_t kLayerKeepFrames = 60;
  // An ARGB8888 render target of w x h for a layer of this frame (its
  // pixels are left as they were: the caller clears it); nullptr when none
  // can be made.
  SDL_Texture* take_layer(int w, int h);
  // Hands back a target from take_layer when the layer is done.
  void give_back_layer(SDL_Texture* tex);
  std::size_t layers_kept() const { return layers_.size(); }

private:
  struct Key {
    const Texture* pic;
    int level;
    uint64_t tint;
    bool operator==(const Key& o) const { return pic == o.pic && level == o.level && tint == o.tint; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Copy {
    Key key;
    SDL_Texture* tex = nullptr;
    std::size_t bytes = 0;
    uint64_t frame = 0;  // last drawn
  };
  struct Pixels {  // untinted decoded pixels of one level, kept briefly
    SDL_Surface* surf = nullptr;
    uint64_t frame = 0;
  };

  struct Box {
    raster::BoxKey key;
    raster::BoxPixels px;
    std::size_t bytes = 0;
    uint64_t frame = 0;  // last drawn
  };
  struct BoxKeyHash {
    std::size_t operator()(const raster::BoxKey& k) const { return k.hash(); }
  };
  void erase_box(std::list<Box>::iterator it);

  using CopyIndex = std::unordered_map<Key, std::list<Copy>::iterator, KeyHash>;
  std::string key(const std::filesystem::path& path) const;
  CopyIndex::iterator add_copy(const Key& k);
  std::list<Copy>::iterator erase_copy(std::list<Copy>::iterator it);
  SDL_Texture* make_copy(const Texture& t, int level, uint64_t tint);
  SDL_Surface* pixels_of(const Texture& t, int level);
  SDL_Surface* decode(const std::string& file);
  std::string half_copy_of(const std::string& file) const;
  void keep_pixels(const Texture& t, int level, SDL_Surface* s);
  void drop_pixels(std::map<std::pair<const Texture*, int>, Pixels>::iterator it);
  void trim(const Copy* keep);
  bool steady(const Texture& t, uint64_t tint) const;

  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  std::filesystem::path half_from_, half_to_;
  std::map<std::string, std::unique_ptr<Texture>> by_path_;
  std::list<Copy> copies_;  // most recently drawn first
  CopyIndex by_key_;
  std::map<std::pair<const Texture*, int>, Pixels> pixels_;
  std::list<Box> boxes_;  // most recently drawn first
  std::unordered_map<raster::BoxKey, std::list<Box>::iterator, BoxKeyHash> box_index_;
  // Hashes of the boxes drawn in this frame and in the one before.
  std::unordered_set<std::size_t> boxes_now_, boxes_before_;
  struct LayerTarget {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool taken = false;
    uint64_t frame = 0;  // last taken
  };
  // Drops the targets not taken since frame `since` and not taken now.
  void drop_layers_before(uint64_t since);
  std::vector<LayerTarget> layers_;
  std::size_t budget_ = kDefaultBudget;
  std::size_t bytes_ = 0;
  std::size_t peak_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace zt::platform
