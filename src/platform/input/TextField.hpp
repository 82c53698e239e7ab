#pragma once
// A one-line text field: caret, selection, clipboard, masked mode and text
// entry through SDL's text input (committed text) and editing (an input
// method's composition, shown at the caret until it is committed), so Thai
// keyboards work. The caret and the selection only ever stand between
// grapheme clusters: a Thai consonant keeps its vowel and tone marks.
//
// Keyboard focus exists only for text fields: a press on the field focuses
// it (the input dispatcher tracks which one), a press elsewhere blurs it.
// While focused it takes every key press except Escape, Tab and the function
// keys, so typing a space never reaches the screen's own key handling.
//
// Keys: Left/Right by cluster, Home/End, Shift extends the selection,
// Backspace/Delete, Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V. A masked field shows a
// dot per character and never copies or cuts its text. Text that comes in
// (typed or pasted) is kept to one plain line: control characters and line
// breaks are dropped.
//
// Theme items (type "LineEdit"): normal, focus (style boxes); font,
// font_size, font_color, caret_color, selection_color.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Control.hpp"
#include "platform/text/TextEngine.hpp"

namespace zt::platform {

class TextField : public Control {
public:
  explicit TextField(std::string name = {});
  const char* type_name() const override { return "LineEdit"; }

  const std::string& text() const { return text_; }
  // Replaces the text (kept to one plain line); the caret goes to the end.
  void set_text(std::string_view t);
  bool secret() const { return secret_; }
  void set_secret(bool on) { secret_ = on; }

  // Caret and selection as byte offsets into text(), on cluster bounds.
  std::size_t caret() const { return caret_; }
  void set_caret(std::size_t byte_offset);
  bool has_selection() const { return anchor_ != caret_; }
  std::string selected_text() const;
  void select_all();
  void deselect() { anchor_ = caret_; }

  // Puts text at the caret in place of the selection.
  void insert_text(std::string_view t);
  void paste();
  void copy() const;
  void cut();
  // The composition an input method is still editing ("" when none).
  const std::string& composition() const { return composition_; }

  bool has_focus() const { return focused_; }
  // What the field shows: the text (or dots when masked).
  std::string display_text() const;

  // Announced with the new text whenever typing, pasting or cutting changes it.
  Signal<const std::string&> text_changed;

  // ---- control hooks ----
  bool gui_input(const InputEvent& e) override;
  bool pointer_pressed(Vec2 local, int button) override;
  void pointer_released(Vec2 local, int button, bool inside) override;
  Vec2 minimum_size() const override;
  void draw(Canvas& canvas) override;

  // Called by the input dispatcher.
  void focus_entered();
  void focus_exited();

private:
  TextStyle text_style() const;
  std::vector<std::size_t> bounds() const;
  std::size_t prev_bound(std::size_t at) const;
  std::size_t next_bound(std::size_t at) const;
  // Width of what the field shows for text()[0, byte), composition excluded.
  float x_of(std::size_t byte) const;
  float measure(std::string_view shown) const;
  std::string shown_prefix(std::size_t byte) const;
  // The cluster bound nearest to local x.
  std::size_t bound_at(float x) const;
  Rect2 content_rect() const;
  void move_caret(std::size_t to, bool extend);
  void erase_selection();
  void changed();
  bool key(const InputEvent& e);

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::string composition_;
  bool secret_ = false;
  bool focused_ = false;
  bool mouse_selecting_ = false;
  mutable float scroll_ = 0;
};

}  // namespace zt::platform
