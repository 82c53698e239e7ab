/*
 * Edits one line of UTF-8 text with a caret, a selection, clipboard keys and input-method
 * composition. caret_ and anchor_ are byte offsets into text_, kept on cluster bounds, and the
 * selection lies between them. User edits go through insert_text or erase_selection and end in
 * changed(), which emits the new text. Drawing and pointer hits both measure the shown prefix, and
 * draw() sets the scroll_ that later hits are offset by. Key and text events have effect only
 * between focus_entered and focus_exited.
 */
#include "platform/input/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "core/Services.hpp"
#include "core/Utf8.hpp"
#include "platform/Canvas.hpp"
#include "platform/Label.hpp"
#include "platform/SceneTree.hpp"
#include "platform/input/Clipboard.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/text/Fonts.hpp"

namespace zt::platform {

namespace {

const char* const kDot = "\xE2\x80\xA2";  // U+2022 BULLET
constexpr float kCaretWidth = 2.f;

// One plain line: tabs and line breaks become spaces first, so two pasted
// lines do not run into each other, then control characters go.
std::string one_line(std::string_view in) {
  std::string s;
  s.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    // The first half of a CR LF pair is skipped, so the pair gives one space: "a\r\nb" becomes "a
    // b".
    if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n') continue;
    s.push_back(c == '\n' || c == '\r' || c == '\t' ? ' ' : c);
  }
  return utf8::plain(s);
}

Clipboard* clipboard_of(const Control& c) {
  // Static, so fields without services share one clipboard and can still paste from each other.
  static Clipboard fallback;
  SceneTree* t = c.tree();
  if (t && t->services()) return &t->services()->get<Clipboard>();
  return &fallback;
}

}  // namespace

TextField::TextField(std::string name) : Control(std::move(name)) { set_cursor_shape(CursorShape::IBeam); }

void TextField::set_text(std::string_view t) {
  text_ = one_line(t);
  // The caret goes to the end with nothing selected. text_changed is not emitted here, unlike
  // after user edits.
  caret_ = anchor_ = text_.size();
  composition_.clear();
}

void TextField::set_caret(std::size_t byte_offset) {
  auto b = bounds();
  // An offset inside a cluster moves up to the next bound: offset 1 in a single three-byte
  // character becomes 3. Offsets past the end are clamped first.
  auto it = std::lower_bound(b.begin(), b.end(), std::min(byte_offset, text_.size()));
  caret_ = anchor_ = it == b.end() ? text_.size() : *it;
}

std::vector<std::size_t> TextField::bounds() const { return utf8::cluster_bounds(text_); }

std::size_t TextField::prev_bound(std::size_t at) const {
  // Stays 0 when no bound lies before at, so moving left from the start goes nowhere.
  std::size_t best = 0;
  for (std::size_t b : bounds())
    if (b < at) best = b;
  return best;
}

std::size_t TextField::next_bound(std::size_t at) const {
  for (std::size_t b : bounds())
    if (b > at) return b;
  // At or past the last bound the answer is the end of the text.
  return text_.size();
}

std::string TextField::selected_text() const {
  auto [lo, hi] = std::minmax(anchor_, caret_);
  return text_.substr(lo, hi - lo);
}

void TextField::select_all() {
  anchor_ = 0;
  caret_ = text_.size();
}

void TextField::erase_selection() {
  // lo and hi are references to anchor_ and caret_ themselves, so the text must be erased before
  // either is assigned.
  auto [lo, hi] = std::minmax(anchor_, caret_);
  text_.erase(lo, hi - lo);
  caret_ = anchor_ = lo;
}

void TextField::insert_text(std::string_view t) {
  std::string clean = one_line(t);
  // Empty input still deletes a selection, as pasting over it would; with no selection nothing
  // changes and no signal is sent.
  if (clean.empty() && !has_selection()) return;
  erase_selection();
  text_.insert(caret_, clean);
  caret_ += clean.size();
  // The join may have merged clusters (a mark typed after a consonant):
  // keep the caret on a bound.
  auto b = bounds();
  // If the new text joined the cluster after it, the caret would sit inside that cluster, so it
  // moves on to the cluster's end.
  if (!std::binary_search(b.begin(), b.end(), caret_)) caret_ = next_bound(caret_);
  anchor_ = caret_;
  changed();
}

void TextField::paste() { insert_text(clipboard_of(*this)->get()); }

void TextField::copy() const {
  // A secret field never puts its text on the clipboard; cut() refuses in the same way and so
  // deletes nothing.
  if (secret_ || !has_selection()) return;
  clipboard_of(*this)->set(selected_text());
}

void TextField::cut() {
  if (secret_ || !has_selection()) return;
  clipboard_of(*this)->set(selected_text());
  erase_selection();
  changed();
}

void TextField::changed() { text_changed.emit(text_); }

std::string TextField::display_text() const {
  if (!secret_) return text_;
  // The bounds include the start of the text, so there is one more bound than there are clusters.
  const std::size_t clusters = bounds().size() - 1;
  std::string s;
  for (std::size_t i = 0; i < clusters; ++i) s += kDot;
  return s;
}

