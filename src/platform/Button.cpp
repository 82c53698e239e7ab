/*
 * Turns pointer events into the button_down and pressed signals, and measures and draws a themed
 * box with text and an icon. Everything visual follows from state(), which is worked out on demand
 * from the disabled flag, the held flag and hovering, so there is no stored state to keep in step.
 * Measuring and drawing share text_style() and wrap_width(), which keeps the size asked for in
 * line with the text drawn.
 */
#include "platform/Button.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.hpp"
#include "platform/Label.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::platform {

Button::Button(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {}

void Button::set_disabled(bool d) {
  disabled_ = d;
  // Dropping the hold means a release after this emits nothing, even if the button is enabled
  // again in between.
  if (d) held_ = false;
}

// The order of the tests sets the priority. A held button whose pointer has slid off shows Normal,
// and shows Pressed again when the pointer comes back, because held_ lasts until the release.
Button::State Button::state() const {
  if (disabled_) return State::Disabled;
  if (held_ && is_hovered()) return State::Pressed;
  if (is_hovered()) return State::Hover;
  return State::Normal;
}

void Button::click() {
  if (!disabled_) emit_signal(pressed);
}

StyleRef Button::state_style() const {
  const char* item = "normal";
  switch (state()) {
    case State::Normal: item = "normal"; break;
    case State::Hover: item = "hover"; break;
    case State::Pressed: item = "pressed"; break;
    case State::Disabled: item = "disabled"; break;
  }
  StyleRef st = theme_style(item);
  // A theme without a box for this state falls back to the normal one. That can be missing too, so
  // callers check for null.
  return st ? st : theme_style("normal");
}

TextStyle Button::text_style() const {
  TextStyle st;
  st.size = theme_font_size("font_size", 16);
  if (FontRef f = theme_font("font")) {
    st.bold = f->bold;
  }
  Color normal = theme_color("font_color", {1, 1, 1, 1});
  Color c = normal;
  switch (state()) {
    case State::Normal: break;
    case State::Hover: c = theme_color("font_hover_color", normal); break;
    case State::Pressed: c = theme_color("font_pressed_color", normal); break;
    // Without a theme colour for disabled, the normal one is used at half its opacity.
    case State::Disabled: c = theme_color("font_disabled_color", normal.with_alpha(normal.a * 0.5f)); break;
  }
  st.color = to_rgba(c);
  st.outline = theme_constant("outline_size", 0);
  st.outline_color = to_rgba(theme_color("font_outline_color", {0, 0, 0, 1}));
  return st;
}

// Takes the largest value for each axis on its own: margins of 20x10 for normal and 16x14 for
// pressed give 20x14.
Vec2 Button::margins() const {
  Vec2 out;
  for (const char* item : {"normal", "hover", "pressed", "disabled"})
    if (StyleRef st = theme_style(item)) {
      Vec2 ms = st->margin_size();
      out = {std::max(out.x, ms.x), std::max(out.y, ms.y)};
    }
  return out;
}

// For a width of 200, margins of 20, a 24 wide icon and a gap of 4, the text gets 200 - 20 - 28 =
// 152. The result is kept at 1 or more because 0 stands for no wrapping.
int Button::wrap_width() const {
  if (!autowrap_ || size().x < 1) return 0;
  float w = size().x - margins().x;
  if (icon_ && !expand_icon_ && !text_.empty())
    w -= static_cast<float>(icon_->w) + static_cast<float>(theme_constant("h_separation", 4));
  return std::max(1, static_cast<int>(std::floor(w)));
}

int Button::line_count() const {
  TextEngine* te = tree() ? tree()->text() : nullptr;
  if (!te || text_.empty()) return 0;
  return static_cast<int>(te->wrap(text_, text_style(), wrap_width()).size());
}

// With autowrap the height depends on the width the button has now, so it can change once layout
// has set a new width.
Vec2 Button::minimum_size() const {
  Vec2 m;
  TextEngine* te = tree() ? tree()->text() : nullptr;
  if (te && !text_.empty()) {
    const TextStyle st = text_style();
    TextSize ts = te->measure(text_, st, wrap_width());
    // Wrapping, it needs only its widest word across (before the first
    // layout the width is unknown: the text unwrapped is the guess).
    if (autowrap_ && size().x >= 1) ts.w = te->widest_word(text_, st);
    m = {static_cast<float>(ts.w), static_cast<float>(ts.h)};
  }
  if (icon_ && !expand_icon_) {
    m.x += static_cast<float>(icon_->w) + (text_.empty() ? 0.f : static_cast<float>(theme_constant("h_separation", 4)));
    m.y = std::max(m.y, static_cast<float>(icon_->h));
  }
  // Every state's margins count, so a state change never changes the size.
  return m + margins();
}

void Button::draw(Canvas& canvas) {
  Rect2 r{{0, 0}, size()};
  StyleRef st = state_style();
  if (st && !flat_) canvas.draw_style_box(*st, r);
  Rect2 inner = r;
  if (st) {
    inner.pos += st->margin_offset();
    inner.size -= st->margin_size();
  }
  Rect2 text_area = inner;
  if (icon_) {
    Rect2 box = inner;
    if (!expand_icon_) {
      Vec2 isz{static_cast<float>(icon_->w), static_cast<float>(icon_->h)};
      box = {inner.pos + (inner.size - isz) * 0.5f, isz};
      if (!text_.empty()) {
        box.pos.x = inner.pos.x;
        float used = isz.x + static_cast<float>(theme_constant("h_separation", 4));
        text_area.pos.x += used;
        text_area.size.x -= used;
      }
    } else {
      // The smaller ratio keeps the icon's proportions: 64x32 in a 100x40 space scales by 1.25 to
      // 80x40 and is centred.
      float s = std::min(inner.size.x / icon_->w, inner.size.y / icon_->h);
      Vec2 isz{icon_->w * s, icon_->h * s};
      box = {inner.pos + (inner.size - isz) * 0.5f, isz};
    }
    canvas.draw_texture(*icon_, {}, box);
  }
  TextEngine* te = canvas.text() ? canvas.text() : (tree() ? tree()->text() : nullptr);
  if (!te || text_.empty() || !canvas.renderer()) return;
  TextBlock block = te->render(canvas.renderer(), text_, text_style(), wrap_width(), align_, canvas.pixel_scale());
  float x = text_area.pos.x;
  if (align_ == HAlign::Center) x = text_area.pos.x + std::floor((text_area.size.x - block.size.w) * 0.5f);
  else if (align_ == HAlign::Right) x = text_area.right() - block.size.w;
  // Flooring the centring offset adds no fraction of a unit to the text's position.
  float y = text_area.pos.y + std::floor((text_area.size.y - block.size.h) * 0.5f);
  canvas.draw_text(block, {x, y});
}

bool Button::pointer_pressed(Vec2, int button) {
  if (button != 1) return false;
  // Returning true takes the press without acting on it; buttons other than the left one are
  // refused.
  if (disabled_) return true;
  held_ = true;
  emit_signal(button_down);
  return true;
}

void Button::pointer_released(Vec2, int button, bool inside) {
  if (button != 1) return;
  bool was_held = held_;
  // Cleared before the signal, so a handler already sees the button as released. A press that
  // began elsewhere never set held_ and so emits nothing here.
  held_ = false;
  if (was_held && inside && !disabled_) emit_signal(pressed);
}


}  // namespace zt::platform
