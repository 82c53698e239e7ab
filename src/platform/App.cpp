/*
 * Reads the start-up switches, brings SDL up, then builds the window, services, scene tree and
 * frame loop as locals of run_app and runs them until the loop returns. The game's start hook is
 * called once everything is wired together and before the first frame. All objects that lean on
 * SDL live in an inner block, so they are destroyed before SDL_Quit. The exit code is 1 when
 * start-up or the screenshot fails, otherwise whatever the loop returned.
 */
#include "platform/App.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Services.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "platform/Texture.hpp"
#include "platform/Window.hpp"
#include "platform/task/FrameClock.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::platform {

namespace {
bool g_headless = false;

// The whole string has to be a number: "60" gives 60, while "60x" and "-5" give -1, the value that
// means no frame limit.
long parse_count(const char* s) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  return end && *end == '\0' && v >= 0 ? v : -1;
}

// "WxH" with both sides within what a window can be; false otherwise.
bool parse_size(const std::string& s, int& w, int& h) {
  constexpr long kMaxSide = 16384;
  const char* p = s.c_str();
  char* end = nullptr;
  // The digit test comes before strtol because strtol would also take leading blanks and signs. w
  // and h are written after both sides pass, so "800x" or "0x600" leaves the caller's defaults
  // alone.
  if (*p < '0' || *p > '9') return false;
  long a = std::strtol(p, &end, 10);
  if (*end != 'x' && *end != 'X') return false;
  p = end + 1;
  if (*p < '0' || *p > '9') return false;
  long b = std::strtol(p, &end, 10);
  if (*end != '\0' || a < 1 || b < 1 || a > kMaxSide || b > kMaxSide) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
}  // namespace

bool headless_feature() { return g_headless; }

AppOptions parse_app_options(int argc, char** argv) {
  AppOptions o;
  if (argc > 1) o.args.assign(argv + 1, argv + argc);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A switch that needs a value but stands last is ignored. The ++i consumes the value, so it is
    // not read again as a switch.
    if (a == "--frames" && i + 1 < argc) o.frames = parse_count(argv[++i]);
    else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
    else if (a == "--size" && i + 1 < argc) parse_size(argv[++i], o.width, o.height);
    else if (a == "--headless") o.headless = true;
  }
  return o;
}

int run_app(int argc, char** argv, const GameHooks& game) {
  AppOptions opt = parse_app_options(argc, argv);
  g_headless = opt.headless;
  // Has to come before SDL_Init, which picks the video driver from this variable.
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
    // A fixed-length run steps its own time: waiting on the display's
    // refresh would only slow it down.
    wo.vsync = opt.frames < 0;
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

    // Fixed-length runs (smoke tests, screenshots) step time by 1/60 s a
    // frame so they draw the same frames wherever they run.
    if (opt.frames >= 0) svc.get<FrameClock>().use_stepped();
    MainLoop loop(svc, tree);
    loop.set_renderer(win->renderer(), &fonts.engine(), win->pixel_scale());
    svc.get<Screens>().attach(&tree);
    if (game.start) {
      AppContext ctx{svc, tree, loop, opt};
      game.start(ctx);
    }

    bool shot_written = false;
    // With --frames 3 this returns early until loop.frames() reaches 2. The flag is set before
    // saving, so a failed save is not tried again on later frames.
    auto write_shot = [&](SDL_Renderer*) {
      if (opt.screenshot.empty() || shot_written) return;
      if (opt.frames >= 0 && static_cast<long>(loop.frames()) + 1 < opt.frames) return;
      shot_written = true;
      if (!win->save_png(opt.screenshot)) {
        std::fprintf(stderr, "Could not write the screenshot %s\n", opt.screenshot.c_str());
        code = 1;
      }
    };
    loop.after_draw = write_shot;
    int rc = loop.run(opt.frames);
    // A failed screenshot keeps its code 1 even when the loop itself ended well.
    if (code == 0) code = rc;
    // The nodes and the cached text go first, while the textures, services and renderer they may
    // refer to still exist.
    tree.root().free_children();
    fonts.engine().clear_cache();
  }
  SDL_Quit();
  return code;
}

}  // namespace zt::platform