std::string TextField::shown_prefix(std::size_t byte) const {
  if (!secret_) return text_.substr(0, byte);
  std::string s;
  for (std::size_t b : bounds())
    if (b > 0 && b <= byte) s += kDot;
  return s;
}

TextStyle TextField::text_style() const {
  TextStyle st;
  st.size = theme_font_size("font_size", 18);
  // Only the weight is taken from the theme font.
  if (FontRef f = theme_font("font")) st.bold = f->bold;
  st.color = to_rgba(theme_color("font_color", {0.95f, 0.95f, 0.95f, 1}));
  return st;
}

float TextField::measure(std::string_view shown) const {
  if (shown.empty()) return 0;
  TextEngine* te = tree() ? tree()->text() : nullptr;
  // Without a text engine each cluster counts as 10 wide, so "abc" measures 30 and caret logic
  // still works.
  if (!te) return 10.f * static_cast<float>(utf8::cluster_bounds(shown).size() - 1);
  return static_cast<float>(te->measure(shown, text_style(), 0).w);
}

float TextField::x_of(std::size_t byte) const { return measure(shown_prefix(byte)); }

std::size_t TextField::bound_at(float x) const {
  std::size_t best = 0;
  float best_d = 1e30f;
  for (std::size_t b : bounds()) {
    float d = std::fabs(x_of(b) - x);
    // The strict comparison gives a tie to the earlier bound: with bounds at x 0, 10 and 20, both
    // 14 and 15 choose 10.
    if (d < best_d) {
      best_d = d;
      best = b;
    }
  }
  return best;
}

Rect2 TextField::content_rect() const {
  Rect2 r{{0, 0}, size()};
  // Must choose the style box the way draw() does, or pointer hits would be shifted against the
  // drawn text.
  StyleRef st = theme_style(focused_ ? "focus" : "normal");
  if (!st) st = theme_style("normal");
  if (st) {
    r.pos += st->margin_offset();
    r.size -= st->margin_size();
  }
  return r;
}

void TextField::move_caret(std::size_t to, bool extend) {
  caret_ = to;
  // Leaving anchor_ behind is what extends the selection.
  if (!extend) anchor_ = caret_;
}

bool TextField::key(const InputEvent& e) {
  // Releases are passed on to the key listeners unless a composition is open.
  if (!e.pressed) return !composition_.empty();
  const bool shift = (e.mods & KMOD_SHIFT) != 0;
  const bool ctrl = (e.mods & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (!composition_.empty()) return true;  // the input method owns the keys while composing
  switch (e.key) {
    case SDLK_LEFT: {
      // With a selection, an arrow without Shift moves to that edge of it instead of one cluster
      // on.
      if (has_selection() && !shift) move_caret(std::min(anchor_, caret_), false);
      else move_caret(prev_bound(caret_), shift);
      return true;
    }
    case SDLK_RIGHT: {
      if (has_selection() && !shift) move_caret(std::max(anchor_, caret_), false);
      else move_caret(next_bound(caret_), shift);
      return true;
    }
    case SDLK_HOME: move_caret(0, shift); return true;
    case SDLK_END: move_caret(text_.size(), shift); return true;
    case SDLK_BACKSPACE:
      // With nothing selected, the cluster before the caret becomes the selection and is erased
      // like any other. At the start of the text both ends stay equal, so nothing is erased or
      // emitted.
      if (!has_selection()) anchor_ = prev_bound(caret_);
      if (has_selection()) {
        erase_selection();
        changed();
      }
      return true;
    case SDLK_DELETE:
      if (!has_selection()) anchor_ = next_bound(caret_);
      if (has_selection()) {
        erase_selection();
        changed();
      }
      return true;
    case SDLK_ESCAPE:
    case SDLK_TAB:
      // Left unhandled so that key listeners can use these keys.
      return false;
    default: break;
  }
  // The codes for F1 to F12 are consecutive in SDL, so a range test covers them.
  if (e.key >= SDLK_F1 && e.key <= SDLK_F12) return false;
  if (ctrl) {
    switch (e.key) {
      case SDLK_a: select_all(); break;
      case SDLK_c: copy(); break;
      case SDLK_x: cut(); break;
      case SDLK_v: paste(); break;
      default: break;
    }
  }
  // Taking them also keeps listeners from acting on letters typed into the field.
  return true;  // every other key is typing (its text comes as a text event)
}

bool TextField::gui_input(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Key: return focused_ && key(e);
    case InputEvent::Type::Text:
      if (!focused_) return false;
      // Committed text replaces the composition, which would otherwise be drawn beside it.
      composition_.clear();
      insert_text(e.text);
      return true;
    case InputEvent::Type::TextEditing:
      if (!focused_) return false;
      // Kept apart from text_, so no change is emitted until the text is committed.
      composition_ = utf8::plain(e.text);
      return true;
    case InputEvent::Type::PointerMotion:
      if (!mouse_selecting_) return false;
      // Only the caret moves; the anchor stays where the press put it. Adding scroll_ turns the
      // position in the field into one in the whole text.
      caret_ = bound_at(to_local(e.position).x - content_rect().pos.x + scroll_);
      return true;
    default: return false;
  }
}

