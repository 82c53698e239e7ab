#include "ui/GameStart.hpp"

#include <memory>
#include <string>

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "autoload/Art.hpp"
#include "autoload/DevMode.hpp"
#include "autoload/SaveManager.hpp"
#include "core/Services.hpp"
#include "platform/Control.hpp"
#include "platform/MainLoop.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Screens.hpp"
#include "platform/Texture.hpp"
#include "platform/Widgets.hpp"
#include "platform/input/Input.hpp"
#include "platform/task/Scheduler.hpp"
#include "ui/AudioSetup.hpp"
#include "ui/ThemeFactory.hpp"

namespace zt::ui {

using namespace platform;

namespace {
// Seconds into the boot screen when the start-up's freed memory is handed
// back (its first pictures are drawn by then).
constexpr double kTrimAfter = 0.1;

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

void start_game(AppContext& app) {
  Services& svc = app.svc;
  // The build's half-size copies of the art, beside it.
  const std::filesystem::path& art = svc.get<Art>().root();
  if (TextureCache* textures = app.tree.textures()) textures->set_half_copies(art, art.parent_path() / "art_1x");
  svc.get<SaveManager>().remove_stale_temp();
  svc.get<DevMode>().start(DevMode::query_from_args(app.options.args));
  app.tree.set_default_theme(ThemeFactory::make(svc));
  install_game_keys(svc);
  install_audio(svc, app.tree, app.loop.scheduler());
  Screens& screens = svc.get<Screens>();
  if (!screens.exists(kBootScene) || !screens.change_to(kBootScene))
    app.tree.root().add_child(make_splash_screen(svc));
  // The first frames decode and convert pictures through big buffers that
  // are freed at once; once the boot screen is up, that freed memory goes
  // back to the system instead of staying under everything that follows.
#if defined(__GLIBC__)
  Scheduler& sched = app.loop.scheduler();
  sched.after(sched.game(), kTrimAfter, [] { malloc_trim(0); });
#endif
}
}  // namespace

GameHooks game_hooks() { return GameHooks{start_game}; }

void install_game_keys(Services& svc) {
  svc.get<Input>().set_unhandled_key([&svc](const InputEvent& e) {
    if (e.key == SDLK_F10 && e.pressed) svc.get<DevMode>().on_caption_key(e.echo);
  });
}

}  // namespace zt::ui
