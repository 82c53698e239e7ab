/*
 * Creates an SDL window with its renderer, reports sizes, presents frames and reads them back as
 * surfaces or PNG files. Opening falls back from an accelerated renderer to a software one, and a
 * failed step leaves its reason in a string shared by all windows. Reading back must find the
 * frame still in the renderer, so capture comes before presenting.
 */
#include "platform/Window.hpp"

#include <SDL_image.h>

#include <cstring>

namespace zt::platform {

namespace {
std::string g_error;
}

const std::string& Window::error() { return g_error; }

std::unique_ptr<Window> Window::open(const Options& o) {
  if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    g_error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Owned from here on, so each early return below destroys whatever was already created.
  std::unique_ptr<Window> w(new Window());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->dummy_ = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
  if (w->dummy_) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                flags);
  if (!w->window_) {
    g_error = std::string("SDL_CreateWindow: ") + SDL_GetError();
    return nullptr;
  }
  if (!w->dummy_) {
    Uint32 rf = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rf);
  }
  if (!w->renderer_) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    // Provisional: the flags SDL reports below replace it when the query succeeds, since the first
    // attempt may also have given a software renderer.
    w->software_ = true;
  }
  if (!w->renderer_) {
    g_error = std::string("SDL_CreateRenderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

Window::~Window() {
  // The renderer goes first because it draws into the window. Either may be null after a failed
  // open.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::pixel_scale() const {
  int w = 0, h = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // An output 2560 wide for a 1280 window gives 2. A zero width falls back to 1, which also avoids
  // dividing by zero.
  return w > 0 && ow > 0 ? static_cast<float>(ow) / static_cast<float>(w) : 1.f;
}

void Window::set_size(int w, int h) { SDL_SetWindowSize(window_, w, h); }

SDL_Surface* Window::read_pixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool save_png(SDL_Surface* surface, const std::filesystem::path& path) {
  if (!surface) return false;
  return IMG_SavePNG(surface, path.string().c_str()) == 0;
}

bool Window::save_png(const std::filesystem::path& path) const {
  SDL_Surface* s = read_pixels();
  // The qualified name reaches the free function, which the member of the same name hides. It
  // returns false for a null surface, so a failed read needs no check of its own.
  bool ok = platform::save_png(s, path);
  if (s) SDL_FreeSurface(s);
  return ok;
}

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace zt::platform
