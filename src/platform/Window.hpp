#pragma once
// The game window and its renderer. Sizes are logical UI pixels (the
// window's size in points); pixel_scale() maps them to output pixels on a
// high-DPI display. Under SDL's dummy video driver (no display) the window
// lives in memory and the renderer is SDL's software renderer, which draws
// the same pixels on every run, so frames can be read back and compared.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Geometry.hpp"

namespace zt::platform {

class Window {
public:
  struct Options {
    int width = 1280;
    int height = 720;
    std::string title = "Zovrek Tamblo";
    bool resizable = true;
    bool vsync = true;  // ignored by the software renderer
  };

  // Initialises SDL's video when needed. nullptr (with the reason in
  // error()) when no window or renderer can be made.
  static std::unique_ptr<Window> open(const Options& options);
  static const std::string& error();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }
  // Whether SDL runs on its dummy driver (no display).
  bool dummy() const { return dummy_; }

  Vec2 size() const;
  float pixel_scale() const;
  void set_size(int w, int h);

  // The frame drawn so far, as an RGBA surface of the output size
  // (the caller frees it); nullptr on failure.
  SDL_Surface* read_pixels() const;
  bool save_png(const std::filesystem::path& path) const;
  void present();

private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool dummy_ = false;
};

// Writes a surface as PNG; false on failure.
bool save_png(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace zt::platform
