/*
 * Turns text and theme items into text engine calls that measure, wrap, hit-test and draw. Style
 * and wrap width are worked out anew on each call from the theme and the current size, so nothing
 * here has to be invalidated when either changes. Drawing renders a block, aligns it inside the
 * control and hands it to the canvas. Link hit-testing repeats the same width and alignment, and a
 * click is the pairing of a press that stores a link with a release that finds the same one.
 */
#include "platform/Label.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.hpp"
#include "platform/SceneTree.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::platform {

namespace {
// Null while the control is outside a tree or the tree has no engine; callers then answer with an
// empty or unshortened result.
TextEngine* engine_of(const Control& c) { return c.tree() ? c.tree()->text() : nullptr; }

float aligned(HAlign a, float room, float used) {
  switch (a) {
    case HAlign::Left: return 0;
    // Rounded down to a whole offset. Text larger than the room gets a negative one and spills
    // over both sides: room 100, used 131 gives -16.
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

// Takes just the bold flag from the font; without a font the style stays as it was.
void apply_font(TextStyle& st, const FontRef& f) {
  if (!f) return;
  st.bold = f->bold;
}

// Draws the part of `block` (placed at `at`) that lies inside `box`.
void draw_clipped(Canvas& canvas, const TextBlock& block, Vec2 at, Rect2 box) {
  int tw = 0, th = 0;
  if (!block.texture || block.size.w <= 0 || block.size.h <= 0) return;
  // The texture may hold more pixels than block.size says, because text is rendered at the
  // canvas's density; both sizes are needed to find the source area.
  SDL_QueryTexture(block.texture, nullptr, nullptr, &tw, &th);
  const Rect2 whole{at, {static_cast<float>(block.size.w), static_cast<float>(block.size.h)}};
  const float l = std::max(whole.left(), box.left()), t = std::max(whole.top(), box.top());
  const float r = std::min(whole.right(), box.right()), b = std::min(whole.bottom(), box.bottom());
  if (r <= l || b <= t) return;
  // Texture pixels per unit of block size. A block 100 wide with a texture 200 wide gives kx = 2,
  // so a box that shows the first 60 units reads 120 texture pixels.
  const float kx = static_cast<float>(tw) / whole.size.x, ky = static_cast<float>(th) / whole.size.y;
  const Rect2 src{(l - at.x) * kx, (t - at.y) * ky, (r - l) * kx, (b - t) * ky};
  canvas.draw_texture(block.texture, src, {l, t, r - l, b - t});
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
  // The engine takes 0 as "do not wrap", so a wrapping label narrower than 1 must answer 1 and not
  // 0.
  if (!autowrap_) return 0;
  return std::max(1, static_cast<int>(std::floor(size().x)));
}

int Label::line_count() const {
  TextEngine* te = engine_of(*this);
  if (!te) return 0;
  return static_cast<int>(te->wrap(text_, text_style(), wrap_width()).size());
}

std::string Label::shown_text() const {
  TextEngine* te = engine_of(*this);
  // Below a width of 1 there is no usable box yet, so the text goes back uncut.
  if (!te || overrun_ != Overrun::Ellipsis || size().x < 1) return text_;
  const TextStyle st = text_style();
  const int width = static_cast<int>(std::floor(size().x));
  if (!autowrap_) return te->ellipsize(text_, st, width);
  // Wrapped: the lines that fit the height, the last one closed with "…"
  // when more would follow.
  const std::vector<std::string> lines = te->wrap(text_, st, wrap_width());
  const int pad = 2 * std::max(0, st.outline);
  // The outline takes room above and below. With height 50, outline 1 and line height 20, (50 - 2)
  // / 20 gives 2 lines; a box too low for one line still counts as holding one.
  const int fit = std::max(1, static_cast<int>(std::floor(size().y) - pad) / std::max(1, te->line_height(st)));
  // Returns text_ itself, since draw compares the result with text_ to decide whether wrapping is
  // still to be done.
  if (static_cast<int>(lines.size()) <= fit) return text_;
  std::string out;
  for (int i = 0; i + 1 < fit; ++i) out += lines[static_cast<std::size_t>(i)] + "\n";
  const std::string& last = lines[static_cast<std::size_t>(fit - 1)];
  return out + te->ellipsize(last + " " + lines[static_cast<std::size_t>(fit)], st, width);
}

// With wrapping and Overflow the height depends on the current width, so the answer can change
// once layout has set the size.
Vec2 Label::minimum_size() const {
  TextEngine* te = engine_of(*this);
  if (!te) return {};
  TextStyle st = text_style();
  if (overrun_ != Overrun::Overflow) {
    // Cut to whatever box it gets: no width asked, and a wrapped text one
    // line of height.
    if (autowrap_) return {0, static_cast<float>(te->line_height(st) + 2 * std::max(0, st.outline))};
    return {0, static_cast<float>(te->measure(text_, st, 0).h)};
  }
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
  // The canvas's engine comes first, but shown_text measures with the tree's engine; a label
  // outside a tree is therefore drawn from its full text.
  TextEngine* te = canvas.text() ? canvas.text() : engine_of(*this);
  if (!te || text_.empty() || !canvas.renderer()) return;
  TextStyle st = text_style();
  const std::string shown = shown_text();
  // An ellipsized wrapped text already holds its line breaks.
  const int ww = overrun_ == Overrun::Ellipsis && shown != text_ ? 0 : wrap_width();
  const float density = canvas.pixel_scale();
  const Rect2 box{{0, 0}, size()};
  auto place = [&](const TextBlock& b) {
    Vec2 at{aligned(h_align_, size().x, static_cast<float>(b.size.w)),
            aligned(v_align_, size().y, static_cast<float>(b.size.h))};
    // A clipped text too wide for the box shows its start.
    if (overrun_ != Overrun::Overflow && static_cast<float>(b.size.w) > size().x) at.x = 0;
    return at;
  };
  auto put = [&](const TextBlock& b, Vec2 at) {
    if (overrun_ == Overrun::Overflow) canvas.draw_text(b, at);
    else draw_clipped(canvas, b, at, box);
  };
  Color shadow = theme_color("font_shadow_color", {0, 0, 0, 0});
  // The fallback colour is fully transparent, so the second render is skipped unless the theme
  // sets a visible shadow. It is drawn first to lie under the text.
  if (shadow.a > 0) {
    TextStyle ss = st;
    ss.color = to_rgba(shadow);
    // The outline takes the shadow colour as well, so the shadow has the whole outlined shape.
    ss.outline_color = to_rgba(shadow);
    TextBlock sb = te->render(canvas.renderer(), shown, ss, ww, h_align_, density);
    Vec2 off{static_cast<float>(theme_constant("shadow_offset_x", 1)),
             static_cast<float>(theme_constant("shadow_offset_y", 1))};
    put(sb, place(sb) + off);
  }
  TextBlock block = te->render(canvas.renderer(), shown, st, ww, h_align_, density);
  put(block, place(block));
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
  // A width below 1 means no layout yet; 0 then measures the runs unwrapped.
  int w = size().x >= 1 ? static_cast<int>(std::floor(size().x)) : 0;
  TextSize ts = te->measure_rich(spans_, text_style(), w);
  return {0, static_cast<float>(ts.h)};
}

int RichTextLabel::wrap_width() const { return std::max(1, static_cast<int>(std::floor(size().x))); }

// Colours a copy, so the stored runs stay without a colour and a changed link_color shows at the
// next draw.
std::vector<TextSpan> RichTextLabel::shown_spans() const {
  std::vector<TextSpan> out = spans_;
  const Rgba link = to_rgba(theme_color("link_color", {0.45f, 0.8f, 1.f, 1.f}));
  for (TextSpan& s : out)
    if (!s.link.empty() && !s.color) s.color = link;
  return out;
}

std::string RichTextLabel::link_at(Vec2 local) const {
  TextEngine* te = engine_of(*this);
  if (!te || spans_.empty()) return {};
  const TextStyle st = text_style();
  const int w = wrap_width();
  // Must match the width and alignment used in draw, or clicks would hit the wrong run. With a
  // control 200 wide and a centred block of 120, x0 is 40 and a click at x = 50 is looked up at
  // 10. The y needs no shift, as the block is drawn from the top.
  const float x0 = aligned(h_align_, size().x, static_cast<float>(te->measure_rich(spans_, st, w).w));
  const int i = te->span_at(spans_, st, w, h_align_, local.x - x0, local.y);
  // A point on no run and a point on a run without a link both give an empty string.
  return i < 0 ? std::string() : spans_[static_cast<std::size_t>(i)].link;
}

CursorShape RichTextLabel::cursor_shape_at(Vec2 local) const {
  return link_at(local).empty() ? cursor_shape() : CursorShape::PointingHand;
}

void RichTextLabel::draw(Canvas& canvas) {
  TextEngine* te = canvas.text() ? canvas.text() : engine_of(*this);
  if (!te || spans_.empty() || !canvas.renderer()) return;
  TextBlock block =
      te->render_rich(canvas.renderer(), shown_spans(), text_style(), wrap_width(), h_align_, canvas.pixel_scale());
  canvas.draw_text(block, {aligned(h_align_, size().x, static_cast<float>(block.size.w)), 0});
}

bool RichTextLabel::pointer_pressed(Vec2 local, int button) {
  if (button != 1) return false;
  // Overwritten even when no link was hit, so an earlier press cannot pair with a later release.
  // The press is claimed only on a link.
  pressed_link_ = link_at(local);
  return !pressed_link_.empty();
}

void RichTextLabel::pointer_released(Vec2 local, int button, bool inside) {
  if (button != 1) return;
  std::string target;
  // The stored link is cleared before the signal goes out, so one press emits at most once, and
  // the handler's argument does not depend on pressed_link_.
  target.swap(pressed_link_);
  // Links are compared by target, so releasing on another run with the same target still counts.
  if (inside && !target.empty() && link_at(local) == target) emit_signal(link_clicked, target);
}

}  // namespace zt::platform
