#pragma once
// Text controls.
//
// Label: one text (with "\n" line breaks), optional word wrap to its width
// (Thai wraps at word boundaries), horizontal and vertical alignment,
// outline and drop shadow. Theme items (type "Label"): font, font_size,
// font_color, font_outline_color, outline_size, font_shadow_color,
// shadow_offset_x, shadow_offset_y. Without wrap its minimum size is the
// text's size; with wrap its minimum width is 0 and its minimum height is
// the wrapped height at its current width.
//
// Overrun (what a text too large for the box does): Overflow draws past
// the box (the default). Clip cuts the drawing at the box; Ellipsis ends
// each line that does not fit with "…", cut after a whole grapheme
// cluster (a Thai letter keeps its vowels and tone marks), and a wrapped
// text taller than the box ends its last whole line so. Either way the
// label asks for no width, and a wrapped one for one line of height, so
// a long text never widens the layout around it.
//
// RichTextLabel: text built from runs (TextSpan: text, bold, italic,
// colour, link), never parsed from markup, so outside text in a run can
// never turn into styling or a link. Always wraps to its width; with
// fit_content its minimum height follows the wrapped text. A run with a
// link target is underlined (in "link_color" unless it has its own colour);
// a left click released on the same link emits link_clicked with the
// target. Theme items (type "RichTextLabel"): normal_font, bold_font,
// italics_font, bold_italics_font, mono_font, normal_font_size,
// default_color, link_color.
//
// Text is rasterised at the canvas's pixel scale (crisp on high-DPI).
#include <string>
#include <vector>

#include "platform/Control.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt::platform {

enum class VAlign { Top, Center, Bottom };
enum class Overrun { Overflow, Clip, Ellipsis };

inline Rgba to_rgba(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

class Label : public Control {
public:
  explicit Label(std::string name = {}, std::string text = {});
  const char* type_name() const override { return "Label"; }

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  bool autowrap() const { return autowrap_; }
  void set_autowrap(bool on) { autowrap_ = on; }
  HAlign h_align() const { return h_align_; }
  void set_h_align(HAlign a) { h_align_ = a; }
  VAlign v_align() const { return v_align_; }
  void set_v_align(VAlign a) { v_align_ = a; }
  Overrun overrun() const { return overrun_; }
  void set_overrun(Overrun o) { overrun_ = o; }

  // The style the text is drawn with, from the theme and overrides.
  TextStyle text_style() const;
  // Lines as wrapped at the current width.
  int line_count() const;
  // The text as drawn at the current size (ellipsized where it must be).
  std::string shown_text() const;

  Vec2 minimum_size() const override;
  void draw(Canvas& canvas) override;

private:
  int wrap_width() const;
  std::string text_;
  bool autowrap_ = false;
  HAlign h_align_ = HAlign::Left;
  VAlign v_align_ = VAlign::Top;
  Overrun overrun_ = Overrun::Overflow;
};

class RichTextLabel : public Control {
public:
  explicit RichTextLabel(std::string name = {});
  const char* type_name() const override { return "RichTextLabel"; }

  void clear() { spans_.clear(); }
  void set_spans(std::vector<TextSpan> spans) { spans_ = std::move(spans); }
  void append(TextSpan span) { spans_.push_back(std::move(span)); }
  void add_text(std::string text, bool bold = false, bool italic = false, std::optional<Rgba> color = std::nullopt) {
    spans_.push_back({std::move(text), bold, italic, color, {}});
  }
  // A link run: `text` shown, `target` handed to link_clicked.
  void add_link(std::string text, std::string target, bool bold = false) {
    spans_.push_back({std::move(text), bold, false, std::nullopt, std::move(target)});
  }
  const std::vector<TextSpan>& spans() const { return spans_; }
  // All runs' text joined (what a reader sees, without styling).
  std::string plain_text() const;

  bool fit_content() const { return fit_content_; }
  void set_fit_content(bool on) { fit_content_ = on; }
  HAlign h_align() const { return h_align_; }
  void set_h_align(HAlign a) { h_align_ = a; }

  TextStyle text_style() const;
  // The link target of the run at a local point ("" when none).
  std::string link_at(Vec2 local) const;
  CursorShape cursor_shape_at(Vec2 local) const override;

  Vec2 minimum_size() const override;
  void draw(Canvas& canvas) override;
  bool pointer_pressed(Vec2 local, int button) override;
  void pointer_released(Vec2 local, int button, bool inside) override;

  Signal<std::string> link_clicked;

private:
  // The runs as drawn: links without a colour of their own in link_color.
  std::vector<TextSpan> shown_spans() const;
  int wrap_width() const;
  std::vector<TextSpan> spans_;
  bool fit_content_ = false;
  HAlign h_align_ = HAlign::Left;
  std::string pressed_link_;
};

}  // namespace zt::platform
