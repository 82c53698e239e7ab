#pragma once
// Button: text (may hold "\n"), an optional icon scaled into the button, a
// style box and a font colour per state, disabled, flat. It never takes
// keyboard focus (there is no focus) and never clips its text: its minimum
// size is the text plus the style's content margins. With autowrap the
// text wraps to the button's width (Thai at word boundaries): it then asks
// only for the width of its widest word and for the wrapped height at the
// width it gets, so a long answer takes two lines instead of widening its
// row. Text is rasterised at the canvas's pixel scale.
//
// States: Disabled, else Pressed while held down over it, else Hover, else
// Normal. Theme items (type "Button"): normal, hover, pressed, disabled
// (style boxes); font_color, font_hover_color, font_pressed_color,
// font_disabled_color; font, font_size; icon_max_width.
//
// Input (driven by the dispatcher through the Control pointer hooks): a left
// press over it emits button_down; releasing over it emits pressed. A
// disabled button still takes the pointer but emits nothing.
#include <string>

#include "platform/Control.hpp"
#include "platform/Texture.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt::platform {

class Button : public Control {
public:
  enum class State { Normal, Hover, Pressed, Disabled };

  explicit Button(std::string name = {}, std::string text = {});
  const char* type_name() const override { return "Button"; }

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  bool disabled() const { return disabled_; }
  void set_disabled(bool d);
  bool flat() const { return flat_; }
  // A flat button draws no style box (its margins still count).
  void set_flat(bool f) { flat_ = f; }
  HAlign h_align() const { return align_; }
  void set_h_align(HAlign a) { align_ = a; }
  bool autowrap() const { return autowrap_; }
  void set_autowrap(bool on) { autowrap_ = on; }
  // Lines of the text as drawn at the current size.
  int line_count() const;
  void set_icon(const Texture* icon) { icon_ = icon; }
  const Texture* icon() const { return icon_; }
  // The icon grows to fill the space the text leaves (else natural size).
  void set_expand_icon(bool on) { expand_icon_ = on; }

  State state() const;
  bool is_held() const { return held_; }
  // Emits `pressed` as a click would (nothing when disabled).
  void click();

  TextStyle text_style() const;
  Vec2 minimum_size() const override;
  void draw(Canvas& canvas) override;

  bool pointer_pressed(Vec2 local, int button) override;
  void pointer_released(Vec2 local, int button, bool inside) override;

  Signal<> pressed;
  Signal<> button_down;

private:
  StyleRef state_style() const;
  // Largest content margins of every state (a state change never resizes).
  Vec2 margins() const;
  // Width the text wraps to (0: no wrapping).
  int wrap_width() const;
  std::string text_;
  bool autowrap_ = false;
  bool disabled_ = false;
  bool flat_ = false;
  bool held_ = false;
  bool expand_icon_ = false;
  HAlign align_ = HAlign::Center;
  const Texture* icon_ = nullptr;
};

}  // namespace zt::platform
