#pragma once
// Control: the base of every UI element.
//
// Placement: four anchors (fractions of the parent's size) plus four pixel
// offsets give each edge: edge = anchor * parent + offset. Inside a
// container the container places the child instead, using its minimum size
// and size flags (Fill, Expand, ShrinkCenter, ShrinkEnd, stretch ratio).
// A control gets at least its combined minimum size (the larger of
// custom_minimum_size and what its content needs) wherever there is room
// for it, but never more than its anchored box: on an axis where its two
// anchors differ the anchored edges are its rectangle whatever it needs,
// and a container too small for its children squeezes them into itself
// (see Containers.hpp). Pinned to one anchor on an axis, it grows from its
// offsets to its minimum.
//
// Transform: position from layout, then scale and rotation about the pivot
// (pivot_offset, or the centre when pivot_centered is on); children inherit it.
// modulate tints the control and its children (channels above 1 brighten).
// rank draws a control above lower ranks anywhere in its UI layer (children
// add their own rank to their parent's). clip_contents clips the children's
// drawing and hit-testing to this control's rectangle (its bounding box
// on screen when turned); clips nest.
//
// Pointer: mouse_filter Stop (takes the pointer), Pass (takes it; the
// dispatcher may hand an unused event on to the parent) or Ignore (never
// hit; its children still can be). The input dispatcher drives the hooks
// below in local coordinates: pointer_entered / pointer_exited for hover,
// pointer_pressed on a press (answer true to take it), pointer_released on
// the matching release (inside = still over the control). gui_input sees
// the raw event first; InputEvent is the dispatcher's type.
//
// Signals: resized (size changed, once it has been laid out in the tree),
// mouse_entered, mouse_exited, visibility_changed.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.hpp"
#include "platform/Node.hpp"
#include "platform/Theme.hpp"

namespace zt::platform {

class Canvas;
struct DrawItem;
struct InputEvent;

enum class MouseFilter { Stop, Pass, Ignore };
enum class CursorShape { Arrow, PointingHand, IBeam };
enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };

enum SizeFlags : int {
  SizeShrinkBegin = 0,
  SizeFill = 1,
  SizeExpand = 2,
  SizeExpandFill = 3,
  SizeShrinkCenter = 4,
  SizeShrinkEnd = 8,
};

enum class Preset {
  TopLeft, TopRight, BottomLeft, BottomRight,
  CenterLeft, CenterTop, CenterRight, CenterBottom, Center,
  LeftWide, TopWide, RightWide, BottomWide, VCenterWide, HCenterWide,
  FullRect,
};

class Control : public Node {
public:
  explicit Control(std::string name = {});
  ~Control() override;
  const char* type_name() const override { return "Control"; }
  // The theme type this control reads its items from ("Button", "Label", ...).
  virtual std::string theme_type() const { return theme_type_override_.empty() ? type_name() : theme_type_override_; }
  // A variation ("ChipButton"): its items are looked up first, then the
  // control's own type's.
  void set_theme_type(std::string t) { theme_type_override_ = std::move(t); }
  // The theme types an item is looked up under, in order.
  std::vector<std::string> theme_types() const;

  // ---- placement ----
  float anchor(Side s) const { return anchors_[static_cast<int>(s)]; }
  float offset(Side s) const { return offsets_[static_cast<int>(s)]; }
  void set_anchor(Side s, float v) { anchors_[static_cast<int>(s)] = v; }
  void set_offset(Side s, float v) { offsets_[static_cast<int>(s)] = v; }
  void set_anchors(float l, float t, float r, float b);
  void set_offsets(float l, float t, float r, float b);
  void set_anchors_preset(Preset p);
  // Anchors of the preset, and offsets that place the control's current
  // size (at least its minimum) there with `margin` from the anchored edges.
  void set_anchors_and_offsets_preset(Preset p, float margin = 0);
  // Moves / resizes through the offsets (anchors stay).
  void set_position(Vec2 p);
  void set_size(Vec2 s);
  void set_rect(Rect2 r) { set_position(r.pos); set_size(r.size); }

  // Laid-out rectangle, relative to the parent control.
  Vec2 position() const { return rect_.pos; }
  Vec2 size() const { return rect_.size; }
  Rect2 rect() const { return rect_; }
  // Set by containers and the layout pass.
  void place(Rect2 r) { rect_ = r; }

  Vec2 custom_minimum_size() const { return custom_min_; }
  void set_custom_minimum_size(Vec2 s) { custom_min_ = s; }
  // What the content needs (labels: text, containers: children).
  virtual Vec2 minimum_size() const { return {}; }
  // max(custom_minimum_size, minimum_size), as of the last layout pass
  // (computed fresh when the control has not been laid out yet).
  Vec2 combined_minimum_size() const;

  int h_size_flags() const { return h_flags_; }
  int v_size_flags() const { return v_flags_; }
  void set_h_size_flags(int f) { h_flags_ = f; }
  void set_v_size_flags(int f) { v_flags_ = f; }
  float stretch_ratio() const { return stretch_ratio_; }
  void set_stretch_ratio(float r) { stretch_ratio_ = r; }

