#include "platform/App.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.hpp"
#include "core/Services.hpp"
#include "autoload/Art.hpp"
#include "autoload/DevMode.hpp"
#include "platform/Canvas.hpp"
#include "platform/MainLoop.hpp"
#include "platform/Screens.hpp"
#include "platform/Widgets.hpp"
#include "platform/audio/AudioSetup.hpp"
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

namespace {
// Until the front end is there, the game opens on its boot splash.
std::unique_ptr<Node> make_splash_screen(Services& svc) {
  auto root = std::make_unique<Control>();
  root->set_name("Splash");
  root->set_anchors_preset(Preset::FullRect);
  auto back = std::make_unique<ColorRect>();
  back->set_color({0.06f, 0.09f, 0.12f, 1});
  back->set_anchors_preset(Preset::FullRect);
  root->add_child(std::move(back));
  std::string path = svc.get<Art>().brand("splash_boot");
  if (!path.empty()) {
    auto pic = std::make_unique<TextureRect>();
    pic->set_texture_path(path);
    pic->set_stretch_mode(StretchMode::KeepAspectCovered);
    pic->set_expand(true);
    pic->set_anchors_preset(Preset::FullRect);
    root->add_child(std::move(pic));
  }
  return root;
}
}  // namespace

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
    std::vector<std::string> args(argv + 1, argv + argc);
    svc.get<DevMode>().start(DevMode::query_from_args(args));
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

    // Fixed-length runs (smoke tests, screenshots) step time by 1/60 s a
    // frame so they draw the same frames wherever they run.
    if (opt.frames >= 0) svc.get<FrameClock>().use_stepped();
    MainLoop loop(svc, tree);
    loop.set_renderer(win->renderer(), &fonts.engine(), win->pixel_scale());
    install_audio(svc, tree, loop.scheduler());

    Screens& screens = svc.get<Screens>();
    screens.attach(&tree);
    if (!screens.exists(kBootScene) || !screens.change_to(kBootScene))
      tree.root().add_child(make_splash_screen(svc));

    bool shot_written = false;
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
    if (code == 0) code = rc;
    tree.root().free_children();
    fonts.engine().clear_cache();
  }
  SDL_Quit();
  return code;
}

}  // namespace zt::platform
