/*
 * Draws a stage backdrop through a cached render-target texture. draw compares a key of scene path
 * and pixel size with the one the plate was made for, and calls draw_parts to fill the plate only
 * when they differ. Changes the key does not show, to layers or wash, clear it instead. When no
 * plate can be used, draw_parts paints straight onto the canvas.
 */
#include "ui/BackdropPlate.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.hpp"
#include "platform/SceneTree.hpp"
#include "platform/Texture.hpp"

namespace zt::ui {

using namespace platform;

BackdropPlate::BackdropPlate(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Ignore); }

BackdropPlate::~BackdropPlate() { release(); }

void BackdropPlate::release() {
  if (plate_) SDL_DestroyTexture(plate_);
  plate_ = nullptr;
  plate_renderer_ = nullptr;
  plate_key_.clear();
}

void BackdropPlate::set_layers(const Layer (&layers)[4]) {
  for (int i = 0; i < 4; ++i) layers_[i] = layers[i];
  plate_key_.clear();
}

void BackdropPlate::set_wash(Color c) {
  wash_ = c;
  plate_key_.clear();
}

// Needs no key reset: the path is part of the key, and a plate is used only at full alpha.
void BackdropPlate::set_scene(std::string path, float alpha) {
  scene_ = std::move(path);
  scene_alpha_ = alpha;
}

void BackdropPlate::draw_covered(Canvas& canvas, const std::string& path, Color tint) {
  TextureCache* cache = tree() ? tree()->textures() : nullptr;
  const Texture* t = cache ? cache->load(path) : nullptr;
  if (!t || t->w <= 0 || t->h <= 0) return;
  const Vec2 box = size();
  const float tw = static_cast<float>(t->w), th = static_cast<float>(t->h);
  // The larger ratio fills the box both ways and the overflow is cropped evenly. A 1000x1000
  // picture in an 800x400 box gives s = 0.8 and shows 1000x500 from y = 250.
  const float s = std::max(box.x / tw, box.y / th);
  if (s <= 0) return;
  const Vec2 shown{box.x / s, box.y / s};
  canvas.draw_texture(*t, {Vec2{tw - shown.x, th - shown.y} * 0.5f, shown}, {{0, 0}, box}, tint);
}

void BackdropPlate::draw_parts(Canvas& canvas, float alpha) {
  const Rect2 all{{0, 0}, size()};
  if (!scene_.empty()) {
    draw_covered(canvas, scene_, Color{1, 1, 1, alpha});
  } else {
    for (const Layer& l : layers_) {
      if (l.path.empty())
        canvas.fill_rect(all, l.fill);
      else
        draw_covered(canvas, l.path, l.tint);
    }
  }
  canvas.fill_rect(all, wash_);
}

void BackdropPlate::draw(Canvas& canvas) {
  SDL_Renderer* r = canvas.renderer();
  const Xform& x = canvas.xform();
  // Composed only where it lands unturned and whole; a scene still fading
  // in is drawn as it is.
  const bool steady = scene_.empty() || scene_alpha_ >= 1;
  if (!r || !steady || !x.axis_aligned() || x.a <= 0 || x.d <= 0 || size().x < 1 || size().y < 1) {
    draw_parts(canvas, scene_alpha_);
    return;
  }
  const int pw = static_cast<int>(std::ceil(size().x * canvas.pixel_scale()));
  const int ph = static_cast<int>(std::ceil(size().y * canvas.pixel_scale()));
  const std::string key = scene_ + "|" + std::to_string(pw) + "x" + std::to_string(ph);
  // A texture belongs to the renderer that made it, so another renderer needs a new plate.
  if (plate_renderer_ != r) release();
  if (key != plate_key_ || !plate_) {
    // A plate of the right size is painted over again; only a new size needs a new texture.
    if (!plate_ || [&] {
          int w = 0, h = 0;
          SDL_QueryTexture(plate_, nullptr, nullptr, &w, &h);
          return w != pw || h != ph;
        }()) {
      release();
      plate_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, pw, ph);
      plate_renderer_ = r;
    }
    if (!plate_) {
      draw_parts(canvas, 1);
      return;
    }
    // Compose into the plate, keeping whatever the frame had set up.
    SDL_RenderFlush(r);
    SDL_Texture* was_target = SDL_GetRenderTarget(r);
    SDL_Rect clip{}, view{};
    const bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &clip);
    SDL_RenderGetViewport(r, &view);
    if (SDL_SetRenderTarget(r, plate_) == 0) {
      {
        Canvas plate(r, canvas.text(), canvas.pixel_scale());
        plate.clear({0, 0, 0, 1});
        plate.set_xform(Xform{});
        draw_parts(plate, 1);
      }
      SDL_RenderFlush(r);
      // The target goes back first, since viewport and clip are then set on the restored target.
      SDL_SetRenderTarget(r, was_target);
      SDL_RenderSetViewport(r, &view);
      SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
      // Stored only after composing, so a failed attempt is tried again on the next draw.
      plate_key_ = key;
      ++compositions_;
    } else {
      release();
      draw_parts(canvas, 1);
      return;
    }
  }
  canvas.draw_texture(plate_, {}, {{0, 0}, size()});
}

}  // namespace zt::ui
