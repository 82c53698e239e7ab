#pragma once
// Containers place their visible Control children; their anchors and
// offsets are ignored there. A child's size flags say how it fills its slot:
// Fill takes the whole slot (else it keeps its minimum size, placed by
// ShrinkCenter / ShrinkEnd or at the start), Expand takes a share of the free
// room along a box's axis (shares by stretch ratio; a share smaller than the
// child's minimum falls back to the minimum).
//
//  VBoxContainer / HBoxContainer  "separation" between items; alignment of
//                                 the items when none expands
//  MarginContainer                "margin_left/top/right/bottom"
//  GridContainer                  columns; "h_separation", "v_separation";
//                                 columns/rows with an expanding child share
//                                 the free room
//  CenterContainer                children centred at their minimum size
//  PanelContainer                 draws "panel" and lays its children out
//                                 inside the style's content margins
//  ScrollContainer                scrolls along one axis (sideways by
//                                 default, or up and down): the content is
//                                 as long as it needs along that axis and
//                                 as wide as the box across it; a thin bar
//                                 shows when it does not fit. The input
//                                 dispatcher drives the wheel and drags; a
//                                 drag let go while moving flings on,
//                                 slowing down, on the frame clock.
//
// A container smaller than its children's minimum sizes (a long line in a
// phone-wide window) squeezes them into its own box instead of letting them
// spill out of it: a box shares its length in proportion to the minimums,
// and every other slot is cut to the container's size. Scroll containers
// are the one place content may be larger than its box.
#include <string>

#include "platform/Control.hpp"

namespace zt::platform {

class Container : public Control {
public:
  explicit Container(std::string name = {});
  const char* type_name() const override { return "Container"; }

protected:
  template <class F>
  void each_visible_child(F&& f) const {
    for (std::size_t i = 0; i < child_count(); ++i)
      if (auto* c = dynamic_cast<Control*>(child(i)); c && c->is_visible()) f(*c);
  }
};

enum class BoxAlign { Begin, Center, End };

class BoxContainer : public Container {
public:
  BoxContainer(std::string name, bool vertical);
  const char* type_name() const override { return vertical_ ? "VBoxContainer" : "HBoxContainer"; }
  bool vertical() const { return vertical_; }
  BoxAlign alignment() const { return align_; }
  void set_alignment(BoxAlign a) { align_ = a; }
  int separation() const { return theme_constant("separation", 4); }

  Vec2 minimum_size() const override;
  void layout_children() override;

private:
  bool vertical_;
  BoxAlign align_ = BoxAlign::Begin;
};

class VBoxContainer : public BoxContainer {
public:
  explicit VBoxContainer(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

class HBoxContainer : public BoxContainer {
public:
  explicit HBoxContainer(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

class MarginContainer : public Container {
public:
  explicit MarginContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* type_name() const override { return "MarginContainer"; }
  // Shorthand for the four margin overrides.
  void set_margins(int l, int t, int r, int b);
  Vec2 minimum_size() const override;
  void layout_children() override;

private:
  Rect2 inner() const;
};

class GridContainer : public Container {
public:
  explicit GridContainer(std::string name = {}, int columns = 1) : Container(std::move(name)), columns_(columns) {}
  const char* type_name() const override { return "GridContainer"; }
  int columns() const { return columns_; }
  void set_columns(int c) { columns_ = std::max(1, c); }
  Vec2 minimum_size() const override;
  void layout_children() override;

private:
  int columns_;
};

class CenterContainer : public Container {
public:
  explicit CenterContainer(std::string name = {}) : Container(std::move(name)) {}
  const char* type_name() const override { return "CenterContainer"; }
  Vec2 minimum_size() const override;
  void layout_children() override;
};

class PanelContainer : public Container {
public:
  explicit PanelContainer(std::string name = {});
  const char* type_name() const override { return "PanelContainer"; }
  Vec2 minimum_size() const override;
  void layout_children() override;
  void draw(Canvas& canvas) override;
};

enum class ScrollAxis { Horizontal, Vertical };

class ScrollContainer : public Container {
public:
  explicit ScrollContainer(std::string name = {}, ScrollAxis axis = ScrollAxis::Horizontal);
  const char* type_name() const override { return "ScrollContainer"; }
  ScrollAxis axis() const { return axis_; }
  void set_axis(ScrollAxis a);
  bool vertical() const { return axis_ == ScrollAxis::Vertical; }
  // The part of a vector along the scroll axis, and across it.
  float along(Vec2 v) const { return vertical() ? v.y : v.x; }
  float across(Vec2 v) const { return vertical() ? v.x : v.y; }

  // How far the content is moved (left, or up), held between 0 and max_scroll().
  float scroll() const { return scroll_; }
  void set_scroll(float x);
  void scroll_by(float dx) { set_scroll(scroll_ + dx); }
  // How far the content reaches past the right (or bottom) edge.
  float max_scroll() const;

  // ---- input (the dispatcher calls these) ----
  // One wheel turn of `steps` (positive y away from the player) at `step`
  // pixels a step. Sideways strips take both axes (down or right moves the
  // content left); vertical ones the y axis (down moves the content up).
  // Answers whether the scroll moved.
  bool wheel(Vec2 steps, float step);
  // A drag: begun at the press, then the pointer's travel since the press.
  void drag_begin();
  void drag_to(Vec2 travel);
  // Let go: a drag still moving flings on at its speed, slowing down.
  void drag_end();
  bool dragging() const { return dragging_; }
  bool flinging() const { return !dragging_ && velocity_ != 0.f; }
  // Pixels a second the content moves (positive: scroll grows).
  float velocity() const { return velocity_; }
  // Stops a fling; answers whether one was moving.
  bool stop();

  Vec2 minimum_size() const override;
  void layout_children() override;
  void draw(Canvas& canvas) override;
  void process(double dt) override;

  // A fling loses this share of its speed each second (as exp(-k t)), and
  // ends below the slowest speed.
  static constexpr float kFlingFriction = 3.5f;
  static constexpr float kFlingMinSpeed = 12.f;

private:
  float content_length() const;
  ScrollAxis axis_;
  float scroll_ = 0;
  bool dragging_ = false;
  float drag_start_ = 0;
  float velocity_ = 0;
  float last_sample_ = 0;
};

}  // namespace zt::platform
