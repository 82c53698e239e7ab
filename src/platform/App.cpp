#include "platform/App.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/Log.hpp"
#include "core/Services.hpp"
#include "platform/Canvas.hpp"
#include "platform/Control.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Texture.hpp"
#include "platform/Window.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/ThemeFactory.hpp"

namespace zt::platform {

namespace {
bool g_headless = false;

long parse_count(const char* s) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  return end && *end == '\0' && v >= 0 ? v : -1;
}
}  // namespace

bool headless_feature() { return g_headless; }

AppOptions parse_app_options(int argc, char** argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) o.frames = parse_count(argv[++i]);
    else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
    else if (a == "--headless") o.headless = true;
  }
  return o;
}

int run_app(int argc, char** argv) {
  AppOptions opt = parse_app_options(argc, argv);
  g_headless = opt.headless;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return 1;
  }
  int code = 0;
  {
    Window::Options wo;
    wo.width = opt.width;
    wo.height = opt.height;
    std::unique_ptr<Window> win = Window::open(wo);
    if (!win) {
      std::fprintf(stderr, "%s\n", Window::error().c_str());
      SDL_Quit();
      return 1;
    }
    Services svc;
    Fonts& fonts = svc.get<Fonts>();
    TextureCache textures(win->renderer());
    textures.set_root(SceneLoader::default_root());

    SceneTree tree;
    tree.make_main();
    tree.set_services(&svc);
    tree.set_text(&fonts.engine());
    tree.set_textures(&textures);
    tree.set_has_window(true);
    tree.set_viewport_size(win->size());
    tree.set_default_theme(ui::ThemeFactory::make(svc));

    SceneLoader loader(SceneLoader::default_root(), nullptr, &svc.log());
    if (loader.exists(kBootScene)) {
      std::string why;
      if (auto boot = loader.instantiate(kBootScene, &why)) tree.root().add_child(std::move(boot));
    }

    FrameClock clock;
    double last_ms = clock.now_ms();
    bool running = true;
    long frame = 0;
    while (running) {
      // A quit still draws this frame, so a screenshot holds the last one.
      SDL_Event ev;
      bool last = false;
      while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) last = true;
      }
      double now = clock.now_ms();
      double dt = std::min(0.25, std::max(0.0, (now - last_ms) / 1000.0));
      last_ms = now;

      tree.set_viewport_size(win->size());
      tree.process(dt);
      tree.flush_deferred();
      tree.flush_frees();
      tree.layout();
      Canvas canvas(win->renderer(), &fonts.engine(), win->pixel_scale());
      canvas.clear({0.06f, 0.09f, 0.12f, 1});
      tree.draw(canvas);
      tree.end_frame();
      ++frame;
      if (opt.frames >= 0 && frame >= opt.frames) last = true;
      if (last) {
        if (!opt.screenshot.empty() && !win->save_png(opt.screenshot)) {
          std::fprintf(stderr, "Could not write the screenshot %s\n", opt.screenshot.c_str());
          code = 1;
        }
        running = false;
      }
      win->present();
      if (win->dummy() && opt.frames < 0) SDL_Delay(16);
    }
    tree.root().free_children();
    fonts.engine().clear_cache();
  }
  SDL_Quit();
  return code;
}

}  // namespace zt::platform
