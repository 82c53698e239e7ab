#include "platform/App.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zt::platform {

namespace {
struct Options {
  long frames = -1;          // quit by itself after this many frames
  std::string screenshot;    // write the last frame here as PNG
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) o.frames = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
  }
  return o;
}
}  // namespace

int run_app(int argc, char** argv) {
  Options opt = parse(argc, argv);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  const bool dummy = std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0;
  SDL_Window* win = SDL_CreateWindow("Zovrek Tamblo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::fprintf(stderr, "SDL_CreateWindow failed: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, dummy ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  bool running = true;
  long frame = 0;
  while (running) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(ren, 40, 120, 200, 255);
    SDL_RenderClear(ren);
    ++frame;
    if (opt.frames >= 0 && frame >= opt.frames) {
      if (!opt.screenshot.empty()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
        IMG_SavePNG(s, opt.screenshot.c_str());
        SDL_FreeSurface(s);
      }
      running = false;
    }
    SDL_RenderPresent(ren);
    if (dummy && opt.frames < 0) SDL_Delay(16);
  }
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace zt::platform
