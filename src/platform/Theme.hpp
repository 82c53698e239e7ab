#pragma once
// Themes and style boxes.
//
// A Theme maps (control type, item) to a value: colours, constants (spacing
// and the like), font sizes, fonts and style boxes, plus a default font and
// default font size. A control looks a value up in its own overrides first,
// then in the themes of itself and its ancestors (nearest first), then in the
// tree's default theme, then falls back to the control's built-in default.
//
// Fonts are the composed UI fonts of the Fonts service (text/Fonts.hpp):
// objects that live as long as the service, held here by address, so every
// theme and control shares the same two fonts.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.hpp"

namespace zt::platform {

struct UiFont;
using FontRef = const UiFont*;

// A panel look: fill, per-corner radius (clamped to half the short side, so
// 999 gives a pill or a circle), border, content margins and a drop shadow.
struct StyleBox {
  Color bg{0.6f, 0.6f, 0.6f, 1.f};
  bool draw_center = true;
  float radius_tl = 0, radius_tr = 0, radius_br = 0, radius_bl = 0;
  float border_l = 0, border_t = 0, border_r = 0, border_b = 0;
  Color border_color{0.8f, 0.8f, 0.8f, 1.f};
  float margin_l = 0, margin_t = 0, margin_r = 0, margin_b = 0;
  Color shadow_color{0, 0, 0, 0.6f};
  float shadow_size = 0;
  Vec2 shadow_offset{0, 0};
  bool anti_aliased = true;
  // An empty box draws nothing and has no margins.
  bool empty = false;

  void set_radius(float r) { radius_tl = radius_tr = radius_br = radius_bl = r; }
  void set_border(float w) { border_l = border_t = border_r = border_b = w; }
  void set_margins(float m) { margin_l = margin_t = margin_r = margin_b = m; }
  void set_margins(float h, float v) { margin_l = margin_r = h; margin_t = margin_b = v; }
  Vec2 margin_size() const { return {margin_l + margin_r, margin_t + margin_b}; }
  Vec2 margin_offset() const { return {margin_l, margin_t}; }
  static std::shared_ptr<StyleBox> make_empty() {
    auto s = std::make_shared<StyleBox>();
    s->empty = true;
    s->draw_center = false;
    return s;
  }
};
using StyleRef = std::shared_ptr<const StyleBox>;

class Theme {
public:
  void set_color(const std::string& type, const std::string& item, Color c) { colors_[key(type, item)] = c; }
  void set_constant(const std::string& type, const std::string& item, int v) { constants_[key(type, item)] = v; }
  void set_font_size(const std::string& type, const std::string& item, int v) { sizes_[key(type, item)] = v; }
  void set_font(const std::string& type, const std::string& item, FontRef f) { fonts_[key(type, item)] = f; }
  void set_style(const std::string& type, const std::string& item, StyleRef s) { styles_[key(type, item)] = std::move(s); }

  std::optional<Color> color(const std::string& type, const std::string& item) const { return get(colors_, type, item); }
  std::optional<int> constant(const std::string& type, const std::string& item) const {
    return get(constants_, type, item);
  }
  std::optional<int> font_size(const std::string& type, const std::string& item) const {
    return get(sizes_, type, item);
  }
  FontRef font(const std::string& type, const std::string& item) const { return get(fonts_, type, item).value_or(nullptr); }
  StyleRef style(const std::string& type, const std::string& item) const {
    return get(styles_, type, item).value_or(nullptr);
  }

  FontRef default_font() const { return default_font_; }
  void set_default_font(FontRef f) { default_font_ = f; }
  std::optional<int> default_font_size() const { return default_size_; }
  void set_default_font_size(int s) { default_size_ = s; }

private:
  static std::string key(const std::string& type, const std::string& item) { return type + '\x1f' + item; }
  template <class M>
  static std::optional<typename M::mapped_type> get(const M& m, const std::string& type, const std::string& item) {
    auto it = m.find(key(type, item));
    if (it == m.end()) return std::nullopt;
    return it->second;
  }

  std::map<std::string, Color> colors_;
  std::map<std::string, int> constants_;
  std::map<std::string, int> sizes_;
  std::map<std::string, FontRef> fonts_;
  std::map<std::string, StyleRef> styles_;
  FontRef default_font_ = nullptr;
  std::optional<int> default_size_;
};
using ThemeRef = std::shared_ptr<Theme>;

}  // namespace zt::platform