bool TextField::pointer_pressed(Vec2 local, int button) {
  // Other buttons are taken too, so the field gets the focus, but the caret stays put.
  if (button != 1) return true;
  move_caret(bound_at(local.x - content_rect().pos.x + scroll_), false);
  mouse_selecting_ = true;
  return true;
}

void TextField::pointer_released(Vec2, int, bool) { mouse_selecting_ = false; }

void TextField::focus_entered() { focused_ = true; }

void TextField::focus_exited() {
  focused_ = false;
  mouse_selecting_ = false;
  // An unfinished composition is dropped, not committed.
  composition_.clear();
}

Vec2 TextField::minimum_size() const {
  TextEngine* te = tree() ? tree()->text() : nullptr;
  TextStyle st = text_style();
  float h = te ? static_cast<float>(te->line_height(st)) : static_cast<float>(st.size) * 1.4f;
  Vec2 m{static_cast<float>(st.size) * 2.f, h};
  Vec2 margins;
  for (const char* item : {"normal", "focus"})
    if (StyleRef s = theme_style(item)) {
      Vec2 ms = s->margin_size();
      // Taking the larger margins of both styles keeps the minimum size the same when the focus
      // changes.
      margins = {std::max(margins.x, ms.x), std::max(margins.y, ms.y)};
    }
  return m + margins;
}

void TextField::draw(Canvas& canvas) {
  Rect2 r{{0, 0}, size()};
  StyleRef st = theme_style(focused_ ? "focus" : "normal");
  if (!st) st = theme_style("normal");
  if (st) canvas.draw_style_box(*st, r);
  const Rect2 area = content_rect();
  if (area.empty()) return;

  // What is shown: the text with the composition at the caret.
  const std::string before = shown_prefix(caret_);
  const std::string shown_all = display_text();
  // before is a leading part of shown_all, so cutting at its size leaves exactly what follows the
  // caret, and the composition goes between.
  const std::string shown = before + composition_ + shown_all.substr(before.size());
  const float caret_x = measure(before + composition_);
  const float text_w = measure(shown);
  // Keep the caret in view.
  if (caret_x - scroll_ > area.size.x - kCaretWidth) scroll_ = caret_x - area.size.x + kCaretWidth;
  if (caret_x < scroll_) scroll_ = caret_x;
  // Takes back scroll that shortened text no longer needs: at a text width of 80 in an area of 100
  // the limit is 0.
  scroll_ = std::clamp(scroll_, 0.f, std::max(0.f, text_w + kCaretWidth - area.size.x));

  TextEngine* te = canvas.text() ? canvas.text() : (tree() ? tree()->text() : nullptr);
  const TextStyle ts = text_style();
  const float line_h = te ? static_cast<float>(te->line_height(ts)) : static_cast<float>(ts.size);
  const float y = area.pos.y + std::floor((area.size.y - line_h) * 0.5f);
  auto visible = [&](float x0, float x1) {
    // Clips a span of text to the visible area; one wholly outside gets width 0, not a negative
    // width.
    float a = std::max(x0 - scroll_, 0.f), b = std::min(x1 - scroll_, area.size.x);
    return Rect2{area.pos.x + a, y, std::max(0.f, b - a), line_h};
  };

  if (focused_ && has_selection()) {
    auto [lo, hi] = std::minmax(anchor_, caret_);
    canvas.fill_rect(visible(x_of(lo), x_of(hi)), theme_color("selection_color", {0.35f, 0.55f, 0.95f, 0.55f}));
  }
  if (te && canvas.renderer() && !shown.empty()) {
    TextBlock block = te->render(canvas.renderer(), shown, ts, 0, HAlign::Left, canvas.pixel_scale());
    int tw = 0, th = 0;
    if (block.texture) SDL_QueryTexture(block.texture, nullptr, nullptr, &tw, &th);
    if (tw > 0 && block.size.w > 0) {
      // Texture pixels per UI unit. A texture 200 wide for a block of 100 gives 2, so a scroll of
      // 30 starts the source at pixel 60.
      const float px = static_cast<float>(tw) / static_cast<float>(block.size.w);
      // Draws no more than the text left after scrolling and no more than the area holds, so the
      // texture is not stretched.
      const float w = std::min(static_cast<float>(block.size.w) - scroll_, area.size.x);
      if (w > 0)
        canvas.draw_texture(block.texture, {scroll_ * px, 0, w * px, static_cast<float>(th)},
                            {area.pos.x, y, w, static_cast<float>(block.size.h)});
    }
  }
  if (focused_) {
    if (!composition_.empty()) {
      // Underlines the composition, which runs from the end of before to the caret.
      Rect2 u = visible(measure(before), caret_x);
      canvas.fill_rect({u.pos.x, u.bottom() - 1, u.size.x, 1}, theme_color("font_color", {0.95f, 0.95f, 0.95f, 1}));
    }
    Rect2 c = visible(caret_x, caret_x + kCaretWidth);
    canvas.fill_rect(c, theme_color("caret_color", {0.95f, 0.95f, 0.95f, 1}));
  }
}

}  // namespace zt::platform