  // ---- transform, tint, order ----
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s) { scale_ = s; }
  float rotation() const { return rotation_; }
  void set_rotation(float radians) { rotation_ = radians; }
  Vec2 pivot_offset() const { return pivot_centered_ ? rect_.size * 0.5f : pivot_; }
  void set_pivot_offset(Vec2 p) { pivot_ = p; pivot_centered_ = false; }
  void set_pivot_centered(bool on) { pivot_centered_ = on; }
  bool pivot_centered() const { return pivot_centered_; }
  // Parent space <- local space.
  Xform local_xform() const;
  // Screen (UI pixels) <- local space, through every ancestor control.
  Xform global_xform() const;
  Rect2 global_rect() const { return global_xform().bounds({{0, 0}, rect_.size}); }
  Vec2 to_local(Vec2 screen_point) const { return global_xform().inverse().apply(screen_point); }

  Color modulate() const { return modulate_; }
  void set_modulate(Color c) { modulate_ = c; }
  void set_alpha(float a) { modulate_.a = a; }

  int rank() const { return rank_; }
  void set_rank(int r) { rank_ = r; }
  bool clip_contents() const { return clip_; }
  void set_clip_contents(bool on) { clip_ = on; }

  bool is_visible() const { return visible_; }
  void set_visible(bool v);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Visible itself and through every ancestor up to its UI layer.
  bool is_visible_in_tree() const;

  // ---- pointer ----
  MouseFilter mouse_filter() const { return mouse_filter_; }
  void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
  CursorShape cursor_shape() const { return cursor_; }
  void set_cursor_shape(CursorShape c) { cursor_ = c; }
  // The pointer's shape over a local point (rich text shows a hand over links).
  virtual CursorShape cursor_shape_at(Vec2 /*local*/) const { return cursor_; }
  const std::string& tooltip_text() const { return tooltip_; }
  void set_tooltip_text(std::string t) { tooltip_ = std::move(t); }
  // Whether a local point lies on the control.
  virtual bool has_point(Vec2 local) const { return Rect2({0, 0}, rect_.size).contains(local); }

  virtual bool gui_input(const InputEvent& event);
  virtual void pointer_entered();
  virtual void pointer_exited();
  virtual bool pointer_pressed(Vec2 local, int button);
  virtual void pointer_released(Vec2 local, int button, bool inside);
  bool is_hovered() const { return hovered_; }

  // ---- theme ----
  ThemeRef theme() const { return theme_; }
  void set_theme(ThemeRef t) { theme_ = std::move(t); }
  void add_color_override(const std::string& item, Color c);
  void add_constant_override(const std::string& item, int v);
  void add_font_size_override(const std::string& item, int v);
  void add_font_override(const std::string& item, FontRef f);
  void add_style_override(const std::string& item, StyleRef s);
  void remove_overrides();
  bool has_color_override(const std::string& item) const;

  Color theme_color(const std::string& item, Color fallback = {}) const;
  int theme_constant(const std::string& item, int fallback = 0) const;
  int theme_font_size(const std::string& item = "font_size", int fallback = 16) const;
  // The font of `item`, else the themes' default font (nullptr: regular).
  FontRef theme_font(const std::string& item = "font") const;
  StyleRef theme_style(const std::string& item) const;

  // ---- drawing ----
  // Draws this control's own content (children draw as their own items);
  // the canvas already holds the control's transform, tint and clip.
  virtual void draw(Canvas& canvas);
  // Lays the children out inside size() (containers override).
  virtual void layout_children();
  // Called before minimum sizes are taken (labels refresh their text size).
  virtual void pre_layout() {}
  // Layout pass steps the tree calls: take the minimum size afresh (answers
  // whether it changed), and note the laid-out size (answers true when it
  // changed since the last pass, once the control has been laid out before).
  bool refresh_minimum_size();
  bool take_size_change();
  void notify_resized();
  // Rect placed by the anchors and offsets inside `parent_size`.
  Rect2 anchored_rect(Vec2 parent_size) const;

  Signal<> resized;
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  Signal<> visibility_changed;

  // The nearest ancestor that is a Control (stops at UI layers).
  Control* parent_control() const;

protected:
  // Places a child of a container inside `area` by its size flags.
  void fit_child(Control& child, Rect2 area);

private:
  struct Overrides {
    std::map<std::string, Color> colors;
    std::map<std::string, int> constants;
    std::map<std::string, int> sizes;
    std::map<std::string, FontRef> fonts;
    std::map<std::string, StyleRef> styles;
  };
  template <class F>
  void for_each_theme(F&& f) const;

  float anchors_[4] = {0, 0, 0, 0};
  float offsets_[4] = {0, 0, 0, 0};
  Rect2 rect_;
  Vec2 custom_min_;
  Vec2 min_cache_;
  bool min_valid_ = false;
  int h_flags_ = SizeFill;
  int v_flags_ = SizeFill;
  float stretch_ratio_ = 1;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 pivot_;
  bool pivot_centered_ = false;
  Color modulate_;
  int rank_ = 0;
  bool clip_ = false;
  bool visible_ = true;
  MouseFilter mouse_filter_ = MouseFilter::Stop;
  CursorShape cursor_ = CursorShape::Arrow;
  std::string tooltip_;
  bool hovered_ = false;
  ThemeRef theme_;
  std::unique_ptr<Overrides> overrides_;
  std::string theme_type_override_;
  // Size-change tracking for `resized`.
  bool laid_out_ = false;
  Vec2 last_size_;
};

}  // namespace zt::platform
