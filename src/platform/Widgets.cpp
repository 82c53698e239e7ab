/*
 * Draws simple controls in local coordinates, from (0, 0) to the control's size, and works out the
 * minimum sizes of two of them. A picture passes from a lazily loaded texture through a fitting
 * step, which yields source and target rectangles, to the canvas. The bar's setters keep its value
 * in range, so drawing needs only the ratio.
 */
#include "platform/Widgets.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.hpp"
#include "platform/SceneTree.hpp"

namespace zt::platform {

void ColorRect::draw(Canvas& canvas) { canvas.fill_rect({{0, 0}, size()}, color_); }

// ---- TextureRect ----

TextureRect::TextureRect(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

const Texture* TextureRect::texture() const {
  // Marked as tried before loading, so a path that yields no texture is not loaded again on each
  // call. Without a tree or texture cache nothing is marked, and a later call tries again.
  if (!tried_ && tree() && tree()->textures()) {
    tried_ = true;
    texture_ = tree()->textures()->load(path_);
  }
  return texture_;
}

Vec2 TextureRect::minimum_size() const {
  if (expand_) return {};
  const Texture* t = texture();
  if (!t) return {};
  return {static_cast<float>(t->w), static_cast<float>(t->h)};
}

void TextureRect::fitted(Rect2& dst, Rect2& src) const {
  const Texture* t = texture();
  Vec2 box = size();
  dst = {{0, 0}, box};
  src = {};
  if (!t || t->w <= 0 || t->h <= 0) return;
  const float tw = static_cast<float>(t->w), th = static_cast<float>(t->h);
  src = {0, 0, tw, th};
  switch (stretch_) {
    case StretchMode::Stretch: break;
    case StretchMode::KeepAspectCentered: {
      // The smaller scale keeps the whole picture inside: 200x100 in a 100x100 box gives 0.5, so
      // 100x50 at (0, 25).
      float s = std::min(box.x / tw, box.y / th);
      Vec2 sz{tw * s, th * s};
      dst = {(box - sz) * 0.5f, sz};
      break;
    }
    case StretchMode::KeepAspectCovered: {
      // The larger scale leaves no gap: that same picture gets 1, and src is its middle 100x100,
      // starting at x = 50.
      float s = std::max(box.x / tw, box.y / th);
      if (s <= 0) break;
      Vec2 shown{box.x / s, box.y / s};  // the part of the picture that fits
      src = {Vec2{tw - shown.x, th - shown.y} * 0.5f, shown};
      break;
    }
    case StretchMode::Keep: {
      Vec2 sz{tw, th};
      dst = {Vec2{std::floor((box.x - tw) * 0.5f), std::floor((box.y - th) * 0.5f)}, sz};
      break;
    }
  }
}

void TextureRect::draw(Canvas& canvas) {
  const Texture* t = texture();
  if (!t) return;
  Rect2 dst, src;
  fitted(dst, src);
  canvas.draw_texture(*t, src, dst);
}

// ---- Panel ----

void Panel::draw(Canvas& canvas) {
  if (StyleRef st = theme_style("panel")) canvas.draw_style_box(*st, {{0, 0}, size()});
}

// ---- ProgressBar ----

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) {}

void ProgressBar::set_range(double lo, double hi) {
  min_ = lo;
  // std::clamp needs ordered bounds, so max never falls below lo. The value is then clamped again:
  // 80 becomes 50 under 0 to 50.
  max_ = std::max(lo, hi);
  set_value(value_);
}

void ProgressBar::set_value(double v) { value_ = std::clamp(v, min_, max_); }

double ProgressBar::ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

Vec2 ProgressBar::minimum_size() const {
  Vec2 m;
  for (const char* item : {"background", "fill"})
    if (StyleRef st = theme_style(item)) {
      Vec2 ms = st->margin_size();
      m = {std::max(m.x, ms.x), std::max(m.y, ms.y)};
    }
  return m;
}

void ProgressBar::draw(Canvas& canvas) {
  Rect2 r{{0, 0}, size()};
  if (StyleRef bg = theme_style("background")) canvas.draw_style_box(*bg, r);
  float w = static_cast<float>(std::round(r.size.x * ratio()));
  if (w <= 0) return;
  if (StyleRef fill = theme_style("fill")) canvas.draw_style_box(*fill, {{0, 0}, {w, r.size.y}});
}

}  // namespace zt::platform
