#pragma once
// A window on SDL's dummy driver with the software renderer, the fonts, a
// texture cache and a scene tree made main: what a screen needs to be drawn
// the same way on every run. Header-only and free of the test support
// library, so the benchmark can use it too.
#include <SDL.h>

#include <memory>
#include <string>

#include "core/Log.hpp"
#include "platform/Canvas.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Texture.hpp"
#include "platform/Window.hpp"
#include "platform/text/Fonts.hpp"
#include "core/Rng.hpp"
#include "core/Services.hpp"

namespace zt::test {

class RenderHarness {
public:
  RenderHarness(int w, int h) {
    svc.log().set_quiet(true);
    svc.rng().seed(12345);
    platform::Window::Options o;
    o.width = w;
    o.height = h;
    o.resizable = false;
    win = platform::Window::open(o);
    if (!win) return;
    textures = std::make_unique<platform::TextureCache>(win->renderer());
    textures->set_root(ZT_SOURCE_DIR);
    fonts = &svc.get<platform::Fonts>();
    tree.make_main();
    tree.set_services(&svc);
    tree.set_text(&fonts->engine());
    tree.set_textures(textures.get());
    tree.set_has_window(true);
    tree.set_viewport_size(win->size());
  }
  ~RenderHarness() {
    tree.root().free_children();
    if (fonts) fonts->engine().clear_cache();
    textures.reset();
  }
  bool ok() const { return win != nullptr; }

  // Loads a scene from the source tree, bound through `registry`, and adds it.
  platform::Node* load(const std::string& path, std::string* error = nullptr) {
    platform::SceneLoader loader(ZT_SOURCE_DIR, &registry, &svc.log());
    auto node = loader.instantiate(path, error);
    if (!node) return nullptr;
    return tree.root().add_child(std::move(node));
  }

  // One frame: layout, clear, draw (not presented).
  void frame(platform::Color clear = {0, 0, 0, 1}) {
    tree.layout();
    platform::Canvas canvas(win->renderer(), &fonts->engine(), win->pixel_scale());
    canvas.clear(clear);
    tree.draw(canvas);
  }
  SDL_Surface* read() const { return win->read_pixels(); }

  Services svc;
  std::unique_ptr<platform::Window> win;
  std::unique_ptr<platform::TextureCache> textures;
  platform::Fonts* fonts = nullptr;
  platform::SceneRegistry registry;
  platform::SceneTree tree;
};

}  // namespace zt::test
