#include "platform/Label.hpp"

#include <cmath>

#include "platform/Canvas.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::platform {

namespace {
TextEngine* engine_of(const Control& c) { return c.tree() ? c.tree()->text() : nullptr; }

float aligned(HAlign a, float room, float used) {
  switch (a) {
    case HAlign::Left: return 0;
    case HAlign::Center: return std::floor((room - used) * 0.5f);
    case HAlign::Right: return room - used;
  }
  return 0;
}
float aligned(VAlign a, float room, float used) {
  switch (a) {
    case VAlign::Top: return 0;
    case VAlign::Center: return std::floor((room - used) * 0.5f);
    case VAlign::Bottom: return room - used;
  }
  return 0;
}

void apply_font(TextStyle& st, const FontRef& f) {
  if (!f) return;
  st.bold = f->bold;
}
}  // namespace

// ---- Label ----

Label::Label(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {
  set_mouse_filter(MouseFilter::Ignore);
}

TextStyle Label::text_style() const {
  TextStyle st;
  st.size = theme_font_size("font_size", 16);
  apply_font(st, theme_font("font"));
  st.color = to_rgba(theme_color("font_color", {1, 1, 1, 1}));
  st.outline = theme_constant("outline_size", 0);
  st.outline_color = to_rgba(theme_color("font_outline_color", {0, 0, 0, 1}));
  return st;
}

int Label::wrap_width() const {
  if (!autowrap_) return 0;
  return std::max(1, static_cast<int>(std::floor(size().x)));
}

int Label::line_count() const {
  TextEngine* te = engine_of(*this);
  if (!te) return 0;
  return static_cast<int>(te->wrap(text_, text_style(), wrap_width()).size());
}

Vec2 Label::minimum_size() const {
  TextEngine* te = engine_of(*this);
  if (!te) return {};
  TextStyle st = text_style();
  if (autowrap_) {
    // Before the first layout the width is unknown: take the text unwrapped.
    int w = size().x >= 1 ? wrap_width() : 0;
    TextSize ts = te->measure(text_, st, w);
    return {0, static_cast<float>(ts.h)};
  }
  TextSize ts = te->measure(text_, st, 0);
  return {static_cast<float>(ts.w), static_cast<float>(ts.h)};
}

void Label::draw(Canvas& canvas) {
  TextEngine* te = canvas.text() ? canvas.text() : engine_of(*this);
  if (!te || text_.empty() || !canvas.renderer()) return;
  TextStyle st = text_style();
  const int ww = wrap_width();
  Color shadow = theme_color("font_shadow_color", {0, 0, 0, 0});
  if (shadow.a > 0) {
    TextStyle ss = st;
    ss.color = to_rgba(shadow);
    ss.outline_color = to_rgba(shadow);
    TextBlock sb = te->render(canvas.renderer(), text_, ss, ww, h_align_);
    Vec2 off{static_cast<float>(theme_constant("shadow_offset_x", 1)),
             static_cast<float>(theme_constant("shadow_offset_y", 1))};
    Vec2 at{aligned(h_align_, size().x, static_cast<float>(sb.size.w)),
            aligned(v_align_, size().y, static_cast<float>(sb.size.h))};
    canvas.draw_text(sb, at + off);
  }
  TextBlock block = te->render(canvas.renderer(), text_, st, ww, h_align_);
  Vec2 at{aligned(h_align_, size().x, static_cast<float>(block.size.w)),
          aligned(v_align_, size().y, static_cast<float>(block.size.h))};
  canvas.draw_text(block, at);
}

// ---- RichTextLabel ----

RichTextLabel::RichTextLabel(std::string name) : Control(std::move(name)) {}

std::string RichTextLabel::plain_text() const {
  std::string out;
  for (auto& s : spans_) out += s.text;
  return out;
}

TextStyle RichTextLabel::text_style() const {
  TextStyle st;
  st.size = theme_font_size("normal_font_size", 16);
  apply_font(st, theme_font("normal_font"));
  st.color = to_rgba(theme_color("default_color", {1, 1, 1, 1}));
  return st;
}

Vec2 RichTextLabel::minimum_size() const {
  if (!fit_content_) return {};
  TextEngine* te = engine_of(*this);
  if (!te) return {};
  int w = size().x >= 1 ? static_cast<int>(std::floor(size().x)) : 0;
  TextSize ts = te->measure_rich(spans_, text_style(), w);
  return {0, static_cast<float>(ts.h)};
}

void RichTextLabel::draw(Canvas& canvas) {
  TextEngine* te = canvas.text() ? canvas.text() : engine_of(*this);
  if (!te || spans_.empty() || !canvas.renderer()) return;
  int w = std::max(1, static_cast<int>(std::floor(size().x)));
  TextBlock block = te->render_rich(canvas.renderer(), spans_, text_style(), w, h_align_);
  canvas.draw_text(block, {aligned(h_align_, size().x, static_cast<float>(block.size.w)), 0});
}

}  // namespace zt::platform
