#pragma once
// Pictures by file path. The cache loads each file once and keeps it for the
// life of the renderer (never evicted); a file that is missing or unreadable
// is not remembered, so a picture added later is found on the next request.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zt::platform {

struct Texture {
  SDL_Texture* sdl = nullptr;
  int w = 0;
  int h = 0;
  std::string path;
  // Halved copies (half, quarter, ...), made at load: a picture drawn well
  // below its own size uses the nearest copy at least as large as the
  // target, which looks smoother and keeps the software renderer fast.
  std::vector<SDL_Texture*> smaller;
  // The copy for drawing at `on_screen_w` x `on_screen_h` pixels, and its
  // size relative to the original in `scale` (1 for the original).
  SDL_Texture* level_for(float on_screen_w, float on_screen_h, float& scale) const;
  ~Texture();
};

class TextureCache {
public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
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

private:
  std::string key(const std::filesystem::path& path) const;
  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<Texture>> by_path_;
};

}  // namespace zt::platform
